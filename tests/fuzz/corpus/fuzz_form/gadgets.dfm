object GadgetForm1: TGadgetForm
  object First: TGadget
    Caption = 'Hj'#230'lp ''her'' ' +
      'og dér'
    Count = 12
    Flag = True
    Letter = '*'
    Ratio = 1.5
    Shade = shDark
    Shades = [shLight, shNone]
    Buddy = Second
    OnPing = GadgetPing
    Lines.Strings = (
      'one'
      'two, three')
    Items = <
      item
        Title = 'Firma'
        Width = 206
      end
      item
        Title = 'Adgang til'
      end>
    Payload = {
      0C000000
      FF}
    object Inner: TGadget
      Count = clTest
    end
  end
  object Second: TGadget
    Count = -$10
  end
end
