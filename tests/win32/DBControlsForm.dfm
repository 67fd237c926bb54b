object DBControlsForm: TDBControlsForm
  Caption = 'Data controls'
  BorderStyle = bsSingle
  Position = poScreenCenter
  ClientWidth = 607
  ClientHeight = 420
  Visible = True
  object Panel1: TPanel
    Align = alTop
    Height = 213
    BevelOuter = bvLowered
    object DBEdit1: TDBEdit
      Left = 17
      Top = 27
      Width = 254
      Height = 24
      Color = clWhite
      DataField = 'Firma'
      DataSource = PinSource
      TabOrder = 0
    end
    object DBEdit5: TDBEdit
      Left = 17
      Top = 149
      Width = 579
      Height = 24
      DataField = 'Hjemmeside'
      DataSource = PinSource
      TabOrder = 2
      OnChange = DBEdit5Change
    end
    object DBMemo1: TDBMemo
      Left = 290
      Top = 27
      Width = 306
      Height = 100
      Color = clWhite
      DataField = 'Notater'
      DataSource = PinSource
      ScrollBars = ssVertical
      TabOrder = 1
    end
    object DBNavigator1: TDBNavigator
      Left = 18
      Top = 179
      Width = 252
      Height = 25
      DataSource = PinSource
      VisibleButtons = [nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel]
      Flat = True
      Hints.Strings = (
        'F'#248'rste'
        'Forrige'
        'N'#230'ste'
        'Sidste'
        'Opret ny'
        'Slet'
        'Rediger'
        'Gem'
        'Fortryd indtastning')
      ShowHint = True
    end
  end
  object DBGrid1: TDBGrid
    Align = alClient
    Color = clWhite
    DataSource = PinSource
    TabOrder = 1
    Columns = <
      item
        FieldName = 'Firma'
        Width = 206
      end
      item
        FieldName = 'Adgang'
        Title.Caption = 'Adgang til'
        Width = 177
      end
      item
        FieldName = 'BrugerID'
        Width = 99
      end
      item
        FieldName = 'Kode'
        Width = 75
      end>
  end
  object PinSource: TDataSource
  end
end
