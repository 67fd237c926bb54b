object ControlsForm: TControlsForm
  Caption = 'Controls'
  BorderStyle = bsSingle
  Position = poScreenCenter
  ClientWidth = 400
  ClientHeight = 300
  Menu = MainMenu1
  Visible = True
  OnCreate = FormCreate
  object ToolBar1: TToolBar
    Flat = True
    ShowHint = True
    ButtonWidth = 30
    object Sep1: TToolButton
      Style = tbsSeparator
    end
    object Button1Tool: TToolButton
      Hint = 'Skift password'
      ImageIndex = 0
      OnClick = ToolClick
    end
  end
  object Panel1: TPanel
    Align = alTop
    Height = 120
    BevelOuter = bvLowered
    object Label1: TLabel
      Left = 8
      Top = 8
      Caption = 'Find firma'
    end
    object Edit1: TEdit
      Left = 8
      Top = 30
      Width = 134
      Height = 24
      PasswordChar = '*'
      MaxLength = 10
      TabOrder = 0
      OnChange = Edit1Change
    end
    object SpeedButton1: TSpeedButton
      Left = 150
      Top = 30
      Width = 23
      Height = 22
      Caption = '...'
      Hint = 'Find n'#230'ste'
      OnClick = SpeedClick
    end
    object Memo1: TMemo
      Left = 190
      Top = 8
      Width = 190
      Height = 100
      ScrollBars = ssVertical
      TabOrder = 1
      Lines.Strings = (
        'first line'
        'second line')
    end
  end
  object OKBtn: TButton
    Left = 8
    Top = 250
    Caption = 'OK'
    Default = True
    ModalResult = 1
    TabOrder = 1
    OnClick = OKClick
  end
  object CancelBtn: TButton
    Left = 100
    Top = 250
    Caption = 'Fortryd'
    Cancel = True
    ModalResult = 2
    TabOrder = 2
  end
  object Bevel1: TBevel
    Left = 8
    Top = 240
    Width = 380
    Height = 2
    Shape = bsTopLine
  end
  object MainMenu1: TMainMenu
    object Filer1: TMenuItem
      Caption = 'Funktioner'
      object Luk1: TMenuItem
        Caption = 'Luk'
        ShortCut = 16460
        OnClick = MenuClick
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Dansk: TMenuItem
        Caption = 'Dansk'
        Checked = True
      end
    end
  end
  object Timer1: TTimer
    Interval = 10
    Enabled = False
    OnTimer = TimerTick
  end
end
