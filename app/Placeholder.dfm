object PlaceholderForm: TPlaceholderForm
  Caption = 'Vaultrix'
  BorderStyle = bsSingle
  BorderIcons = [biSystemMenu, biMinimize]
  Position = poScreenCenter
  ClientWidth = 400
  ClientHeight = 120
  Visible = True
  object Label1: TLabel
    Left = 16
    Top = 16
    Width = 360
    Height = 40
    Caption = 'Vaultrix is being built. This window stands in for the main window.'
    WordWrap = True
  end
end
