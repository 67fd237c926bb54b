object DemoForm: TDemoForm
  Caption = 'Vaultrix demo'
  BorderStyle = bsSizeable
  Position = poScreenCenter
  ClientWidth = 607
  ClientHeight = 520
  Visible = True
  object Panel1: TPanel
    Align = alTop
    Height = 213
    BevelOuter = bvLowered
    object Label1: TLabel
      Left = 17
      Top = 11
      Caption = 'Firma'
    end
    object Label2: TLabel
      Left = 17
      Top = 51
      Caption = 'Adgang til'
    end
    object Label3: TLabel
      Left = 17
      Top = 91
      Caption = 'BrugerID'
    end
    object Label4: TLabel
      Left = 169
      Top = 91
      Caption = 'Kode'
    end
    object Label5: TLabel
      Left = 17
      Top = 133
      Caption = 'Hjemmeside'
    end
    object Label6: TLabel
      Left = 290
      Top = 11
      Caption = 'Notater'
    end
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
    object DBEdit2: TDBEdit
      Left = 17
      Top = 67
      Width = 254
      Height = 24
      Color = clWhite
      DataField = 'Adgang'
      DataSource = PinSource
      TabOrder = 1
    end
    object DBEdit3: TDBEdit
      Left = 17
      Top = 107
      Width = 137
      Height = 24
      Color = clWhite
      DataField = 'BrugerID'
      DataSource = PinSource
      TabOrder = 2
    end
    object DBEdit4: TDBEdit
      Left = 169
      Top = 107
      Width = 102
      Height = 24
      Color = clWhite
      DataField = 'Kode'
      DataSource = PinSource
      TabOrder = 3
    end
    object DBEdit5: TDBEdit
      Left = 17
      Top = 149
      Width = 579
      Height = 24
      DataField = 'Hjemmeside'
      DataSource = PinSource
      TabOrder = 4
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
      TabOrder = 5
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
      TabOrder = 6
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
  object PinTable: TTable
    AfterInsert = PinTableAfterInsert
  end
  object PinSource: TDataSource
    DataSet = PinTable
  end
end
