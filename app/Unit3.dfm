object PasswordDlg1: TPasswordDlg1
  Caption = 'Opret/skift password'
  BorderStyle = bsDialog
  Position = poScreenCenter
  ClientWidth = 233
  ClientHeight = 129
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  OnCreate = FormCreate
  object Label1: TLabel
    Left = 8
    Top = 9
    Caption = 'Skriv nuværende password:'
  end
  object Password: TEdit
    Left = 8
    Top = 25
    Width = 217
    Height = 21
    Color = clWhite
    PasswordChar = '*'
    TabOrder = 0
    OnExit = PasswordExit
  end
  object Label2: TLabel
    Left = 8
    Top = 53
    Caption = 'Skriv nyt password:'
  end
  object Edit1: TEdit
    Left = 8
    Top = 69
    Width = 217
    Height = 21
    Color = clWhite
    PasswordChar = '*'
    TabOrder = 1
  end
  object OKBtn: TButton
    Left = 9
    Top = 100
    Width = 59
    Height = 25
    Caption = 'OK'
    Default = True
    TabOrder = 2
    OnClick = OKBtnClick
  end
  object Button1: TButton
    Left = 88
    Top = 99
    Width = 59
    Height = 25
    Caption = 'Hjælp'
    TabOrder = 3
    OnClick = Button1Click
  end
  object CancelBtn: TButton
    Left = 168
    Top = 99
    Width = 57
    Height = 25
    Caption = 'Fortryd'
    Cancel = True
    TabOrder = 4
    OnClick = CancelBtnClick
  end
  object QFormLocalizer1: TQFormLocalizer
    PropNames.Strings = (
      'Caption'
      'Hint')
    Excluded.Strings = (
      'Password'
      'Edit1')
  end
end
