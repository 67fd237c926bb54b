// TURLLabel: a label that shows a link and opens it with the system's
// handler when clicked. It shows itself in a link font or a passive font
// (an automatic label switches as the mouse enters and leaves), can use
// its address as its hint, and finds out whether the system can open its
// kind of link at all.
//
//   TURLLabel        the label; the link rules are TURLLink's
//   GetOpenCommand   the command the system opens files of an extension with
#pragma once

#include "components/URLLink.h"
#include "framework/win32/StdCtrls.h"

namespace vx {

class TURLLabel : public TLabel, public TURLLink {
    VX_CLASS(TURLLabel, TLabel)

    explicit TURLLabel(TComponent* owner);
    ~TURLLabel() override;

    // Reading the hint through the label switches URLAsHint off, so a hint
    // read once stays what it was; TControl::Hint reads without the switch.
    String Hint() const;
    TFont* LinkFont() const { return linkFont_.get(); }
    // Both copy value; the label shows the new font at its next font change.
    void SetLinkFont(TFont* value);
    TFont* PassiveFont() const { return passiveFont_.get(); }
    void SetPassiveFont(TFont* value);
    // Assigning the caption locks it: later addresses no longer change it.
    void SetCaption(const String& value);
    TLabelType LabelType() const { return labelType_; }
    void SetLabelType(TLabelType value);

    // OnClick, then opens the link when the label type allows it.
    void Click() override;

protected:
    // An address wider than the label ends in "..." instead of being cut.
    void CreateParams(TCreateParams& params) override;
    void Loaded() override;
    void WndProc(TMessage& message) override;

    void ShowLinkCaption(const String& text) override;
    void ShowLinkHint(const String& hint) override;
    void CheckHandler() override;

private:
    void UpdateFont();

    std::unique_ptr<TFont> linkFont_ = std::make_unique<TFont>();
    std::unique_ptr<TFont> passiveFont_ = std::make_unique<TFont>();
    TLabelType labelType_ = TLabelType::Auto;
};

// The default value of "<file type>\shell\open\command" under
// HKEY_CLASSES_ROOT, the file type being the default value of the
// extension's key (the extension itself when that is empty); "" when a key
// is missing or the command is empty.
String GetOpenCommand(const String& extension);

void RegisterURLLabel();

}  // namespace vx
