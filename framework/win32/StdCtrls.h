// Standard controls over the system's window classes.
//
//   TLabel        static text ("STATIC"): alignment, accelerator prefix, word wrap
//   TCustomEdit   single-line edit ("EDIT"): password character, length limit, OnChange
//   TEdit         the published edit
//   TMemo         multi-line edit with its lines as TStrings and scroll bars
//   TButton       push button ("BUTTON"): default, cancel, modal result
#pragma once

#include "framework/portable/StringList.h"
#include "framework/win32/Controls.h"

namespace vx {

class TCustomForm;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
extern const TEnumInfo AlignmentInfo, ScrollStyleInfo;

// The form a control stands on, or nullptr.
TCustomForm* GetParentForm(const TControl* control);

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
    // Fits the size to the caption (on by default, as the framework has it).
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;
    void Loaded() override;
    void InitializeWnd() override;

private:
    void Restyle();
    void AdjustSize();
    TAlignment alignment_ = taLeftJustify;
    bool showAccelChar_ = true;
    bool wordWrap_ = false;
    bool transparent_ = false;
    bool autoSize_ = true;
};

class TCustomEdit : public TWinControl {
    VX_CLASS(TCustomEdit, TWinControl)

    explicit TCustomEdit(TComponent* owner);

    String Text() const { return GetText(); }
    void SetTextValue(const String& value) { SetText(value); }
    char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char value);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);
    bool Modified() const;
    void SetModified(bool value);
    void SelectAll();
    void Clear() { SetText(String()); }

    TNotifyEvent OnChange;

protected:
    void CreateParams(TCreateParams& params) override;
    void InitializeWnd() override;
    void WndProc(TMessage& message) override;
    virtual void Change();

private:
    char passwordChar_ = '\0';
    int maxLength_ = 0;
    bool readOnly_ = false;
};

class TEdit : public TCustomEdit {
    VX_CLASS(TEdit, TCustomEdit)
    explicit TEdit(TComponent* owner) : TCustomEdit(owner) {}
};

class TMemo : public TCustomEdit {
    VX_CLASS(TMemo, TCustomEdit)

    explicit TMemo(TComponent* owner);
    ~TMemo() override;

    TStrings* Lines() const { return lines_.get(); }
    void SetLines(TStrings* value) { lines_->Assign(value); }
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);
    // Whether Tab types a tab character; otherwise it moves to the next control.
    bool WantTabs() const { return wantTabs_; }
    void SetWantTabs(bool value) { wantTabs_ = value; }

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;

private:
    std::unique_ptr<TStrings> lines_;
    bool wantTabs_ = false;
    TScrollStyle scrollBars_ = ssNone;
    bool wordWrap_ = true;
};

class TButton : public TWinControl {
    VX_CLASS(TButton, TWinControl)

    explicit TButton(TComponent* owner);

    // Enter clicks the default button of the form, Esc its cancel button.
    bool Default() const { return default_; }
    void SetDefault(bool value);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }
    // Set on the form when the button is clicked, which ends a modal form.
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int value) { modalResult_ = value; }

    void Click() override;

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;

private:
    bool default_ = false;
    bool cancel_ = false;
    int modalResult_ = 0;
};

// Makes the standard controls known to the form reader by class name.
void RegisterStandardControls();

}  // namespace vx
