#include "framework/win32/Controls.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/TypeInfo.h"

#include <algorithm>

namespace vx {

// Defined with the application: shows the exception in flight and goes on.
void HandleExceptionFromWindow();

const TEnumInfo BiDiModeInfo{"TBiDiMode",
                             {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign", "bdRightToLeftReadingOnly"}};

namespace {
const wchar_t kControlProp[] = L"VxControl";
const wchar_t kWindowClass[] = L"VxWindow";

void RegisterWindowClass() {
    static bool registered = false;
    if (registered) return;
    WNDCLASSEXW wc{sizeof wc};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = VxWindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kWindowClass;
    wc.hIcon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
    RegisterClassExW(&wc);
    registered = true;
}
}  // namespace

// ---- TControl -----------------------------------------------------------

const TClassInfo& TControl::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TControl>("TControl", TComponent::StaticClassInfo())
                                       .Property("Left", &TControl::Left, &TControl::SetLeft)
                                       .Property("Top", &TControl::Top, &TControl::SetTop)
                                       .Property("Width", &TControl::Width, &TControl::SetWidth)
                                       .Property("Height", &TControl::Height, &TControl::SetHeight)
                                       .Property("Caption", &TControl::Caption, &TControl::SetCaption)
                                       .Property("Hint", &TControl::Hint, &TControl::SetHint)
                                       .Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
                                       .Property("Visible", &TControl::Visible, &TControl::SetVisible)
                                       .Property("Enabled", &TControl::Enabled, &TControl::SetEnabled)
                                       .Property("Color", &TControl::Color, &TControl::SetColor)
                                       .Object("Font", &TControl::Font, &TControl::SetFont)
                                       .Property("ParentFont", &TControl::ParentFont, &TControl::SetParentFont)
                                       .Enum("BiDiMode", BiDiModeInfo, &TControl::BiDiMode, &TControl::SetBiDiMode)
                                       .Property("ParentBiDiMode", &TControl::ParentBiDiMode,
                                                 &TControl::SetParentBiDiMode)
                                       .Event("OnClick", &TControl::OnClick)
                                       .Build();
    return info;
}

TControl::TControl(TComponent* owner) : TComponent(owner), font_(new TFont) {
    font_->OnChange = [this](TObject*) {
        parentFont_ = false;
        FontChanged();
    };
}

TControl::~TControl() {
    SetParent(nullptr);
    delete font_;
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    if (parent_) parent_->RemoveControl(this);
    if (parent) parent->InsertControl(this);
}

void TControl::SetParentComponent(TComponent* parent) {
    if (auto* wc = dynamic_cast<TWinControl*>(parent)) SetParent(wc);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

void TControl::SetVisible(bool value) { visible_ = value; }
void TControl::SetEnabled(bool value) { enabled_ = value; }
void TControl::SetColor(TColor value) { color_ = value; }

void TControl::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
}

// ---- TWinControl --------------------------------------------------------

const TClassInfo& TWinControl::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TWinControl>("TWinControl", TControl::StaticClassInfo()).Build();
    return info;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {
    WindowProc = [this](TMessage& m) { WndProc(m); };
}

TWinControl::~TWinControl() {
    for (TControl* child : controls_) child->parent_ = nullptr;
    controls_.clear();
    if (handle_) {
        // Let the window go without calling back into an object that is
        // half destroyed.
        HWND h = handle_;
        RemovePropW(h, kControlProp);
        if (defWndProc_ != DefWindowProcW)
            SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(defWndProc_));
        handle_ = nullptr;
        DestroyWindow(h);
    }
}

TWinControl* TWinControl::FromHandle(HWND hwnd) {
    return hwnd ? static_cast<TWinControl*>(GetPropW(hwnd, kControlProp)) : nullptr;
}

void TWinControl::InsertControl(TControl* control) {
    controls_.push_back(control);
    control->parent_ = this;
    if (auto* wc = dynamic_cast<TWinControl*>(control); wc && handle_ && !wc->InState(csLoading))
        wc->HandleNeeded();
}

void TWinControl::RemoveControl(TControl* control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    control->parent_ = nullptr;
    if (auto* wc = dynamic_cast<TWinControl*>(control); wc && wc->handle_) wc->DestroyHandle();
}

HWND TWinControl::Handle() {
    if (!handle_) CreateWnd();
    return handle_;
}

void TWinControl::CreateParams(TCreateParams& params) {
    params.ClassName = kWindowClass;
    params.Style = WS_CHILD | WS_CLIPSIBLINGS | (Visible() ? WS_VISIBLE : 0) | (Enabled() ? 0 : WS_DISABLED);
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
    HWND h = CreateWindowExW(params.ExStyle, params.ClassName.c_str(), AnsiToWide(text_).c_str(), params.Style,
                             params.X, params.Y, params.Width, params.Height, params.WndParent, nullptr,
                             GetModuleHandleW(nullptr), this);
    if (!h) throw EComponentError("Error creating window for " + Name());
    if (!handle_) {
        // A system window class: subclass it so its messages pass through WindowProc.
        handle_ = h;
        SetPropW(h, kControlProp, this);
        defWndProc_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(VxWindowProc)));
    }
    InitializeWnd();
}

void TWinControl::InitializeWnd() {
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle()), FALSE);
    for (TControl* child : controls_)
        if (auto* wc = dynamic_cast<TWinControl*>(child)) wc->HandleNeeded();
}

void TWinControl::DestroyHandle() {
    if (handle_) DestroyWindow(handle_);
}

LRESULT TWinControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
    TMessage m{msg, wParam, lParam, 0};
    WindowProc(m);
    return m.Result;
}

void TWinControl::WndProc(TMessage& m) {
    switch (m.Msg) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT: {
        // Hand a child's notification to the child itself.
        HWND child = m.Msg == WM_NOTIFY ? reinterpret_cast<NMHDR*>(m.LParam)->hwndFrom
                                        : reinterpret_cast<HWND>(m.LParam);
        if (TWinControl* target = FromHandle(child); target && target != this) {
            TMessage reflected{CN_BASE + m.Msg, m.WParam, m.LParam, 0};
            target->WindowProc(reflected);
            if (reflected.Result) {
                m.Result = reflected.Result;
                return;
            }
        }
        break;
    }
    }
    DefaultHandler(m);
}

void TWinControl::DefaultHandler(TMessage& m) {
    if (m.Msg >= CN_BASE && m.Msg < CN_BASE + 0x400) return;  // unhandled reflections: the parent decides
    m.Result = CallWindowProcW(defWndProc_, handle_, m.Msg, m.WParam, m.LParam);
}

void TWinControl::SetText(const String& value) {
    text_ = value;
    if (handle_) SetWindowTextW(handle_, AnsiToWide(value).c_str());
}

String TWinControl::GetText() const {
    if (!handle_) return text_;
    int length = GetWindowTextLengthW(handle_);
    std::wstring buffer(size_t(length) + 1, L'\0');
    buffer.resize(size_t(GetWindowTextW(handle_, buffer.data(), length + 1)));
    return WideToAnsi(buffer);
}

void TWinControl::FontChanged() {
    if (handle_) SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle()), TRUE);
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    TControl::SetBounds(left, top, width, height);
    if (handle_) SetWindowPos(handle_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinControl::SetVisible(bool value) {
    TControl::SetVisible(value);
    if (handle_ && !InState(csLoading)) ShowWindow(handle_, value ? SW_SHOW : SW_HIDE);
}

void TWinControl::SetEnabled(bool value) {
    TControl::SetEnabled(value);
    if (handle_) EnableWindow(handle_, value);
}

void TWinControl::SetFocus() { ::SetFocus(Handle()); }

bool TWinControl::Focused() const { return handle_ && GetFocus() == handle_; }

LRESULT CALLBACK VxWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    TWinControl* control = TWinControl::FromHandle(hwnd);
    if (!control && msg == WM_NCCREATE) {
        control = static_cast<TWinControl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        if (control) {
            control->handle_ = hwnd;
            control->defWndProc_ = DefWindowProcW;
            SetPropW(hwnd, kControlProp, control);
        }
    }
    if (!control) return DefWindowProcW(hwnd, msg, wParam, lParam);
    TMessage m{msg, wParam, lParam, 0};
    try {
        control->WindowProc(m);
    } catch (...) {
        HandleExceptionFromWindow();
    }
    if (msg == WM_NCDESTROY) {
        RemovePropW(hwnd, kControlProp);
        control->handle_ = nullptr;
    }
    return m.Result;
}

}  // namespace vx
