object Form1: TForm1
  Caption = 'Vaultrix'
  BorderStyle = bsSingle
  BorderIcons = [biSystemMenu, biMinimize]
  Position = poScreenCenter
  ClientWidth = 607
  ClientHeight = 646
  Font.Name = 'MS Sans Serif'
  Font.Height = -13
  KeyPreview = True
  Menu = MainMenu1
  Visible = True
  OnCreate = FormCreate
  OnShow = FormShow
  OnClose = FormClose
  object ToolBar1: TToolBar
    Height = 28
    Flat = True
    ShowHint = True
    ButtonWidth = 30
    Images = ImageList1
    object ToolSep1: TToolButton
      Style = tbsSeparator
    end
    object Password: TToolButton
      Hint = 'Skift password'
      ImageIndex = 0
      OnClick = PasswordClick
    end
    object ToolSep2: TToolButton
      Style = tbsSeparator
    end
    object Information: TToolButton
      Hint = 'Information'
      ImageIndex = 1
      OnClick = Information1Click
    end
    object Help: TToolButton
      Hint = 'Hjælp'
      ImageIndex = 2
      OnClick = Help1Click
    end
    object ToolSep3: TToolButton
      Style = tbsSeparator
    end
    object Luk: TToolButton
      Hint = 'Luk'
      ImageIndex = 3
      OnClick = LukClick
    end
    object ToolSep4: TToolButton
      Style = tbsSeparator
    end
  end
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
    object Label7: TLabel
      Left = 340
      Top = 180
      Width = 86
      AutoSize = False
      Alignment = taRightJustify
      Caption = 'Find firma'
    end
    object DBEdit1: TDBEdit
      Left = 17
      Top = 27
      Width = 254
      Height = 24
      Color = clWhite
      DataField = 'Firma'
      DataSource = PinSource
      TabOrder = 1
    end
    object DBEdit2: TDBEdit
      Left = 17
      Top = 67
      Width = 254
      Height = 24
      Color = clWhite
      DataField = 'Adgang'
      DataSource = PinSource
      TabOrder = 2
    end
    object DBEdit3: TDBEdit
      Left = 17
      Top = 107
      Width = 137
      Height = 24
      Color = clWhite
      DataField = 'BrugerID'
      DataSource = PinSource
      TabOrder = 3
    end
    object DBEdit4: TDBEdit
      Left = 169
      Top = 107
      Width = 102
      Height = 24
      Color = clWhite
      DataField = 'Kode'
      DataSource = PinSource
      TabOrder = 4
    end
    object DBEdit5: TDBEdit
      Left = 17
      Top = 149
      Width = 579
      Height = 24
      DataField = 'Hjemmeside'
      DataSource = PinSource
      TabOrder = 5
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
      TabOrder = 6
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
        'Første'
        'Forrige'
        'Næste'
        'Sidste'
        'Opret ny'
        'Slet'
        'Rediger'
        'Gem'
        'Fortryd indtastning')
      ShowHint = True
      TabOrder = 7
    end
    object Edit1: TEdit
      Left = 432
      Top = 176
      Width = 134
      Height = 24
      TabOrder = 0
      OnChange = Edit1Change
    end
    object SpeedButton1: TSpeedButton
      Left = 572
      Top = 175
      Width = 23
      Height = 22
      Caption = '...'
      Hint = 'Find næste'
      ShowHint = True
      OnClick = SpeedButton1Click
    end
    object URLLabel1: TURLLabel
      Left = 393
      Top = 133
      Width = 200
      AutoSize = False
      Alignment = taRightJustify
      Cursor = crHandPoint
      LinkFont.Name = 'MS Sans Serif'
      LinkFont.Height = -11
      LinkFont.Color = clBlue
      LinkFont.Style = [fsUnderline]
      PassiveFont.Name = 'MS Sans Serif'
      PassiveFont.Height = -11
      PassiveFont.Color = clWindowText
      LabelType = Active
      ShowPrefix = False
      URLAsHint = False
    end
  end
  object DBGrid1: TDBGrid
    Align = alClient
    Color = clWhite
    DataSource = PinSource
    TabOrder = 2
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
  object MainMenu1: TMainMenu
    object Filer1: TMenuItem
      Caption = 'Funktioner'
      object SkiftPassword1: TMenuItem
        Caption = 'Skift Password'
        OnClick = SkiftPassword1Click
      end
      object Dataplacering1: TMenuItem
        Caption = 'Dataplacering'
        OnClick = Dataplacering1Click
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Luk1: TMenuItem
        Caption = 'Luk'
        OnClick = Luk1Click
      end
    end
    object Sprog: TMenuItem
      Caption = 'Sprog/Language/Sprache'
      object Dansk: TMenuItem
        Caption = 'Dansk'
        OnClick = DanskClick
      end
      object English: TMenuItem
        Caption = 'English'
        OnClick = EnglishClick
      end
      object Norsk: TMenuItem
        Caption = 'Norsk'
        OnClick = NorskClick
      end
      object Svensk: TMenuItem
        Caption = 'Svensk'
        OnClick = SvenskClick
      end
      object Deutsch: TMenuItem
        Caption = 'Deutsch'
        OnClick = DeutschClick
      end
    end
    object Hjlp1: TMenuItem
      Caption = 'Hjælp'
      object Vigtiginformation1: TMenuItem
        Caption = 'Vigtig information'
        OnClick = Vigtiginformation1Click
      end
      object Help1: TMenuItem
        Caption = 'Emner i hjælp'
        OnClick = Help1Click
      end
      object Information1: TMenuItem
        Caption = 'Info'
        OnClick = Information1Click
      end
    end
  end
  object ImageList1: TImageList
    ResourceName = 'TOOLBARIMAGES'
    MaskColor = clFuchsia
  end
  object PinTable: TTable
    DatabaseName = 'Vaultrix'
    TableName = 'PinCode.DB'
    AfterInsert = PinTableAfterInsert
  end
  object PinSource: TDataSource
    DataSet = PinTable
  end
  object AdgangTable: TTable
    DatabaseName = 'Vaultrix'
    TableName = 'Meridon.DB'
  end
  object AdgangSource: TDataSource
    DataSet = AdgangTable
  end
  object ConfigTable: TTable
    DatabaseName = 'Vaultrix'
    TableName = 'Config.DB'
  end
  object ConfigSource: TDataSource
    DataSet = ConfigTable
  end
  object EasyFind1: TEasyFind
    DataSource = PinSource
    SearchField = 'Firma'
    CaseSensitive = False
    AllowWildcards = False
    MultiCharPattern = '%'
    SingleCharPattern = '_'
  end
  object QLanguageSource1: TQLanguageSource
    DefaultFileExt = 'lng'
    Languages.Strings = (
      'English=English.lng'
      'Norsk=Norsk.lng'
      'Svensk=Svensk.lng'
      'Deutsch=Deutsch.lng')
    OriginalName = 'Dansk'
  end
  object QFormLocalizer1: TQFormLocalizer
    PropNames.Strings = (
      'Caption'
      'Hint'
      'Columns'
      'Warning')
    Source = QLanguageSource1
  end
  object AboutBox1: TAboutBox
    AppName = 'Vaultrix'
    Copyright = '© 2026 Meridon Software. Alle rettigheder forbeholdes.'
  end
  object XPManifest: TXPManifest
  end
end
