object LabelForm: TLabelForm
  Caption = 'Form read from its description'
  BorderStyle = bsDialog
  Position = poScreenCenter
  ClientWidth = 233
  ClientHeight = 93
  Visible = True
  object Label1: TLabel
    Left = 8
    Top = 9
    Caption = 'Skriv password:'
    Font.Charset = ANSI_CHARSET
  end
end
