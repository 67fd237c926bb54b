/*
 * Implements the control tree. TControl holds the bounds, alignment, text, hint and mouse events
 * of every control, TWinControl owns a system window and its children, and TGraphicControl paints
 * on its parent's window. Messages to the framework's windows enter through VxWindowProc, which
 * finds the TWinControl by a window property and calls its WindowProc. TWinControl::WndProc
 * reflects child notifications back to the child as CN_ messages, routes mouse messages over
 * windowless children to them in their own coordinates, and paints those children in its own
 * class's windows. Children sit in controls_ in insertion order, and windowed children also sit in
 * tabList_, whose order becomes the window stacking order.
 */
#include "framework/win32/Controls.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/FormReader.h"
#include "framework/portable/ScopeGuard.h"
#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/Canvas.h"
#include "framework/win32/EntryGuard.h"
#include "framework/win32/Hints.h"
#include "framework/win32/Menus.h"

#include <windowsx.h>

#include <algorithm>

namespace vx {

const TEnumInfo AlignInfo{"TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}};
const TEnumInfo AnchorInfo{"TAnchorKind", {"akLeft", "akTop", "akRight", "akBottom"}};

namespace {
// Each window stores its TWinControl under this property name, and FromHandle reads it back.
const wchar_t kControlProp[] = L"VxControl";
const wchar_t kWindowClass[] = L"VxWindow";

void RegisterWindowClass() {
    static bool registered = false;
    // The class is registered once per process; later calls return at once.
    if (registered) return;
    WNDCLASSEXW wc{sizeof wc};
    // CS_DBLCLKS is what lets WM_LBUTTONDBLCLK, and so OnDblClick, reach these windows.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = VxWindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kWindowClass;
    wc.hIcon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
    RegisterClassExW(&wc);
    registered = true;
}

bool IsMouseMessage(UINT msg) { return msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST; }
}  // namespace

HCURSOR CursorHandle(TCursor cursor) {
    static const struct {
        TCursor Cursor;
        LPCWSTR Id;
    } cursors[] = {{crArrow, IDC_ARROW},       {crCross, IDC_CROSS},     {crIBeam, IDC_IBEAM},
                   {crSizeNS, IDC_SIZENS},     {crSizeWE, IDC_SIZEWE},   {crHourGlass, IDC_WAIT},
                   {crNo, IDC_NO},             {crAppStart, IDC_APPSTARTING}, {crHandPoint, IDC_HAND},
                   {crSizeAll, IDC_SIZEALL}};
    // A cursor not in the table, crDefault among them, falls back to the arrow.
    for (const auto& c : cursors)
        if (c.Cursor == cursor) return LoadCursorW(nullptr, c.Id);
    return LoadCursorW(nullptr, IDC_ARROW);
}

TShiftState KeysToShiftState(WPARAM keys) {
    TShiftState s = 0;
    if (keys & MK_SHIFT) s |= ssShift;
    if (keys & MK_CONTROL) s |= ssCtrl;
    if (keys & MK_LBUTTON) s |= ssLeft;
    if (keys & MK_RBUTTON) s |= ssRight;
    if (keys & MK_MBUTTON) s |= ssMiddle;
    // The mouse key flags carry no Alt bit, so Alt is read from the keyboard state.
    if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
    return s;
}

// ---- TControl -----------------------------------------------------------

const TClassInfo& TControl::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TControl>("TControl", TComponent::StaticClassInfo())
            .Property("Left", &TControl::Left, &TControl::SetLeft)
            .Property("Top", &TControl::Top, &TControl::SetTop)
            .Property("Width", &TControl::Width, &TControl::SetWidth)
            .Property("Height", &TControl::Height, &TControl::SetHeight)
            .Enum("Align", AlignInfo, &TControl::Align, &TControl::SetAlign)
            .Set("Anchors", AnchorInfo, &TControl::Anchors, &TControl::SetAnchors)
            .Property("Caption", &TControl::Caption, &TControl::SetCaption)
            .Property("Hint", &TControl::Hint, &TControl::SetHint)
            .Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
            .Property("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint)
            .Property("Visible", &TControl::Visible, &TControl::SetVisible)
            .Property("Enabled", &TControl::Enabled, &TControl::SetEnabled)
            .Property("Color", &TControl::Color, &TControl::SetColor)
            .Object("Font", &TControl::Font, &TControl::SetFont)
            .Property("ParentFont", &TControl::ParentFont, &TControl::SetParentFont)
            .Enum("BiDiMode", BiDiModeInfo, &TControl::BiDiMode, &TControl::SetBiDiMode)
            .Property("ParentBiDiMode", &TControl::ParentBiDiMode, &TControl::SetParentBiDiMode)
            .Property("Cursor", &TControl::Cursor, &TControl::SetCursor)
            .Property("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu)
            .Event("OnClick", &TControl::OnClick)
            .Event("OnDblClick", &TControl::OnDblClick)
            .Event("OnMouseDown", &TControl::OnMouseDown)
            .Event("OnMouseUp", &TControl::OnMouseUp)
            .Event("OnMouseMove", &TControl::OnMouseMove)
            .Event("OnMouseEnter", &TControl::OnMouseEnter)
            .Event("OnMouseLeave", &TControl::OnMouseLeave)
            .Build();
    return info;
}

TControl::TControl(TComponent* owner) : TComponent(owner), font_(std::make_unique<TFont>()) {
    // WindowProc may be replaced to intercept messages. By default it calls the virtual WndProc,
    // and Perform goes through it.
    WindowProc = [this](TMessage& m) { WndProc(m); };
    font_->OnChange = [this](TObject*) {
        // Any change to the font stops it following the parent's font, and FontChanged then passes
        // the change on.
        parentFont_ = false;
        FontChanged();
    };
}

TControl::~TControl() {
    // The hint manager and the parent's lists both drop this control before its members go away.
    Hints().Remove(this);
    SetParent(nullptr);
}

void TControl::SetParent(TWinControl* parent) {
    // parent_ is set by InsertControl and cleared by RemoveControl, not here.
    if (parent == parent_) return;
    if (parent_) parent_->RemoveControl(this);
    if (parent) parent->InsertControl(this);
}

void TControl::SetParentComponent(TComponent* parent) {
    if (auto* wc = dynamic_cast<TWinControl*>(parent)) SetParent(wc);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // Unchanged bounds cause no repaint and no realign.
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    // The old area is invalidated before the change and the new one after, so the parent repaints
    // both.
    Invalidate();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Invalidate();
    // Only an aligned child makes the parent lay out again; Realign's aligning_ flag keeps this
    // from nesting while AlignChildren moves children.
    if (parent_ && align_ != alNone) parent_->Realign();
    if (!dynamic_cast<TWinControl*>(this)) Hints().Update(this);  // its tip covers its bounds
}

void TControl::SetAlign(TAlign value) {
    if (value == align_) return;
    align_ = value;
    if (parent_) parent_->Realign();
}

void TControl::SetText(const String& value) {
    if (value == text_) return;
    text_ = value;
    Invalidate();
    Perform(CM_TEXTCHANGED);
}

void TControl::SetHint(const String& value) {
    hint_ = value;
    Hints().Update(this);
}

void TControl::SetShowHint(bool value) {
    showHint_ = value;
    // Setting ShowHint directly stops it following the parent's setting.
    parentShowHint_ = false;
    Hints().Update(this);
}

void TControl::SetParentShowHint(bool value) {
    parentShowHint_ = value;
    Hints().Update(this);
}

bool TControl::HintsShown() const {
    // Follows parents while ParentShowHint is set; the first control without it, or the control at
    // the top, decides.
    if (parentShowHint_ && parent_) return parent_->HintsShown();
    return showHint_;
}

void TControl::SetVisible(bool value) {
    if (value == visible_) return;
    visible_ = value;
    Invalidate();
    Perform(CM_VISIBLECHANGED, value);
    // A child that is shown or hidden changes the space left to aligned siblings, so the parent
    // lays out again.
    if (parent_) parent_->Realign();
}

void TControl::SetEnabled(bool value) {
    if (value == enabled_) return;
    enabled_ = value;
    Invalidate();
    Perform(CM_ENABLEDCHANGED);
}

void TControl::SetColor(TColor value) {
    if (value == color_) return;
    color_ = value;
    Invalidate();
    Perform(CM_COLORCHANGED);
}

void TControl::SetPopupMenu(TPopupMenu* value) {
    popupMenu_ = value;
    if (value) value->FreeNotification(this);
}

void TControl::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // The menu registered through FreeNotification is forgotten when it is destroyed.
    if (operation == TOperation::opRemove && component == popupMenu_) popupMenu_ = nullptr;
}

void TControl::Loaded() {
    TComponent::Loaded();
    Hints().Update(this);
}

void TControl::Invalidate() {
    // A windowless control draws in its parent's window, so its bounds in the parent's client
    // coordinates are invalidated. Before the parent has a window there is nothing to repaint.
    if (parent_ && parent_->HandleAllocated()) {
        RECT r = BoundsRect();
        InvalidateRect(parent_->HandleOrNull(), &r, TRUE);
    }
}

void TControl::Repaint() {
    Invalidate();
    // UpdateWindow paints the parent now instead of waiting for the message loop.
    if (parent_ && parent_->HandleAllocated()) UpdateWindow(parent_->HandleOrNull());
}

POINT TControl::ClientToScreen(POINT p) const {
    // A control with a window converts directly. Otherwise its offset is added and the parent
    // converts: a point (2, 3) in a graphic control at (10, 20) becomes (12, 23) in the parent
    // before the parent's own conversion.
    if (auto* self = dynamic_cast<const TWinControl*>(this); self && self->HandleAllocated()) {
        ::ClientToScreen(self->HandleOrNull(), &p);
        return p;
    }
    if (parent_) return parent_->ClientToScreen(POINT{p.x + left_, p.y + top_});
    return p;
}

POINT TControl::ScreenToClient(POINT p) const {
    // Subtracts the screen position of the client origin, undoing ClientToScreen.
    POINT origin = ClientToScreen(POINT{0, 0});
    return POINT{p.x - origin.x, p.y - origin.y};
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
    TMessage m{msg, wParam, lParam, 0};
    // Goes through WindowProc, so a replaced handler sees framework messages as well.
    WindowProc(m);
    return m.Result;
}

void TControl::WndProc(TMessage& m) {
    // Mouse messages are handled by MouseMessage alone; the enter and leave messages fire their
    // events.
    if (IsMouseMessage(m.Msg)) {
        MouseMessage(m);
        return;
    }
    switch (m.Msg) {
    case CM_MOUSEENTER:
        if (OnMouseEnter) OnMouseEnter(this);
        break;
    case CM_MOUSELEAVE:
        if (OnMouseLeave) OnMouseLeave(this);
        break;
    }
}

// Mouse events of every control; the click of a control without a system
// notification of its own comes from a button release inside it.
void TControl::MouseMessage(TMessage& m) {
    // GET_X_LPARAM keeps the sign, so a point left of or above the control, as under capture,
    // gives negative coordinates.
    int x = GET_X_LPARAM(m.LParam), y = GET_Y_LPARAM(m.LParam);
    TShiftState shift = KeysToShiftState(m.WParam);
    switch (m.Msg) {
    case WM_MOUSEMOVE:
        if (OnMouseMove) OnMouseMove(this, shift, x, y);
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        if (OnMouseDown)
            OnMouseDown(this, m.Msg == WM_LBUTTONDOWN ? mbLeft : m.Msg == WM_RBUTTONDOWN ? mbRight : mbMiddle,
                        shift, x, y);
        break;
    case WM_LBUTTONDBLCLK:
        if (OnDblClick) OnDblClick(this);
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        if (OnMouseUp)
            OnMouseUp(this, m.Msg == WM_LBUTTONUP ? mbLeft : m.Msg == WM_RBUTTONUP ? mbRight : mbMiddle, shift, x,
                      y);
        break;
    }
}

// ---- TWinControl --------------------------------------------------------

const TClassInfo& TWinControl::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TWinControl>("TWinControl", TControl::StaticClassInfo())
                                       .Property("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder)
                                       .Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop)
                                       .Event("OnEnter", &TWinControl::OnEnter)
                                       .Event("OnExit", &TWinControl::OnExit)
                                       .Event("OnKeyDown", &TWinControl::OnKeyDown)
                                       .Event("OnKeyUp", &TWinControl::OnKeyUp)
                                       .Event("OnKeyPress", &TWinControl::OnKeyPress)
                                       .Build();
    return info;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
    // Children that are still attached are left without a parent, so their own destruction does
    // not reach into these lists.
    for (TControl* child : controls_) child->parent_ = nullptr;
    controls_.clear();
    tabList_.clear();
    if (handle_) {
        // Let the window go without calling back into an object that is
        // half destroyed.
        HWND h = handle_;
        RemovePropW(h, kControlProp);
        // A subclassed system window gets its own procedure back, so the messages of its
        // destruction go there instead of through VxWindowProc to this half-destroyed object.
        if (defWndProc_ != DefWindowProcW)
            SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(defWndProc_));
        handle_ = nullptr;
        DestroyWindow(h);
    }
}

TWinControl* TWinControl::FromHandle(HWND hwnd) {
    // GetPropW answers null for a window without the property, such as one not made by this
    // framework.
    return hwnd ? static_cast<TWinControl*>(GetPropW(hwnd, kControlProp)) : nullptr;
}

void TWinControl::InsertControl(TControl* control) {
    controls_.push_back(control);
    control->parent_ = this;
    if (auto* wc = dynamic_cast<TWinControl*>(control)) {
        tabList_.push_back(wc);
        // A windowed child gets its window at once when this control already has one, unless the
        // child is still loading.
        if (handle_ && !wc->InState(csLoading)) wc->HandleNeeded();
    }
    if (control->Align() != alNone) Realign();
}

void TWinControl::RemoveControl(TControl* control) {
    // The mouse-tracking pointers are cleared so they never point at a child that has left.
    if (graphicUnderMouse_ == control) graphicUnderMouse_ = nullptr;
    if (graphicCapture_ == control) graphicCapture_ = nullptr;
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    if (auto* wc = dynamic_cast<TWinControl*>(control)) {
        tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), wc), tabList_.end());
        // While this control is being destroyed, its own window takes the child windows down with
        // it.
        if (wc->handle_ && !InState(csDestroying)) wc->DestroyHandle();
    }
    control->parent_ = nullptr;
    control->Invalidate();
}

int TWinControl::TabOrder() const {
    // Without a parent the stored value is answered; with one, the answer is the position in the
    // parent's tabList_.
    if (!Parent()) return tabOrder_;
    auto& list = Parent()->tabList_;
    return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int value) {
    if (!Parent()) {
        tabOrder_ = value;
        return;
    }
    auto& list = Parent()->tabList_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The value is clamped to the list without this control: SetTabOrder(9) with three other
    // windowed siblings puts it at index 3, last.
    value = std::clamp(value, 0, int(list.size()));
    list.insert(list.begin() + value, this);
    Parent()->ApplyTabOrder();
}

// The dialog manager walks the children in window order, so the windows are
// stacked in tab order.
void TWinControl::ApplyTabOrder() {
    // The first child goes to HWND_TOP and each later child just after the previous one, so the
    // window order equals tabList_.
    HWND previous = HWND_TOP;
    for (TWinControl* child : tabList_) {
        // A child without a window yet is skipped; InitializeWnd applies the order again once the
        // children exist.
        if (!child->handle_) continue;
        SetWindowPos(child->handle_, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = child->handle_;
    }
}

void TWinControl::SetTabStop(bool value) {
    tabStop_ = value;
    if (handle_) {
        LONG_PTR style = GetWindowLongPtrW(handle_, GWL_STYLE);
        // The live window's style is kept in step with tabStop_, which CreateParams uses for a new
        // window.
        SetWindowLongPtrW(handle_, GWL_STYLE, value ? (style | WS_TABSTOP) : (style & ~LONG_PTR(WS_TABSTOP)));
    }
}

HWND TWinControl::Handle() {
    // Creating on first use can also create parent windows, because CreateParams asks the parent
    // for its handle.
    if (!handle_) CreateWnd();
    return handle_;
}

RECT TWinControl::ClientRect() const {
    RECT r{0, 0, width_, height_};
    // Before there is a window, the client area is taken to be the full width and height.
    if (handle_) GetClientRect(handle_, &r);
    return r;
}

void TWinControl::CreateParams(TCreateParams& params) {
    params.ClassName = kWindowClass;
    params.Style = WS_CHILD | WS_CLIPSIBLINGS | (Visible() ? WS_VISIBLE : 0) | (Enabled() ? 0 : WS_DISABLED) |
                   (tabStop_ ? WS_TABSTOP : 0);
    params.X = left_;
    params.Y = top_;
    params.Width = width_;
    params.Height = height_;
    params.WndParent = Parent() ? Parent()->Handle() : nullptr;
}

void TWinControl::CreateWnd() {
    RegisterWindowClass();
    TCreateParams params;
    CreateParams(params);
    // this is the creation parameter, which VxWindowProc reads during WM_NCCREATE to bind a window
    // of the framework's class.
    HWND h = CreateWindowExW(params.ExStyle, params.ClassName.c_str(), AnsiToWide(text_).c_str(), params.Style,
                             params.X, params.Y, params.Width, params.Height, params.WndParent, nullptr,
                             GetModuleHandleW(nullptr), this);
    if (!h) throw EComponentError(Format("Error creating window for %s", Name()));
    // handle_ is already set when VxWindowProc bound the window during creation, which happens
    // only for the framework's own class.
    if (!handle_) {
        // A system window class: subclass it so its messages pass through WindowProc.
        handle_ = h;
        SetPropW(h, kControlProp, this);
        // The previous procedure is kept so DefaultHandler can pass on the messages nothing here
        // handles.
        defWndProc_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(VxWindowProc)));
    }
    InitializeWnd();
}

void TWinControl::InitializeWnd() {
    // The font is set without a redraw.
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle()), FALSE);
    // Child windows are made after this one exists, because they need it as their parent window.
    for (TWinControl* child : tabList_) child->HandleNeeded();
    ApplyTabOrder();
    Hints().Update(this);
    // Aligns to the real client size now that the window exists.
    Realign();
}

void TWinControl::DestroyHandle() {
    // handle_ is cleared by VxWindowProc when WM_NCDESTROY arrives, not here.
    if (handle_) DestroyWindow(handle_);
}

void TWinControl::RecreateWnd() {
    if (!handle_) return;
    // The focus is read before the window goes, because the new window cannot have it yet.
    bool focused = Focused();
    DestroyHandle();
    HandleNeeded();
    if (focused) SetFocus();
}

void TWinControl::Loaded() {
    TControl::Loaded();
    Realign();
}

void TWinControl::Realign() {
    // aligning_ stops re-entry while children move. Loading leaves alignment to Loaded, and
    // without a window there is no client size.
    if (aligning_ || InState(csLoading) || !handle_) return;
    aligning_ = true;
    // The flag is cleared on every exit, including an exception from a child's SetBounds.
    const auto done = ScopeExit([this] { aligning_ = false; });
    AlignChildren();
}

// Aligned children take the edges in order (top, bottom, left, right) and
// alClient takes the rest; anchored children follow the right and bottom
// edges when the client area changes size.
void TWinControl::AlignChildren() {
    RECT client = ClientRect();
    // On the first pass after a new window alignedWidth_ is -1, so anchors move nothing. Later, dw
    // is the growth since the last pass: a width going from 300 to 340 gives 40.
    int dw = alignedWidth_ < 0 ? 0 : client.right - alignedWidth_;
    int dh = alignedHeight_ < 0 ? 0 : client.bottom - alignedHeight_;
    alignedWidth_ = client.right;
    alignedHeight_ = client.bottom;
    RECT rest = client;
    // Each kind is placed across all children before the next kind, so top children take their
    // edge before the bottom, left and right ones, whatever the child order.
    for (TAlign kind : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* c : controls_) {
            if (c->Align() != kind || !c->Visible()) continue;
            int w = c->width_, h = c->height_;
            switch (kind) {
            case alTop: c->SetBounds(rest.left, rest.top, rest.right - rest.left, h); rest.top += h; break;
            // A bottom child goes just above the space earlier bottom children took, so the first
            // one sits lowest.
            case alBottom: rest.bottom -= h; c->SetBounds(rest.left, rest.bottom, rest.right - rest.left, h); break;
            case alLeft: c->SetBounds(rest.left, rest.top, w, rest.bottom - rest.top); rest.left += w; break;
            case alRight: rest.right -= w; c->SetBounds(rest.right, rest.top, w, rest.bottom - rest.top); break;
            default:
                // An alClient child gets what is left, clamped to zero when the edges already
                // overlap.
                c->SetBounds(rest.left, rest.top, std::max(0, int(rest.right - rest.left)),
                             std::max(0, int(rest.bottom - rest.top)));
            }
        }
    }
    if (dw == 0 && dh == 0) return;
    for (TControl* c : controls_) {
        if (c->Align() != alNone) continue;
        TAnchors a = c->Anchors();
        int l = c->left_, t = c->top_, w = c->width_, h = c->height_;
        // A control anchored both left and right grows; anchored right only, it moves. With dw 40,
        // akLeft|akRight widens it by 40 and akRight alone shifts it 40 to the right.
        if (a & (1u << akRight)) (a & (1u << akLeft)) ? w += dw : l += dw;
        if (a & (1u << akBottom)) (a & (1u << akTop)) ? h += dh : t += dh;
        c->SetBounds(l, t, std::max(0, w), std::max(0, h));
    }
}

void TWinControl::WndProc(TMessage& m) {
    switch (m.Msg) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        // The parent receives these messages; the child that sent them gets them as CN_ messages,
        // and a non-zero result from the child ends the handling here.
        ReflectToChild(m);
        if (m.Result) return;
        break;
    case WM_SIZE:
        // The children follow the new client size.
        Realign();
        break;
    case WM_PAINT:
        // Windows of the framework's own class are painted here; a subclassed system control
        // paints itself through DefaultHandler.
        if (defWndProc_ == DefWindowProcW) {
            OwnPaint(m);
            return;
        }
        break;
    case WM_SETCURSOR:
        SetCursorFor(m);
        if (m.Result) return;
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        FocusChanged(m);
        break;
    case WM_MOUSELEAVE:
        mouseInside_ = false;
        if (graphicUnderMouse_) graphicUnderMouse_->Perform(CM_MOUSELEAVE);
        graphicUnderMouse_ = nullptr;
        Perform(CM_MOUSELEAVE);
        break;
    case WM_CONTEXTMENU:
        if (PopupMenu()) {
            POINT p{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
            // (-1, -1) means the menu was asked for from the keyboard, so it opens at the
            // control's top-left corner.
            if (p.x == -1 && p.y == -1) p = ClientToScreen(POINT{0, 0});
            PopupMenu()->Popup(p.x, p.y);
            return;
        }
        break;
    case WM_KEYDOWN:
    case WM_KEYUP:
        // The handler may change the key: zero swallows the message, and any other value is passed
        // on in WParam.
        if (TKeyEvent& event = m.Msg == WM_KEYDOWN ? OnKeyDown : OnKeyUp) {
            WORD key = WORD(m.WParam);
            event(this, key, KeyboardShiftState());
            if (key == 0) return;
            m.WParam = key;
        }
        break;
    case WM_CHAR:
        if (OnKeyPress) {
            // The character is turned into one ANSI character for the handler, and setting it to
            // zero swallows the message.
            char key = WideToAnsi(std::wstring(1, wchar_t(m.WParam)))[0];
            OnKeyPress(this, key);
            if (key == 0) return;
        }
        break;
    }
    if (IsMouseMessage(m.Msg)) {
        // The first move after entering asks Windows for WM_MOUSELEAVE, which clears mouseInside_
        // again.
        if (!mouseInside_ && m.Msg == WM_MOUSEMOVE) {
            mouseInside_ = true;
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, handle_, 0};
            TrackMouseEvent(&track);
            Perform(CM_MOUSEENTER);
        }
        // A message taken by a graphic child sets Result and goes no further: not to this
        // control's mouse events and not to the default procedure.
        RouteMouseToGraphic(m);
        if (m.Result) return;
        TControl::WndProc(m);
    } else if (m.Msg >= CM_BASE && m.Msg < CN_BASE) {
        TControl::WndProc(m);
        return;
    }
    DefaultHandler(m);
}

void TWinControl::ReflectToChild(TMessage& m) {
    // The sender is found per message: NMHDR for notifications, DRAWITEMSTRUCT for owner drawing,
    // and the LParam window for WM_COMMAND and the colour messages. WM_MEASUREITEM names no
    // window, so it is not reflected.
    HWND child = m.Msg == WM_NOTIFY ? reinterpret_cast<NMHDR*>(m.LParam)->hwndFrom
                 : m.Msg == WM_DRAWITEM ? reinterpret_cast<DRAWITEMSTRUCT*>(m.LParam)->hwndItem
                 : m.Msg == WM_MEASUREITEM ? nullptr
                                           : reinterpret_cast<HWND>(m.LParam);
    TWinControl* target = FromHandle(child);
    // A message that names this window itself is not reflected to it.
    if (!target || target == this) return;
    // The reflected number is CN_BASE plus the original message number, with the same parameters.
    TMessage reflected{CN_BASE + m.Msg, m.WParam, m.LParam, 0};
    target->WindowProc(reflected);
    m.Result = reflected.Result;
}

TControl* TWinControl::GraphicControlAt(POINT p) const {
    // The search runs from the last child back, so the topmost of overlapping graphic children,
    // which is painted last, is found first.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        TControl* c = *it;
        if (!dynamic_cast<TGraphicControl*>(c) || !c->Visible()) continue;
        RECT r = c->BoundsRect();
        if (PtInRect(&r, p)) return c;
    }
    return nullptr;
}

// Mouse messages over a graphic child go to the child, in its coordinates;
// a child that was pressed keeps the mouse until it is released.
void TWinControl::RouteMouseToGraphic(TMessage& m) {
    if (controls_.size() == tabList_.size()) return;  // no children without a window
    POINT p{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
    // While a child holds the capture it gets every message, even one outside its bounds.
    TControl* target = graphicCapture_ ? graphicCapture_ : GraphicControlAt(p);
    // Enter and leave are sent only while nothing is captured, so dragging out of a pressed child
    // does not make it leave.
    if (m.Msg == WM_MOUSEMOVE && target != graphicUnderMouse_ && !graphicCapture_) {
        if (graphicUnderMouse_) graphicUnderMouse_->Perform(CM_MOUSELEAVE);
        graphicUnderMouse_ = target;
        if (target) target->Perform(CM_MOUSEENTER);
    }
    // A disabled child gets no mouse messages, and the message goes on to this control.
    if (!target || !target->Enabled()) return;
    if (m.Msg == WM_LBUTTONDOWN) {
        graphicCapture_ = target;
        // The capture keeps mouse messages coming to this window while the button is held outside
        // it.
        SetCapture(handle_);
    } else if (m.Msg == WM_LBUTTONUP && graphicCapture_) {
        graphicCapture_ = nullptr;
        ReleaseCapture();
    }
    // Coordinates become the child's own: a press at (50, 30) over a child at (40, 20) reaches it
    // as (10, 10).
    TMessage local{m.Msg, m.WParam, MAKELPARAM(p.x - target->left_, p.y - target->top_), 0};
    target->WindowProc(local);
    // Result 1 tells WndProc the message was taken.
    m.Result = 1;
}

void TWinControl::OwnPaint(TMessage& m) {
    const TPaintDC dc(handle_, m.WParam);
    // The background is erased through WM_ERASEBKGND only when the paint asks for erasing.
    if (dc.Begun() && dc.Info().fErase) SendMessageW(handle_, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.Handle()), 0);
    PaintControls(dc);
    m.Result = 0;
}

void TWinControl::PaintControls(HDC dc) {
    for (TControl* c : controls_) {
        if (!dynamic_cast<TGraphicControl*>(c) || !c->Visible()) continue;
        RECT r = c->BoundsRect();
        if (!RectVisible(dc, &r)) continue;
        // The DC state is saved and restored around each child, so one child's clipping, origin
        // and selections do not reach the next.
        const TSaveDC saved(dc);
        IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
        // The origin moves to the child's top-left corner so it draws from (0, 0) in its own
        // coordinates.
        SetViewportOrgEx(dc, r.left, r.top, nullptr);
        // The DC travels in WParam; TGraphicControl::WndProc hands it to its canvas.
        c->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc));
    }
}

void TWinControl::SetCursorFor(TMessage& m) {
    // Only the client area of this very window is handled; other hit areas and child windows keep
    // their usual cursor.
    if (LOWORD(m.LParam) != HTCLIENT || reinterpret_cast<HWND>(m.WParam) != handle_) return;
    TCursor cursor = Cursor();
    POINT p;
    GetCursorPos(&p);
    ::ScreenToClient(handle_, &p);
    // A graphic child's own cursor wins over this control's.
    if (TControl* g = GraphicControlAt(p); g && g->Cursor() != crDefault) cursor = g->Cursor();
    // With no cursor chosen, Result stays zero and the message goes on to the default procedure.
    if (cursor == crDefault) return;
    ::SetCursor(CursorHandle(cursor));
    m.Result = TRUE;
}

// OnEnter and OnExit follow the focus within one top-level window; losing
// the focus to another program is no exit.
void TWinControl::FocusChanged(TMessage& m) {
    if (m.Msg == WM_SETFOCUS) {
        Perform(CM_ENTER);
        if (OnEnter) OnEnter(this);
        return;
    }
    HWND next = reinterpret_cast<HWND>(m.WParam);
    // A null next window, or one under another top-level window, means the focus is leaving the
    // form, and no exit fires.
    if (next && GetAncestor(next, GA_ROOT) == GetAncestor(handle_, GA_ROOT)) {
        Perform(CM_EXIT);
        // While OnExit runs, nextFocus_ names the window taking the focus; it is cleared
        // afterwards even if the handler throws.
        nextFocus_ = next;
        const auto forget = ScopeExit([this] { nextFocus_ = nullptr; });
        if (OnExit) OnExit(this);
    }
}

void TWinControl::DefaultHandler(TMessage& m) {
    // CM_ and CN_ messages belong to the framework, so they are not given to the window procedure.
    if (m.Msg >= CM_BASE && m.Msg < CN_BASE + 0x400) return;  // framework messages: nothing more to do
    if (!handle_) return;
    m.Result = CallWindowProcW(defWndProc_, handle_, m.Msg, m.WParam, m.LParam);
}

void TWinControl::SetText(const String& value) {
    // The comparison is against the live window text, which the user may have edited.
    if (value == GetText()) return;
    text_ = value;
    if (handle_) SetWindowTextW(handle_, AnsiToWide(value).c_str());
    Perform(CM_TEXTCHANGED);
}

String TWinControl::GetText() const {
    if (!handle_) return text_;
    int length = GetWindowTextLengthW(handle_);
    // One extra character holds the terminator GetWindowTextW writes; the buffer is then cut to
    // the count it returns.
    std::wstring buffer(size_t(length) + 1, L'\0');
    buffer.resize(size_t(GetWindowTextW(handle_, buffer.data(), length + 1)));
    return WideToAnsi(buffer);
}

void TWinControl::FontChanged() {
    // TRUE makes the window redraw in the new font.
    if (handle_) SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle()), TRUE);
    TControl::FontChanged();
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    // moved is computed before TControl::SetBounds stores the new values.
    bool moved = left != left_ || top != top_ || width != width_ || height != height_;
    TControl::SetBounds(left, top, width, height);
    // SWP_NOZORDER keeps the stacking that ApplyTabOrder set up.
    if (handle_ && moved) SetWindowPos(handle_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinControl::SetVisible(bool value) {
    TControl::SetVisible(value);
    // SW_SHOWNA shows the window without activating it.
    if (handle_ && !InState(csLoading)) ShowWindow(handle_, value ? SW_SHOWNA : SW_HIDE);
}

void TWinControl::SetEnabled(bool value) {
    TControl::SetEnabled(value);
    if (handle_) EnableWindow(handle_, value);
}

void TWinControl::SetColor(TColor value) {
    TControl::SetColor(value);
    Invalidate();
}

void TWinControl::Invalidate() {
    if (handle_) InvalidateRect(handle_, nullptr, TRUE);
}

void TWinControl::SetFocus() { ::SetFocus(Handle()); }

bool TWinControl::Focused() const { return handle_ && GetFocus() == handle_; }

bool TWinControl::CanFocus() const {
    // A control can take the focus only when it and each parent above it are visible and enabled.
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

// The search goes depth first in tab order; a child that is not a tab stop is searched for one
// among its own children.
TWinControl* TWinControl::FirstTabStop() const {
    for (TWinControl* child : tabList_) {
        if (!child->Visible() || !child->Enabled()) continue;
        if (child->TabStop()) return child;
        if (TWinControl* inner = child->FirstTabStop()) return inner;
    }
    return nullptr;
}

LRESULT CALLBACK VxWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    TWinControl* control = TWinControl::FromHandle(hwnd);
    // Messages before WM_NCCREATE go to DefWindowProcW. At WM_NCCREATE the control pointer comes
    // from the creation parameter and the window is bound, so the rest of creation already reaches
    // the control.
    if (!control && msg == WM_NCCREATE) {
        control = static_cast<TWinControl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        if (control) {
            control->handle_ = hwnd;
            // A window of the framework's class has no other procedure, so DefWindowProcW handles
            // what the control leaves.
            control->defWndProc_ = DefWindowProcW;
            SetPropW(hwnd, kControlProp, control);
        }
    }
    if (!control) return DefWindowProcW(hwnd, msg, wParam, lParam);
    TMessage m{msg, wParam, lParam, 0};
    GuardedCall([&] { control->WindowProc(m); });
    // After the last message the window is unbound and the aligned size forgotten, so a window
    // made again starts alignment without anchor shifts.
    if (msg == WM_NCDESTROY) {
        RemovePropW(hwnd, kControlProp);
        control->handle_ = nullptr;
        control->alignedWidth_ = control->alignedHeight_ = -1;
    }
    return m.Result;
}

}  // namespace vx

namespace vx {

// ---- TGraphicControl ----------------------------------------------------

const TClassInfo& TGraphicControl::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TGraphicControl>("TGraphicControl", TControl::StaticClassInfo()).Build();
    return info;
}

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner), canvas_(std::make_unique<TCanvas>()) {}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::WndProc(TMessage& m) {
    // Only a paint carrying a DC, as PaintControls sends, is drawn.
    if (m.Msg == WM_PAINT && m.WParam) {
        // The DC is the parent's, valid only while this message lasts.
        canvas_->SetHandle(reinterpret_cast<HDC>(m.WParam));
        // The canvas lets go of the DC even when Paint throws, so the parent's DC is not left
        // holding the canvas's objects.
        const auto letGo = ScopeExit([this] { canvas_->SetHandle(nullptr); });
        Paint();
        return;
    }
    if (m.Msg == WM_LBUTTONUP) {
        // OnMouseUp runs before the click, and the click counts only when the button is released
        // inside ClientRect; under capture, a release outside arrives with coordinates outside it.
        TControl::WndProc(m);
        POINT p{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
        RECT r = ClientRect();
        if (PtInRect(&r, p)) Click();
        return;
    }
    TControl::WndProc(m);
}

void RegisterCursorIdents() {
    static const struct {
        const char* name;
        TCursor value;
    } cursors[] = {{"crDefault", crDefault},     {"crArrow", crArrow},         {"crCross", crCross},
                   {"crIBeam", crIBeam},         {"crSizeNS", crSizeNS},       {"crSizeWE", crSizeWE},
                   {"crHourGlass", crHourGlass}, {"crNo", crNo},               {"crAppStart", crAppStart},
                   {"crHandPoint", crHandPoint}, {"crSizeAll", crSizeAll}};
    for (const auto& c : cursors) RegisterIdentConst(c.name, c.value);
}

TShiftState KeyboardShiftState() {
    TShiftState shift = 0;
    // A negative GetKeyState value, the high bit, means the key is down.
    if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
    if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
    if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
    return shift;
}

}  // namespace vx
