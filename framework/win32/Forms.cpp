#include "framework/win32/Forms.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/FormReader.h"
#include "framework/portable/TypeInfo.h"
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

TApplication* Application = new TApplication(nullptr);  // lives as long as the process

void HandleExceptionFromWindow() { Application->HandleException(nullptr); }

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

// ---- TCustomForm --------------------------------------------------------

const TClassInfo& TCustomForm::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TCustomForm>("TCustomForm", TWinControl::StaticClassInfo())
            .Enum("BorderStyle", FormBorderStyleInfo, &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle)
            .Set("BorderIcons", BorderIconInfo, &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons)
            .Enum("Position", PositionInfo, &TCustomForm::Position, &TCustomForm::SetPosition)
            .Property("ClientWidth", &TCustomForm::ClientWidth, &TCustomForm::SetClientWidth)
            .Property("ClientHeight", &TCustomForm::ClientHeight, &TCustomForm::SetClientHeight)
            .Property("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview)
            .Event("OnCreate", &TCustomForm::OnCreate)
            .Event("OnShow", &TCustomForm::OnShow)
            .Event("OnDestroy", &TCustomForm::OnDestroy)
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
}

TCustomForm::~TCustomForm() {
    Destroying();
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
    // Forms belong to the hidden application window, as the framework has it.
    params.WndParent = Application->Handle();
}

int TCustomForm::ClientWidth() const {
    if (HandleAllocated()) {
        RECT r;
        GetClientRect(const_cast<TCustomForm*>(this)->Handle(), &r);
        return r.right;
    }
    return clientWidth_ >= 0 ? clientWidth_ : width_;
}

int TCustomForm::ClientHeight() const {
    if (HandleAllocated()) {
        RECT r;
        GetClientRect(const_cast<TCustomForm*>(this)->Handle(), &r);
        return r.bottom;
    }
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
void TCustomForm::ApplyClientSize() {
    HWND h = Handle();
    RECT frame{0, 0, std::max(clientWidth_, 0), std::max(clientHeight_, 0)};
    AdjustWindowRectEx(&frame, DWORD(GetWindowLongPtrW(h, GWL_STYLE)), GetMenu(h) != nullptr,
                       DWORD(GetWindowLongPtrW(h, GWL_EXSTYLE)));
    int w = clientWidth_ >= 0 ? frame.right - frame.left : width_;
    int hgt = clientHeight_ >= 0 ? frame.bottom - frame.top : height_;
    TControl::SetBounds(left_, top_, w, hgt);
    SetWindowPos(h, nullptr, 0, 0, w, hgt, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TCustomForm::CenterOnScreen() {
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    SetBounds(work.left + (work.right - work.left - width_) / 2, work.top + (work.bottom - work.top - height_) / 2,
              width_, height_);
}

void TCustomForm::Show() {
    SetVisible(true);
    SetForegroundWindow(Handle());
}

void TCustomForm::SetVisible(bool value) {
    TControl::SetVisible(value);
    if (InState(csLoading)) return;
    if (value) {
        bool creating = !HandleAllocated();
        HWND h = Handle();
        if (creating) {
            ApplyClientSize();
            if (position_ == poScreenCenter || position_ == poDesktopCenter) CenterOnScreen();
        }
        ShowWindow(h, SW_SHOW);
    } else if (HandleAllocated()) {
        ShowWindow(Handle(), SW_HIDE);
    }
}

void TCustomForm::Close() {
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
        PostMessageW(Application->Handle(), WM_APP + 1, 0, reinterpret_cast<LPARAM>(this));  // freed from the loop
    }
}

void TCustomForm::WndProc(TMessage& m) {
    switch (m.Msg) {
    case WM_CLOSE:
        Close();
        return;
    case WM_SHOWWINDOW:
        if (m.WParam && !shown_) {
            shown_ = true;
            if (OnShow) OnShow(this);
        }
        break;
    case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(Handle(), &r);
        HBRUSH brush = CreateSolidBrush(ColorToRGB(Color()));
        FillRect(reinterpret_cast<HDC>(m.WParam), &r, brush);
        DeleteObject(brush);
        m.Result = 1;
        return;
    }
    }
    TWinControl::WndProc(m);
}

// ---- TApplication -------------------------------------------------------

const TClassInfo& TApplication::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TApplication>("TApplication", TComponent::StaticClassInfo())
                                       .Property("Title", &TApplication::Title, &TApplication::SetTitle)
                                       .Build();
    return info;
}

TApplication::TApplication(TComponent* owner) : TComponent(owner) {}

namespace {
LRESULT CALLBACK ApplicationWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_APP + 1) {  // a form closed with caFree
        delete reinterpret_cast<TCustomForm*>(lParam);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}
}  // namespace

void TApplication::Initialize() {
    if (handle_) return;
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    RegisterGraphicsIdents();
    RegisterStandardControls();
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

void TApplication::Run() {
    MSG msg;
    while (!terminated_ && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    terminated_ = true;
}

void TApplication::ProcessMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            terminated_ = true;
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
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
    MessageBoxW(handle_, AnsiToWide(message).c_str(), AnsiToWide(title_).c_str(), MB_OK | MB_ICONSTOP);
}

}  // namespace vx
