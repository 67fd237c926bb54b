#include "framework/win32/StdCtrls.h"

#include "framework/portable/TypeInfo.h"

namespace vx {

const TEnumInfo AlignmentInfo{"TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"}};

const TClassInfo& TLabel::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TLabel>("TLabel", TWinControl::StaticClassInfo())
            .Enum("Alignment", AlignmentInfo, &TLabel::Alignment, &TLabel::SetAlignment)
            .Property("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar)
            .Property("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap)
            .Property("Transparent", &TLabel::Transparent, &TLabel::SetTransparent)
            .Creatable()
            .Build();
    return info;
}

TLabel::TLabel(TComponent* owner) : TWinControl(owner) { width_ = 65, height_ = 13; }

void TLabel::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.ClassName = L"STATIC";
    params.Style |= SS_NOTIFY;
    if (!showAccelChar_) params.Style |= SS_NOPREFIX;
    if (alignment_ == taRightJustify) params.Style |= SS_RIGHT;
    else if (alignment_ == taCenter) params.Style |= SS_CENTER;
    else if (!wordWrap_) params.Style |= SS_LEFTNOWORDWRAP;
}

void TLabel::Restyle() {
    if (!HandleAllocated()) return;
    TCreateParams params;
    CreateParams(params);
    SetWindowLongPtrW(Handle(), GWL_STYLE, LONG_PTR(params.Style));
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TLabel::SetAlignment(TAlignment value) { alignment_ = value, Restyle(); }
void TLabel::SetShowAccelChar(bool value) { showAccelChar_ = value, Restyle(); }
void TLabel::SetWordWrap(bool value) { wordWrap_ = value, Restyle(); }
void TLabel::SetTransparent(bool value) { transparent_ = value, Restyle(); }

void TLabel::WndProc(TMessage& m) {
    if (m.Msg == CN_CTLCOLORSTATIC) {
        HDC dc = reinterpret_cast<HDC>(m.WParam);
        SetTextColor(dc, ColorToRGB(Font()->Color()));
        if (transparent_) {
            SetBkMode(dc, TRANSPARENT);
            m.Result = reinterpret_cast<LRESULT>(GetStockObject(HOLLOW_BRUSH));
        } else {
            SetBkColor(dc, ColorToRGB(Color()));
            SetDCBrushColor(dc, ColorToRGB(Color()));
            m.Result = reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
        }
        return;
    }
    if (m.Msg == WM_LBUTTONUP && OnClick) OnClick(this);
    TWinControl::WndProc(m);
}

void RegisterStandardControls() { RegisterClassInfo(TLabel::StaticClassInfo()); }

}  // namespace vx
