/*
 * Maps tool buttons, which are child controls with no window of their own, onto the buttons of the
 * system tool bar control. Each button gets its own command identifier when it is built. A change
 * to a button's style, image, down state, enabled or visible state or parent goes through Changed
 * to UpdateButtons. UpdateButtons empties the system control, adds each tool button again in child
 * order, and copies the system layout back into the buttons' bounds. WndProc matches command
 * notifications and tip requests from the system control to buttons by that identifier.
 */
#include "framework/win32/ComCtrls.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/XPMan.h"

#include <commctrl.h>

namespace vx {

const TEnumInfo ToolButtonStyleInfo{"TToolButtonStyle",
                                    {"tbsButton", "tbsCheck", "tbsDropDown", "tbsSeparator", "tbsDivider"}};

namespace {
int NextToolCommand() {
    // Each call answers the next value of a counter shared by the whole process, so buttons built
    // one after another get different commands.
    static int next = 0x7000;  // apart from the menu commands
    return next++;
}
}  // namespace

// ---- TToolButton --------------------------------------------------------

const TClassInfo& TToolButton::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TToolButton>("TToolButton", TControl::StaticClassInfo())
            .Property("Down", &TToolButton::Down, &TToolButton::SetDown)
            .Property("ImageIndex", &TToolButton::ImageIndex, &TToolButton::SetImageIndex)
            .Enum("Style", ToolButtonStyleInfo, &TToolButton::Style, &TToolButton::SetStyle)
            .Creatable()
            .Build();
    return info;
}

TToolButton::TToolButton(TComponent* owner) : TControl(owner), command_(NextToolCommand()) {
    // The button keeps this default size until the tool bar copies the system control's layout
    // into its bounds.
    width_ = 23, height_ = 22;
}

TToolBar* TToolButton::ToolBar() const { return dynamic_cast<TToolBar*>(Parent()); }

void TToolButton::Changed() {
    // While the form is loading, the tool bar rebuilds once in its own Loaded, so rebuilds caused
    // by single properties are skipped.
    if (TToolBar* bar = ToolBar(); bar && !InState(csLoading)) bar->UpdateButtons();
}

void TToolButton::SetStyle(TToolButtonStyle value) {
    style_ = value;
    // A separator's width reaches the system control through iBitmap in UpdateButtons, so it is
    // set here to 8 pixels.
    if (value == tbsSeparator || value == tbsDivider) width_ = 8;
    Changed();
}

void TToolButton::SetImageIndex(int value) {
    imageIndex_ = value;
    Changed();
}

void TToolButton::SetDown(bool value) {
    down_ = value;
    Changed();
}

void TToolButton::SetEnabled(bool value) {
    TControl::SetEnabled(value);
    Changed();
}

void TToolButton::SetVisible(bool value) {
    TControl::SetVisible(value);
    Changed();
}

void TToolButton::SetParent(TWinControl* parent) {
    // The old tool bar is looked up before the parent changes, so it drops the button from its
    // system control and the new tool bar adds it.
    TToolBar* old = ToolBar();
    TControl::SetParent(parent);
    if (old) old->UpdateButtons();
    Changed();
}

// ---- TToolBar -----------------------------------------------------------

const TClassInfo& TToolBar::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TToolBar>("TToolBar", TWinControl::StaticClassInfo())
            .Property("ButtonHeight", &TToolBar::ButtonHeight, &TToolBar::SetButtonHeight)
            .Property("ButtonWidth", &TToolBar::ButtonWidth, &TToolBar::SetButtonWidth)
            .Property("Flat", &TToolBar::Flat, &TToolBar::SetFlat)
            .Property("Images", &TToolBar::Images, &TToolBar::SetImages)
            .Creatable()
            .Build();
    return info;
}

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner) {
    height_ = 29;
    SetAlign(alTop);
}

void TToolBar::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.ClassName = TOOLBARCLASSNAMEW;
    params.Style |= TBSTYLE_TOOLTIPS | CCS_NODIVIDER | CCS_NORESIZE | CCS_NOPARENTALIGN |
                    (flat_ ? TBSTYLE_FLAT | TBSTYLE_TRANSPARENT : 0);
}

void TToolBar::InitializeWnd() {
    HWND h = HandleOrNull();
    // The system control must know the size of TBBUTTON before any button is added.
    SendMessageW(h, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    // With zero text rows the buttons show no text; their tips come from the hints instead.
    SendMessageW(h, TB_SETMAXTEXTROWS, 0, 0);
    TWinControl::InitializeWnd();
    // Fills the new window with buttons. A window made again by SetFlat starts with none.
    UpdateButtons();
}

int TToolBar::ButtonCount() const {
    int count = 0;
    for (int i = 0; i < ControlCount(); ++i)
        if (dynamic_cast<TToolButton*>(Controls(i))) ++count;
    return count;
}

TToolButton* TToolBar::Buttons(int index) const {
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* b = dynamic_cast<TToolButton*>(Controls(i)); b && index-- == 0) return b;
    return nullptr;
}

TToolButton* TToolBar::ButtonByCommand(int command) const {
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* b = dynamic_cast<TToolButton*>(Controls(i)); b && b->Command() == command) return b;
    return nullptr;
}

void TToolBar::UpdateButtons() {
    // Without a window there is nothing to fill, and InitializeWnd calls this again once the
    // window exists. While loading or destroying, the children are incomplete.
    if (!HandleAllocated() || InState(csLoading | csDestroying)) return;
    HWND h = HandleOrNull();
    SendMessageW(h, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_ ? images_->Handle() : nullptr));
    if (images_) SendMessageW(h, TB_SETBITMAPSIZE, 0, MAKELPARAM(images_->Width(), images_->Height()));
    while (SendMessageW(h, TB_BUTTONCOUNT, 0, 0) > 0) SendMessageW(h, TB_DELETEBUTTON, 0, 0);
    // The control was emptied just above by deleting button 0 until TB_BUTTONCOUNT is zero, so
    // each tool button child is added afresh in child order.
    for (int i = 0; i < ControlCount(); ++i) {
        auto* b = dynamic_cast<TToolButton*>(Controls(i));
        if (!b) continue;
        bool separator = b->Style() == tbsSeparator || b->Style() == tbsDivider;
        TBBUTTON tb{};
        // For a separator the system control reads iBitmap as its width in pixels; for a button it
        // is the image index, which is -1 by default.
        tb.iBitmap = separator ? b->Width() : b->ImageIndex();
        tb.idCommand = b->Command();
        // A hidden button stays in the system control with TBSTATE_HIDDEN, so its place in the
        // order and its command are kept.
        tb.fsState = BYTE((b->Enabled() ? TBSTATE_ENABLED : 0) | (b->Down() ? TBSTATE_CHECKED : 0) |
                          (b->Visible() ? 0 : TBSTATE_HIDDEN));
        // tbsDropDown is added as a plain button here.
        tb.fsStyle = BYTE(separator ? BTNS_SEP : b->Style() == tbsCheck ? BTNS_CHECK : BTNS_BUTTON);
        // An iString of -1 gives the button no text.
        tb.iString = -1;
        SendMessageW(h, TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&tb));
    }
    SendMessageW(h, TB_SETBUTTONSIZE, 0, MAKELPARAM(buttonWidth_, buttonHeight_));
    // TB_AUTOSIZE lays the buttons out again after the size change, before their bounds are read
    // back below.
    SendMessageW(h, TB_AUTOSIZE, 0, 0);
    // The buttons' bounds follow the system control's layout.
    for (int i = 0; i < ControlCount(); ++i) {
        auto* b = dynamic_cast<TToolButton*>(Controls(i));
        RECT r;
        // TB_GETRECT fails for a command the control did not receive, and that child keeps its
        // bounds.
        if (b && SendMessageW(h, TB_GETRECT, b->Command(), reinterpret_cast<LPARAM>(&r)))
            b->TControl::SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
}

void TToolBar::Loaded() {
    TWinControl::Loaded();
    UpdateButtons();
}

void TToolBar::SetFlat(bool value) {
    flat_ = value;
    // The flat styles are window styles chosen in CreateParams, so the window has to be made
    // again.
    RecreateWnd();
}

void TToolBar::SetImages(TImageList* value) {
    images_ = value;
    // FreeNotification makes Notification clear images_ when the image list is destroyed.
    if (value) value->FreeNotification(this);
    UpdateButtons();
}

void TToolBar::SetButtonWidth(int value) {
    buttonWidth_ = value;
    UpdateButtons();
}

void TToolBar::SetButtonHeight(int value) {
    buttonHeight_ = value;
    UpdateButtons();
}

void TToolBar::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation == TOperation::opRemove && component == images_) {
        images_ = nullptr;
        UpdateButtons();
    }
}

void TToolBar::WndProc(TMessage& m) {
    if (m.Msg == CN_COMMAND) {
        // The low word of WParam is the command identifier that UpdateButtons gave the system
        // button.
        if (TToolButton* b = ButtonByCommand(LOWORD(m.WParam))) {
            // The system control toggles a check button on its own; its state is read back so Down
            // matches before Click runs.
            if (b->Style() == tbsCheck)
                b->SetDown(SendMessageW(HandleOrNull(), TB_ISBUTTONCHECKED, WPARAM(b->Command()), 0) != 0);
            b->Click();
        }
        // The command counts as handled even when no button has its identifier.
        m.Result = 1;
        return;
    }
    if (m.Msg == WM_NOTIFY || m.Msg == CN_NOTIFY) {
        auto* hdr = reinterpret_cast<NMHDR*>(m.LParam);
        if (hdr->code == TTN_GETDISPINFOW) {
            auto* info = reinterpret_cast<NMTTDISPINFOW*>(m.LParam);
            TToolButton* b = ButtonByCommand(int(hdr->idFrom));
            // The tip reads lpszText after this handler returns, so the text is kept in tipText_.
            // When hints are off or no button matches, it points at an empty string.
            tipText_ = b && HintsShown() ? AnsiToWide(b->Hint()) : std::wstring();
            info->lpszText = tipText_.data();
            m.Result = 1;
            return;
        }
    }
    TWinControl::WndProc(m);
}

void RegisterComControls() {
    RegisterClassInfo(TToolBar::StaticClassInfo());
    RegisterClassInfo(TToolButton::StaticClassInfo());
    RegisterClassInfo(TXPManifest::StaticClassInfo());
}

}  // namespace vx
