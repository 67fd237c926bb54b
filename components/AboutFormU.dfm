object AboutWnd: TAboutWnd
  BorderStyle = bsDialog
  ClientHeight = 321
  ClientWidth = 297
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Position = poOwnerFormCenter
  OnCreate = FormCreate
  object bvlOuter: TBevel
    Left = 8
    Top = 8
    Width = 50
    Height = 201
  end
  object imgApp: TImage
    Left = 9
    Top = 9
    Width = 48
    Height = 200
    Center = True
  end
  object lblAppName: TLabel
    Left = 64
    Top = 8
    Anchors = [akTop, akRight]
    Caption = '%s '#174
  end
  object lblVersionInfo: TLabel
    Left = 64
    Top = 24
    Anchors = [akTop, akRight]
    Caption = 'Version:'
  end
  object lblVersion: TLabel
    Left = 104
    Top = 24
    Anchors = [akTop, akRight]
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
  end
  object lblCopyright: TLabel
    Left = 64
    Top = 48
    Width = 225
    Height = 25
    Anchors = [akTop, akRight]
    AutoSize = False
    WordWrap = True
  end
  object lblUrl: TLabel
    Left = 64
    Top = 80
    Anchors = [akTop, akRight]
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clBlue
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    ParentShowHint = False
    ShowHint = True
    OnClick = lblUrlClick
  end
  object bvlSep: TBevel
    Left = 8
    Top = 216
    Width = 281
    Height = 9
    Anchors = [akLeft, akRight, akBottom]
    Shape = bsTopLine
  end
  object lblWarning: TLabel
    Left = 8
    Top = 224
    Width = 281
    Height = 61
    Anchors = [akLeft, akRight, akBottom]
    AutoSize = False
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -9
    Font.Name = 'Arial'
    WordWrap = True
  end
  object btnSysInfo: TButton
    Left = 136
    Top = 288
    Width = 73
    Height = 23
    Anchors = [akRight, akBottom]
    Caption = 'System Info...'
    TabOrder = 1
    OnClick = btnSysInfoClick
  end
  object btnOk: TButton
    Left = 216
    Top = 288
    Width = 73
    Height = 23
    Anchors = [akRight, akBottom]
    Cancel = True
    Caption = 'OK'
    Default = True
    ModalResult = 2
    TabOrder = 0
  end
end
