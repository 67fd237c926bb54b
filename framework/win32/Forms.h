// Forms and the application object.
//
//   TCustomForm / TForm  a top-level window read from its form description
//                        (an RCDATA resource named after its class)
//   TApplication         hidden application window, message loop, default
//                        exception handler
//   CreateForm<F>        makes a form the way the framework does: construct,
//                        read the description, OnCreate, show when visible
#pragma once

#include "framework/win32/Controls.h"

namespace vx {

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = unsigned;
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
                 poMainFormCenter, poOwnerFormCenter };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

class TCustomForm : public TWinControl {
    VX_CLASS(TCustomForm, TWinControl)

    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;

    // Reads the form description, runs OnCreate and shows a visible form.
    // CreateForm calls it right after construction.
    void InitializeForm();

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle value) { borderStyle_ = value; }
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons value) { borderIcons_ = value; }
    TPosition Position() const { return position_; }
    void SetPosition(TPosition value) { position_ = value; }
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int value);
    void SetClientHeight(int value);
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool value) { keyPreview_ = value; }

    void Show();
    void Hide() { SetVisible(false); }
    void Close();
    void SetVisible(bool value) override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnDestroy;
    TCloseEvent OnClose;

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;
    virtual String FormResourceName() const { return ClassName(); }

private:
    void ApplyClientSize();
    void CenterOnScreen();

    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = (1u << biSystemMenu) | (1u << biMinimize) | (1u << biMaximize);
    TPosition position_ = poDesigned;
    int clientWidth_ = -1, clientHeight_ = -1;  // -1: not set, Width/Height rule
    bool keyPreview_ = false;
    bool shown_ = false;
};

class TForm : public TCustomForm {
    VX_CLASS(TForm, TCustomForm)
    explicit TForm(TComponent* owner) : TCustomForm(owner) {}
};

// Constructs form F with args, then reads and shows it.
template <class F, class... A>
F* CreateForm(A&&... args) {
    F* form = new F(std::forward<A>(args)...);
    try {
        form->InitializeForm();
    } catch (...) {
        delete form;
        throw;
    }
    return form;
}

extern const TEnumInfo FormBorderStyleInfo, BorderIconInfo, PositionInfo;

class TApplication : public TComponent {
    VX_CLASS(TApplication, TComponent)

    explicit TApplication(TComponent* owner);

    // Registers the framework's classes and makes the hidden window.
    void Initialize();
    HWND Handle() const { return handle_; }
    TCustomForm* MainForm() const { return mainForm_; }
    const String& Title() const { return title_; }
    void SetTitle(const String& value);

    // Runs the message loop until the main form closes or Terminate.
    void Run();
    void ProcessMessages();
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Frees every form; the program's main block calls it after Run.
    void Finalize();

    // Shows the message of the exception in flight in a message box, then
    // the program goes on.
    void HandleException(TObject* sender);
    std::function<void(TObject* Sender, const std::exception& E)> OnException;

    template <class F>
    void CreateForm(F*& reference) {
        reference = vx::CreateForm<F>(this);
        if (!mainForm_) mainForm_ = reference;
    }

private:
    HWND handle_ = nullptr;
    TCustomForm* mainForm_ = nullptr;
    String title_;
    bool terminated_ = false;
};

extern TApplication* Application;

// Reads the form description stored as resource name into root; false when
// the program has no such resource.
bool ReadFormResource(TComponent* root, const String& name);

}  // namespace vx
