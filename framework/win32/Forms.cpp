#include "framework/win32/Forms.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/FormReader.h"
#include "framework/portable/ScopeGuard.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/Buttons.h"
#include "framework/win32/ComCtrls.h"
#include "framework/win32/DBCtrls.h"
#include "framework/win32/Dialogs.h"
#include "framework/win32/EntryGuard.h"
#include "framework/win32/ExtCtrls.h"
#include "framework/win32/Menus.h"
#include "framework/win32/StdCtrls.h"

#include <commctrl.h>

#include <algorithm>

namespace vx {

const TEnumInfo FormBorderStyleInfo{"TFormBorderStyle",
                                    {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"}};
const TEnumInfo BorderIconInfo{"TBorderIcon", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}};
const TEnumInfo PositionInfo{"TPosition",
                             {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter",
                              "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"}};
const TEnumInfo FormStyleInfo{"TFormStyle", {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"}};

// Set while a TApplicationScope owns the objects.
TApplication* Application = nullptr;
TScreen* Screen = nullptr;

bool ReadFormResource(TComponent* root, const String& name) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC info = FindResourceW(module, AnsiToWide(AnsiUpperCase(name)).c_str(), MAKEINTRESOURCEW(10) /* RCDATA */);
    if (!info) return false;
    HGLOBAL data = LoadResource(module, info);
    const void* bytes = data ? LockResource(data) : nullptr;
    if (!bytes) return false;
    ReadForm(root, static_cast<const char*>(bytes), SizeofResource(module, info));
    return true;
}

namespace {

// A window that can take the focus or the activation.
bool ShownAndEnabled(HWND window) { return IsWindowVisible(window) && IsWindowEnabled(window); }

}  // namespace

// ---- TCustomForm --------------------------------------------------------

const TClassInfo& TCustomForm::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TCustomForm>("TCustomForm", TWinControl::StaticClassInfo())
            .Enum("BorderStyle", FormBorderStyleInfo, &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle)
            .Set("BorderIcons", BorderIconInfo, &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons)
            .Enum("Position", PositionInfo, &TCustomForm::Position, &TCustomForm::SetPosition)
            .Enum("FormStyle", FormStyleInfo, &TCustomForm::FormStyle, &TCustomForm::SetFormStyle)
            .Property("ClientWidth", &TCustomForm::ClientWidth, &TCustomForm::SetClientWidth)
            .Property("ClientHeight", &TCustomForm::ClientHeight, &TCustomForm::SetClientHeight)
            .Property("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview)
            .Property("Menu", &TCustomForm::Menu, &TCustomForm::SetMenu)
            .Property("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl)
            .Event("OnCreate", &TCustomForm::OnCreate)
            .Event("OnShow", &TCustomForm::OnShow)
            .Event("OnHide", &TCustomForm::OnHide)
            .Event("OnDestroy", &TCustomForm::OnDestroy)
            .Event("OnActivate", &TCustomForm::OnActivate)
            .Event("OnDeactivate", &TCustomForm::OnDeactivate)
            .Event("OnClose", &TCustomForm::OnClose)
            .Build();
    return info;
}

const TClassInfo& TForm::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TForm>("TForm", TCustomForm::StaticClassInfo()).Build();
    return info;
}

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner) {
    // A form is hidden until its description says otherwise.
    TControl::SetVisible(false);
    Screen->forms_.push_back(this);
}

TCustomForm::~TCustomForm() {
    Destroying();
    for (auto* list : {&Screen->forms_, &Screen->activeOrder_})
        list->erase(std::remove(list->begin(), list->end(), this), list->end());
    if (OnDestroy) OnDestroy(this);
    // The components go while the window still stands, each with its own window.
    DestroyComponents();
}

void TCustomForm::InitializeForm() {
    ReadFormResource(this, FormResourceName());
    if (OnCreate) OnCreate(this);
    if (Visible()) Show();
}

void TCustomForm::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.Style = WS_CLIPCHILDREN | (Enabled() ? 0 : WS_DISABLED);
    switch (borderStyle_) {
    case bsNone: params.Style |= WS_POPUP; break;
    case bsSingle:
    case bsToolWindow: params.Style |= WS_CAPTION | WS_BORDER; break;
    case bsDialog: params.Style |= WS_POPUP | WS_CAPTION; params.ExStyle |= WS_EX_DLGMODALFRAME; break;
    case bsSizeable:
    case bsSizeToolWin: params.Style |= WS_CAPTION | WS_THICKFRAME; break;
    }
    if (borderStyle_ == bsToolWindow || borderStyle_ == bsSizeToolWin) params.ExStyle |= WS_EX_TOOLWINDOW;
    if (borderStyle_ != bsNone && (borderIcons_ & (1u << biSystemMenu))) {
        params.Style |= WS_SYSMENU;
        if (borderStyle_ != bsDialog) {
            if (borderIcons_ & (1u << biMinimize)) params.Style |= WS_MINIMIZEBOX;
            if (borderIcons_ & (1u << biMaximize)) params.Style |= WS_MAXIMIZEBOX;
        }
    }
    if (formStyle_ == fsStayOnTop) params.ExStyle |= WS_EX_TOPMOST;
    // A form given a client size is made at that size, so its controls are
    // first laid out there and the anchored ones stay where its description
    // put them rather than moving by the whole size when it is shown.
    if (clientWidth_ >= 0 || clientHeight_ >= 0) {
        RECT frame{0, 0, std::max(clientWidth_, 0), std::max(clientHeight_, 0)};
        AdjustWindowRectEx(&frame, params.Style, menu_ != nullptr, params.ExStyle);
        if (clientWidth_ >= 0) params.Width = frame.right - frame.left;
        if (clientHeight_ >= 0) params.Height = frame.bottom - frame.top;
    }
    // Forms belong to the hidden application window, as the framework has it.
    params.WndParent = Application->Handle();
}

void TCustomForm::InitializeWnd() {
    TWinControl::InitializeWnd();
    if (menu_) {
        ::SetMenu(HandleOrNull(), menu_->Handle());
        menu_->SetWindowHandle(HandleOrNull());
    }
}

void TCustomForm::SetMenu(TMainMenu* value) {
    if (menu_ == value) return;
    if (menu_) menu_->SetWindowHandle(nullptr);
    menu_ = value;
    if (value) value->FreeNotification(this);
    if (HandleAllocated()) {
        ::SetMenu(HandleOrNull(), value ? value->Handle() : nullptr);
        if (value) value->SetWindowHandle(HandleOrNull());
        ApplyClientSize();
    }
}

void TCustomForm::SetActiveControl(TWinControl* value) {
    activeControl_ = value;
    if (value && HandleAllocated() && Visible() && value->CanFocus()) value->SetFocus();
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation != TOperation::opRemove) return;
    if (component == menu_) menu_ = nullptr;
    if (component == activeControl_) activeControl_ = nullptr;
}

int TCustomForm::ClientWidth() const {
    if (HandleAllocated()) return ClientRect().right;
    return clientWidth_ >= 0 ? clientWidth_ : width_;
}

int TCustomForm::ClientHeight() const {
    if (HandleAllocated()) return ClientRect().bottom;
    return clientHeight_ >= 0 ? clientHeight_ : height_;
}

void TCustomForm::SetClientWidth(int value) {
    clientWidth_ = value;
    if (HandleAllocated()) ApplyClientSize();
}

void TCustomForm::SetClientHeight(int value) {
    clientHeight_ = value;
    if (HandleAllocated()) ApplyClientSize();
}

// Turns the wanted client size into the window size the frame needs.
void TCustomForm::SetBounds(int left, int top, int width, int height) {
    if (!InState(csLoading)) {
        if (width != width_) clientWidth_ = -1;
        if (height != height_) clientHeight_ = -1;
    }
    TWinControl::SetBounds(left, top, width, height);
}

void TCustomForm::ApplyClientSize() {
    if (clientWidth_ < 0 && clientHeight_ < 0) return;
    HWND h = Handle();
    RECT frame{0, 0, std::max(clientWidth_, 0), std::max(clientHeight_, 0)};
    AdjustWindowRectEx(&frame, DWORD(GetWindowLongPtrW(h, GWL_STYLE)), ::GetMenu(h) != nullptr,
                       DWORD(GetWindowLongPtrW(h, GWL_EXSTYLE)));
    int w = clientWidth_ >= 0 ? frame.right - frame.left : width_;
    int hgt = clientHeight_ >= 0 ? frame.bottom - frame.top : height_;
    // From now on the window size rules; a later Width or Height stands.
    clientWidth_ = clientHeight_ = -1;
    SetBounds(left_, top_, w, hgt);
}

void TCustomForm::CenterOnScreen() {
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    SetBounds(work.left + (work.right - work.left - width_) / 2, work.top + (work.bottom - work.top - height_) / 2,
              width_, height_);
}

void TCustomForm::Show() {
    SetVisible(true);
    BringToFront();
}

void TCustomForm::BringToFront() {
    if (HandleAllocated()) SetForegroundWindow(HandleOrNull());
}

void TCustomForm::SetVisible(bool value) {
    bool was = Visible();
    TControl::SetVisible(value);
    if (InState(csLoading)) return;
    if (value) {
        bool creating = !HandleAllocated();
        HWND h = Handle();
        if (creating) {
            ApplyClientSize();
            if (position_ == poScreenCenter || position_ == poDesktopCenter || position_ == poMainFormCenter)
                CenterOnScreen();
        }
        ShowWindow(h, SW_SHOW);
        if (activeControl_ && activeControl_->CanFocus()) activeControl_->SetFocus();
    } else if (HandleAllocated()) {
        // Windows would hand the activation to the hidden application window,
        // where every keystroke is lost; the form the user came from gets it.
        const bool active = GetActiveWindow() == HandleOrNull();
        ShowWindow(HandleOrNull(), SW_HIDE);
        savedFocus_ = nullptr;  // shown again, it starts at its first control
        if (active) Application->ActivateForm(this);
        if (was && OnHide) OnHide(this);
    }
}

void TCustomForm::FocusLater(TWinControl* control) {
    if (HandleAllocated() && control) PostMessageW(HandleOrNull(), CM_FOCUSCONTROL, 0, LPARAM(control->Handle()));
}

void TCustomForm::Close() {
    if (modal_) {
        modalResult_ = mrCancel;
        return;
    }
    TCloseAction action = Application->MainForm() == this ? caFree : caHide;
    if (OnClose) OnClose(this, action);
    if (action == caNone) return;
    if (Application->MainForm() == this) {
        Application->Terminate();
    } else if (action == caHide) {
        Hide();
    } else if (action == caMinimize) {
        ShowWindow(Handle(), SW_MINIMIZE);
    } else {
        Hide();
        Release();
    }
}

void TCustomForm::Release() {
    if (HandleAllocated()) PostMessageW(HandleOrNull(), CM_RELEASE, 0, 0);
    else delete this;
}

TModalResult TCustomForm::ShowModal() {
    if (Visible() || modal_) throw EComponentError("Cannot make a visible window modal");
    // The other windows of the program wait while this one is open.
    std::vector<HWND> disabled;
    for (TCustomForm* form : Screen->forms_)
        if (form != this && form->HandleAllocated() && IsWindowEnabled(form->HandleOrNull())) {
            EnableWindow(form->HandleOrNull(), FALSE);
            disabled.push_back(form->HandleOrNull());
        }
    modal_ = true;
    modalResult_ = mrNone;
    {
        const auto restore = ScopeExit([&] {
            modal_ = false;
            for (HWND h : disabled)
                if (IsWindow(h)) EnableWindow(h, TRUE);
            Hide();
        });
        Show();
        while (modalResult_ == mrNone && !Application->Terminated()) {
            Application->HandleMessage();
            if (modalResult_ != mrNone) {
                // OnClose may keep the form open; only then does it end.
                TCloseAction action = caHide;
                if (OnClose) OnClose(this, action);
                if (action == caNone) modalResult_ = mrNone;
            }
        }
    }
    return modalResult_;
}

void TCustomForm::ClickButton(bool defaultButton) {
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* button = dynamic_cast<TButton*>(Components(i));
        if (button && (defaultButton ? button->Default() : button->Cancel()) && button->CanFocus()) {
            button->Click();
            return;
        }
    }
}

void TCustomForm::MenuCommand(TMessage& m) {
    if (TMenuItem* item = TMenuItem::FindByCommand(LOWORD(m.WParam))) item->Click();
}

void TCustomForm::Activation(TMessage& m) {
    if (LOWORD(m.WParam) != WA_INACTIVE) {
        auto& order = Screen->activeOrder_;
        order.erase(std::remove(order.begin(), order.end(), this), order.end());
        order.insert(order.begin(), this);
        if (!HIWORD(m.WParam)) RestoreFocus();  // not while minimized
        if (OnActivate) OnActivate(this);
    } else {
        RememberFocus();
        if (OnDeactivate) OnDeactivate(this);
    }
}

// Windows sends the deactivation before the focus moves, so the focus is
// still on the form's control here.
void TCustomForm::RememberFocus() {
    HWND focus = GetFocus();
    if (focus && IsChild(HandleOrNull(), focus)) savedFocus_ = focus;
}

// An activated form puts the focus back where the user left it, else on its
// active control, else on its first tab stop: never on the form itself, where
// keystrokes would go nowhere.
void TCustomForm::RestoreFocus() {
    HWND self = HandleOrNull();
    HWND focus = GetFocus();
    if (focus && IsChild(self, focus)) return;
    if (savedFocus_ && IsChild(self, savedFocus_) && ShownAndEnabled(savedFocus_)) {
        ::SetFocus(savedFocus_);
    } else if (activeControl_ && activeControl_->CanFocus()) {
        activeControl_->SetFocus();
    } else if (TWinControl* first = FirstTabStop()) {
        first->SetFocus();
    }
}

void TCustomForm::WndProc(TMessage& m) {
    switch (m.Msg) {
    case WM_CLOSE:
        Close();
        return;
    case CM_RELEASE:
        delete this;
        return;
    case WM_SHOWWINDOW:
        if (m.WParam && !shown_) {
            shown_ = true;
            if (OnShow) OnShow(this);
        }
        break;
    case WM_ACTIVATE:
        // The default handling puts the focus on the form; then it goes on
        // to the control that should have it.
        TWinControl::WndProc(m);
        Activation(m);
        return;
    case CM_FOCUSCONTROL: {
        HWND control = reinterpret_cast<HWND>(m.LParam);
        if (IsChild(HandleOrNull(), control) && ShownAndEnabled(control))
            ::SetFocus(control);
        return;
    }
    case WM_COMMAND:
        // Enter and Esc arrive from the dialog manager as IDOK and IDCANCEL.
        if (LOWORD(m.WParam) == IDOK && m.LParam == 0) return ClickButton(true);
        if (LOWORD(m.WParam) == IDCANCEL && m.LParam == 0) return ClickButton(false);
        if (m.LParam == 0 && HIWORD(m.WParam) == 0) {  // a menu item
            MenuCommand(m);
            return;
        }
        break;
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
        if (TMenu::HandleOwnerDraw(m.Msg, m.LParam)) {
            m.Result = TRUE;
            return;
        }
        break;
    case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(HandleOrNull(), &r);
        const TGdiBrush brush(CreateSolidBrush(ColorToRGB(Color())));
        FillRect(reinterpret_cast<HDC>(m.WParam), &r, brush);
        m.Result = 1;
        return;
    }
    }
    TWinControl::WndProc(m);
}

// ---- TScreen ------------------------------------------------------------

const TClassInfo& TScreen::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TScreen>("TScreen", TComponent::StaticClassInfo())
                                       .Object("HintFont", &TScreen::HintFont)
                                       .Object("MenuFont", &TScreen::MenuFont)
                                       .Object("IconFont", &TScreen::IconFont)
                                       .Build();
    return info;
}

TScreen::TScreen(TComponent* owner) : TComponent(owner) {
    NONCLIENTMETRICSW metrics{sizeof metrics};
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        hintFont_->SetHandle(TGdiFont(CreateFontIndirectW(&metrics.lfStatusFont)));
        menuFont_->SetHandle(TGdiFont(CreateFontIndirectW(&metrics.lfMenuFont)));
    }
    LOGFONTW icon{};
    if (SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof icon, &icon, 0))
        iconFont_->SetHandle(TGdiFont(CreateFontIndirectW(&icon)));
}

TScreen::~TScreen() = default;

TCustomForm* TScreen::FormToActivate(const TCustomForm* leaving) const {
    const auto usable = [leaving](TCustomForm* form) {
        return form && form != leaving && form->HandleAllocated() && ShownAndEnabled(form->HandleOrNull());
    };
    for (TCustomForm* form : activeOrder_)
        if (usable(form)) return form;
    return usable(Application->MainForm()) ? Application->MainForm() : nullptr;
}

TCustomForm* TScreen::ActiveForm() const {
    HWND active = GetActiveWindow();
    for (TCustomForm* form : forms_)
        if (form->HandleAllocated() && form->HandleOrNull() == active) return form;
    return nullptr;
}

void TScreen::SetCursor(TCursor value) {
    cursor_ = value;
    ::SetCursor(CursorHandle(value == crDefault ? crArrow : value));
}

// ---- TApplication -------------------------------------------------------

const TClassInfo& TApplication::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TApplication>("TApplication", TComponent::StaticClassInfo())
                                       .Property("Title", &TApplication::Title, &TApplication::SetTitle)
                                       .Build();
    return info;
}

TApplication::TApplication(TComponent* owner) : TComponent(owner) {}

// The forms go first, each with its own window: the hidden window owns
// theirs and would otherwise take them down under the forms.
TApplication::~TApplication() {
    Finalize();
    if (handle_) DestroyWindow(handle_);
}

namespace {

// The hidden application window owns every form: destroying it would take
// them all down and leave the program running without a window, so closing
// it (Alt+F4 while it has the focus, the end of the Windows session) closes
// the main form instead, which ends the program the normal way.
bool ApplicationMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (msg) {
    case WM_CLOSE:
        if (TCustomForm* main = Application->MainForm()) main->Close();
        return true;
    case WM_ENDSESSION:
        if (wParam)
            if (TCustomForm* main = Application->MainForm()) main->Close();
        return true;
    case WM_ACTIVATE:
        // Windows activates this window when an active form goes; the
        // activation is handed on once the change is over.
        if (LOWORD(wParam) != WA_INACTIVE) PostMessageW(hwnd, CM_ACTIVATEFORM, 0, 0);
        return false;
    case CM_ACTIVATEFORM:
        if (GetActiveWindow() == hwnd) Application->ActivateForm();
        return true;
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
        // Pop-up menus belong to this window: their owner-drawn items are drawn here.
        result = TRUE;
        return TMenu::HandleOwnerDraw(msg, lParam);
    }
    return false;
}

LRESULT CALLBACK ApplicationWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // A close that failed is still no close of the hidden window.
    const bool failedIsHandled = msg == WM_CLOSE || msg == WM_ENDSESSION;
    LRESULT result = 0;
    if (GuardedCall(failedIsHandled, [&] { return ApplicationMessage(hwnd, msg, wParam, lParam, result); }))
        return result;
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace

String TApplication::ExeName() const {
    wchar_t name[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, name, MAX_PATH);
    return WideToAnsi(std::wstring_view(name, length));
}

void TApplication::Initialize() {
    if (handle_) return;
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    RegisterGraphicsIdents();
    RegisterGraphicsClasses();
    RegisterStandardControls();
    RegisterMenuClasses();
    RegisterExtControls();
    RegisterButtonControls();
    RegisterComControls();
    RegisterCursorIdents();
    RegisterDataControls();
    WNDCLASSEXW wc{sizeof wc};
    wc.lpfnWndProc = ApplicationWindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"VxApplication";
    wc.hIcon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
    RegisterClassExW(&wc);
    handle_ = CreateWindowExW(0, wc.lpszClassName, AnsiToWide(title_).c_str(),
                              WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0,
                              nullptr, nullptr, wc.hInstance, nullptr);
}

void TApplication::SetTitle(const String& value) {
    title_ = value;
    if (handle_) SetWindowTextW(handle_, AnsiToWide(value).c_str());
}

// Menu shortcuts of the form the key is meant for, then the dialog keys
// (Tab, Enter for the default button, Esc for the cancel button).
bool TApplication::IsKeyMessage(MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN && msg.message != WM_CHAR &&
        msg.message != WM_SYSCHAR && msg.message != WM_KEYUP)
        return false;
    HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    auto* form = dynamic_cast<TCustomForm*>(TWinControl::FromHandle(root));
    if (!form) return false;
    if ((msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) && form->Menu()) {
        if (form->Menu()->IsShortCut(WORD(msg.wParam), KeyboardShiftState())) return true;
    }
    // With KeyPreview the form sees a key before its controls and the dialog
    // keys; clearing the key keeps it from them.
    if (msg.message == WM_KEYDOWN && form->KeyPreview() && form->OnKeyDown && form->Enabled()) {
        WORD key = WORD(msg.wParam);
        form->OnKeyDown(form, key, KeyboardShiftState());
        if (key == 0) return true;
    }
    return IsDialogMessageW(root, &msg) != FALSE;
}

bool TApplication::ProcessMessage(MSG& msg) {
    if (msg.message == WM_QUIT) {
        terminated_ = true;
        return false;
    }
    if (!IsKeyMessage(msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return true;
}

void TApplication::HandleMessage() {
    MSG msg;
    if (GetMessageW(&msg, nullptr, 0, 0) <= 0) {
        terminated_ = true;
        return;
    }
    try {
        ProcessMessage(msg);
    } catch (...) {
        HandleException(this);
    }
}

void TApplication::Run() {
    while (!terminated_) HandleMessage();
}

void TApplication::ProcessMessages() {
    MSG msg;
    while (!terminated_ && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        try {
            ProcessMessage(msg);
        } catch (...) {
            HandleException(this);
        }
    }
}

void TApplication::ActivateForm(const TCustomForm* leaving) {
    if (TCustomForm* form = Screen->FormToActivate(leaving)) SetForegroundWindow(form->HandleOrNull());
}

void TApplication::Terminate() {
    terminated_ = true;
    PostQuitMessage(0);
}

void TApplication::Finalize() {
    DestroyComponents();
    mainForm_ = nullptr;
}

void TApplication::HandleException(TObject* sender) {
    String message = "Unknown error";
    try {
        throw;
    } catch (const std::exception& e) {
        if (OnException) {
            OnException(sender, e);
            return;
        }
        message = e.what();
    } catch (...) {
    }
    ShowMessageBox(message, MB_OK | MB_ICONSTOP);
}

}  // namespace vx
