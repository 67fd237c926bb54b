object PasswordDlg: TPasswordDlg
  Caption = 'Vaultrix'
  BorderStyle = bsDialog
  Position = poScreenCenter
  ClientWidth = 233
  ClientHeight = 93
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  OnCreate = FormCreate
  Visible = True
  OnClose = FormClose
  object Label1: TLabel
    Left = 8
    Top = 9
    Caption = 'Skriv password:'
  end
  object Password: TEdit
    Left = 8
    Top = 27
    Width = 217
    Height = 21
    Color = clWhite
    PasswordChar = '*'
    TabOrder = 0
  end
  object OKBtn: TButton
    Left = 6
    Top = 59
    Width = 67
    Height = 25
    Caption = 'OK'
    Default = True
    TabOrder = 1
    OnClick = OKBtnClick
  end
  object SpeedButton1: TSpeedButton
    Left = 84
    Top = 59
    Width = 65
    Height = 25
    Caption = 'Hjælp'
    OnClick = SpeedButton1Click
  end
  object CancelBtn: TButton
    Left = 160
    Top = 59
    Width = 65
    Height = 25
    Caption = 'Fortryd'
    Cancel = True
    TabOrder = 2
    OnClick = CancelBtnClick
  end
  object QFormLocalizer1: TQFormLocalizer
    PropNames.Strings = (
      'Caption'
      'Hint')
    Excluded.Strings = (
      'Password')
  end
end
