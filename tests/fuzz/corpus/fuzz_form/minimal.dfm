object F: TGadgetForm
end
