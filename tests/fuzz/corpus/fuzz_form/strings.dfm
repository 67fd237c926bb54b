object F: TGadgetForm
 object A: TGadget
  Caption = #13#10'x'+
 'y'
  Lines.Strings = ('a' #9 'b')
 end
end
