#include "components/URLLbl.h"

#include "components/ShellOpen.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/Registry.h"

namespace vx {

const TClassInfo& TURLLabel::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TURLLabel>("TURLLabel", TLabel::StaticClassInfo())
            .Property("Hint", &TURLLabel::Hint, &TURLLabel::SetHint)
            .Object("LinkFont", &TURLLabel::LinkFont, &TURLLabel::SetLinkFont)
            .Object("PassiveFont", &TURLLabel::PassiveFont, &TURLLabel::SetPassiveFont)
            .Property("Caption", &TURLLabel::Caption, &TURLLabel::SetCaption)
            .Property("URL", &TURLLabel::URL, &TURLLabel::SetURL)
            .Property("URLAsHint", &TURLLabel::URLAsHint, &TURLLabel::SetURLAsHint)
            .Property("ShowPrefix", &TURLLabel::ShowPrefix, &TURLLabel::SetShowPrefix)
            .Enum("LabelType", LabelTypeInfo, &TURLLabel::LabelType, &TURLLabel::SetLabelType)
            .Enum("LinkType", LinkTypeInfo, &TURLLabel::LinkType, &TURLLabel::SetLinkType)
            .Creatable()
            .Build();
    return info;
}

TURLLabel::TURLLabel(TComponent* owner) : TLabel(owner) {
    SetCursor(crHandPoint);
    linkFont_->Assign(Font());
    linkFont_->SetColor(clBlue);
    linkFont_->SetStyle(linkFont_->Style() | (1u << fsUnderline));
    passiveFont_->Assign(Font());
    // Worked out for the initial link type too, so that an automatic label
    // opens its link without its type having been changed first.
    InitLinkType(ltHTTP);
    CheckHandler();
    UpdateFont();
    SetShowAccelChar(false);
    SetURLAsHint(true);
}

TURLLabel::~TURLLabel() = default;

String TURLLabel::Hint() const {
    // Reading detaches the hint from the address, as the label has always
    // done it; the hint read stays what it was.
    const_cast<TURLLabel*>(this)->StopURLAsHint();
    return TControl::Hint();
}

void TURLLabel::SetLinkFont(TFont* value) {
    linkFont_->Assign(value);
    Invalidate();
}

void TURLLabel::SetPassiveFont(TFont* value) {
    passiveFont_->Assign(value);
    Invalidate();
}

void TURLLabel::SetCaption(const String& value) {
    LockCaption();
    TLabel::SetCaption(value);
}

void TURLLabel::SetLabelType(TLabelType value) {
    if (value == labelType_) return;
    labelType_ = value;
    UpdateFont();
}

void TURLLabel::UpdateFont() { Font()->Assign(labelType_ == TLabelType::Active ? LinkFont() : PassiveFont()); }

// The main window gives the label a fixed room, right-aligned, and a
// homepage can be any length: the system's static control shortens the line
// with an ellipsis (one line, no wrapping into a second line nobody sees)
// unless the label was asked to wrap. Only the drawing is shortened; the
// caption, the hint and the target keep the whole address.
void TURLLabel::CreateParams(TCreateParams& params) {
    TLabel::CreateParams(params);
    if (!WordWrap()) params.Style |= SS_ENDELLIPSIS;
}

void TURLLabel::Loaded() {
    TLabel::Loaded();
    if (!InState(csDesigning) && labelType_ == TLabelType::Auto) Font()->Assign(PassiveFont());
}

void TURLLabel::WndProc(TMessage& m) {
    if (labelType_ == TLabelType::Auto) {
        if (m.Msg == CM_MOUSEENTER) Font()->Assign(LinkFont());
        else if (m.Msg == CM_MOUSELEAVE) Font()->Assign(PassiveFont());
    }
    TLabel::WndProc(m);
}

void TURLLabel::Click() {
    TLabel::Click();
    if (ClickOpens(labelType_)) ShellOpen(LinkTarget(), SW_SHOWNORMAL);
}

void TURLLabel::ShowLinkCaption(const String& text) { TLabel::SetCaption(text); }

void TURLLabel::ShowLinkHint(const String& hint) { SetHint(hint); }

void TURLLabel::CheckHandler() {
    switch (LinkType()) {
    case ltHTTP:
        SetHandlerAvailable(!GetOpenCommand(".html").empty() && !GetOpenCommand(".htm").empty());
        break;
    case ltMailTo: {
        // Loaded only to see whether it is there.
        HMODULE mapi = LoadLibraryW(L"MAPI32.DLL");
        SetHandlerAvailable(mapi != nullptr);
        if (mapi) FreeLibrary(mapi);
        break;
    }
    default:
        break;
    }
}

String GetOpenCommand(const String& extension) {
    TRegistry registry(HKEY_CLASSES_ROOT);
    if (!registry.OpenKeyReadOnly("\\" + extension)) return String();
    String fileType = registry.ReadString("");
    if (fileType.empty()) fileType = extension;
    if (!registry.OpenKeyReadOnly("\\" + fileType + "\\shell\\open\\command")) return String();
    return registry.ReadString("");
}

void RegisterURLLabel() { RegisterClassInfo(TURLLabel::StaticClassInfo()); }

}  // namespace vx
