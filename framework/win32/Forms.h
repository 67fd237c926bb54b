// Forms and the application object.
//
//   TCustomForm / TForm  a top-level window read from its form description
//                        (an RCDATA resource named after its class)
//   TApplication         hidden application window, message loop, default
//                        exception handler
//   CreateForm<F>        makes a form the way the framework does: construct,
//                        read the description, OnCreate, show when visible
#pragma once

#include "framework/portable/ScopeGuard.h"
#include "framework/win32/Controls.h"

#include <vector>

namespace vx {

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = unsigned;
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
                 poMainFormCenter, poOwnerFormCenter };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = IDOK, mrCancel = IDCANCEL, mrAbort = IDABORT, mrRetry = IDRETRY,
                       mrIgnore = IDIGNORE, mrYes = IDYES, mrNo = IDNO;
class TMainMenu;
class TButton;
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

    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle value) { formStyle_ = value; }
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* value);
    TWinControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(TWinControl* value);

    void Show();
    void Hide() { SetVisible(false); }
    // Gives control the focus once the message loop comes round, for
    // handlers that run while the focus is moving (OnExit).
    void FocusLater(TWinControl* control);
    // Runs OnClose and does what it decides (hide, free, minimize, nothing);
    // closing the main form ends the program, closing a modal form ends it
    // with mrCancel.
    void Close();
    // Frees the form once the messages in the queue are handled.
    void Release();
    void SetVisible(bool value) override;
    void BringToFront();
    void CenterOnScreen();
    // A width or height set after reading wins over the description's client size.
    void SetBounds(int left, int top, int width, int height) override;

    // Shows the form, disables the other windows until ModalResult is set.
    TModalResult ShowModal();
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult value) { modalResult_ = value; }
    bool Modal() const { return modal_; }

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;
    virtual String FormResourceName() const { return ClassName(); }

    void Notification(TComponent* component, TOperation operation) override;
    void InitializeWnd() override;

private:
    void ApplyClientSize();
    void ClickButton(bool defaultButton);
    void MenuCommand(TMessage& m);
    void Activation(TMessage& m);
    void RememberFocus();
    void RestoreFocus();

    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = (1u << biSystemMenu) | (1u << biMinimize) | (1u << biMaximize);
    TPosition position_ = poDesigned;
    int clientWidth_ = -1, clientHeight_ = -1;  // -1: not set, Width/Height rule
    bool keyPreview_ = false;
    bool shown_ = false;
    bool modal_ = false;
    TFormStyle formStyle_ = fsNormal;
    TModalResult modalResult_ = mrNone;
    TMainMenu* menu_ = nullptr;
    TWinControl* activeControl_ = nullptr;
    // The control that had the focus when the form was last deactivated; a
    // window handle, so a control freed since is simply not found.
    HWND savedFocus_ = nullptr;
};

class TForm : public TCustomForm {
    VX_CLASS(TForm, TCustomForm)
    explicit TForm(TComponent* owner) : TCustomForm(owner) {}
};

// Constructs form F with args, then reads and shows it.
template <class F, class... A>
F* CreateForm(A&&... args) {
    auto form = std::make_unique<F>(std::forward<A>(args)...);
    form->InitializeForm();
    return form.release();  // its owner's from here on
}

extern const TEnumInfo FormBorderStyleInfo, BorderIconInfo, PositionInfo, FormStyleInfo;

// The screen: the forms that exist, the cursor shown everywhere, and the
// fonts of hints, menus and icon titles.
class TScreen : public TComponent {
    VX_CLASS(TScreen, TComponent)

    explicit TScreen(TComponent* owner);
    ~TScreen() override;

    int FormCount() const { return int(forms_.size()); }
    TCustomForm* Forms(int index) const { return forms_.at(size_t(index)); }
    TCustomForm* ActiveForm() const;
    int Width() const { return GetSystemMetrics(SM_CXSCREEN); }
    int Height() const { return GetSystemMetrics(SM_CYSCREEN); }

    // crDefault lets every control show its own cursor again.
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor value);

    TFont* HintFont() const { return hintFont_.get(); }
    TFont* MenuFont() const { return menuFont_.get(); }
    TFont* IconFont() const { return iconFont_.get(); }

    // The form that should have the activation when the one given goes (or
    // when the hidden application window has it): the most recently active
    // form that is visible and enabled, else the main form; nullptr when none.
    TCustomForm* FormToActivate(const TCustomForm* leaving = nullptr) const;

private:
    friend class TCustomForm;
    std::vector<TCustomForm*> forms_;
    std::vector<TCustomForm*> activeOrder_;  // most recently active first
    TCursor cursor_ = crDefault;
    std::unique_ptr<TFont> hintFont_ = std::make_unique<TFont>();
    std::unique_ptr<TFont> menuFont_ = std::make_unique<TFont>();
    std::unique_ptr<TFont> iconFont_ = std::make_unique<TFont>();
};

// The screen and the application of the TApplicationScope that lives now.
extern TScreen* Screen;

class TApplication : public TComponent {
    VX_CLASS(TApplication, TComponent)

    explicit TApplication(TComponent* owner);
    // Frees the forms, then the hidden window.
    ~TApplication() override;

    // Registers the framework's classes and makes the hidden window.
    void Initialize();
    HWND Handle() const { return handle_; }
    TCustomForm* MainForm() const { return mainForm_; }
    const String& Title() const { return title_; }
    // Help of the application as a whole; the program leaves it empty.
    const String& HelpFile() const { return helpFile_; }
    void SetHelpFile(const String& value) { helpFile_ = value; }
    // The program's full file name.
    String ExeName() const;
    void SetTitle(const String& value);

    // Runs the message loop until the main form closes or Terminate.
    void Run();
    void ProcessMessages();
    // Waits for and handles one message.
    void HandleMessage();
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Activates the form that should have the activation (FormToActivate).
    void ActivateForm(const TCustomForm* leaving = nullptr);
    // Frees every form; the program's main block calls it after Run.
    void Finalize();

    // Shows the message of the exception in flight in a message box, then
    // the program goes on.
    void HandleException(TObject* sender);
    std::function<void(TObject* Sender, const std::exception& E)> OnException;

    // Makes a form owned by the application; the first one made is the
    // main form from the moment it exists (its creation handlers may close it).
    template <class F>
    void CreateForm(F*& reference) {
        auto form = std::make_unique<F>(this);
        reference = form.get();
        if (!mainForm_) mainForm_ = form.get();
        {
            const auto forget = ScopeFail([&] {
                if (mainForm_ == form.get()) mainForm_ = nullptr;
                reference = nullptr;
            });
            form->InitializeForm();
        }
        form.release();  // owned by this application from here on
    }

private:
    bool ProcessMessage(MSG& msg);
    bool IsKeyMessage(MSG& msg);
    HWND handle_ = nullptr;
    TCustomForm* mainForm_ = nullptr;
    String title_;
    bool terminated_ = false;
    String helpFile_;
};

extern TApplication* Application;  // see Screen

// Reads the form description stored as resource name into root; false when
// the program has no such resource.
bool ReadFormResource(TComponent* root, const String& name);

}  // namespace vx
