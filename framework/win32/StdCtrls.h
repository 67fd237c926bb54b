// Standard controls over the system's window classes.
//
//   TLabel  static text ("STATIC"): alignment, accelerator prefix, word wrap
#pragma once

#include "framework/win32/Controls.h"

namespace vx {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
extern const TEnumInfo AlignmentInfo;

class TLabel : public TWinControl {
    VX_CLASS(TLabel, TWinControl)

    explicit TLabel(TComponent* owner);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;

private:
    void Restyle();
    TAlignment alignment_ = taLeftJustify;
    bool showAccelChar_ = true;
    bool wordWrap_ = false;
    bool transparent_ = false;
};

// Makes the standard controls known to the form reader by class name.
void RegisterStandardControls();

}  // namespace vx
