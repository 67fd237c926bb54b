// Controls bound to a field of a dataset through a data source.
//
//   TFieldEditBinding  what an editor does for its field (the grid's cell editor too)
//   TDataBoundEdit     an edit or a memo bound to a field through that binding
//   TDBEdit            one-line editor of a field
//   TDBMemo            multi-line editor of a (memo) field
//   TDBNavigator       a row of buttons that moves through, inserts, deletes,
//                      edits, posts and cancels records
#pragma once

#include "framework/portable/DataSet.h"
#include "framework/win32/Buttons.h"
#include "framework/win32/ExtCtrls.h"
#include "framework/win32/StdCtrls.h"

#include <array>

namespace vx {

// What the data-bound editors share: the field link and the rule that the
// dataset enters edit mode before a key changes the text.
class TFieldEditBinding {
public:
    TFieldEditBinding(TCustomEdit* edit, TComponent* owner);
    TFieldDataLink& Link() { return link_; }
    TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource* value);
    String DataField() const { return link_.FieldName(); }
    void SetDataField(const String& value) { link_.SetFieldName(value); }
    TField* Field() const { return link_.Field(); }
    // Handles what concerns the binding; true when the message is consumed.
    bool Message(TMessage& m);
    // Adds to the editor's WM_GETDLGCODE answer: Esc belongs to the editor
    // while there is an edit to undo, not to the form's cancel button.
    void AdjustDialogCode(TMessage& m) const;
    // Whether the text is being set from the field (no edit, no modification).
    bool Showing() const { return showing_; }

    // Limits the text to the field's size (string fields), as a new window needs it again.
    void ApplyLengthLimit();

private:
    void ShowField();
    bool BeginEdit();
    TCustomEdit* edit_;
    TComponent* owner_;
    TFieldDataLink link_;
    bool showing_ = false;
};

// Base (TCustomEdit or a descendant) bound to a field: typing puts the
// dataset into edit mode first, Esc undoes the typing (then the record's
// edit), and the text is limited to the field's size.
template <class Base>
class TDataBoundEdit : public Base {
public:
    explicit TDataBoundEdit(TComponent* owner) : Base(owner), binding_(this, this) {}
    ~TDataBoundEdit() override { binding_.SetDataSource(nullptr); }

    TDataSource* DataSource() const { return binding_.DataSource(); }
    void SetDataSource(TDataSource* value) { binding_.SetDataSource(value); }
    String DataField() const { return binding_.DataField(); }
    void SetDataField(const String& value) { binding_.SetDataField(value); }
    TField* Field() const { return binding_.Field(); }

protected:
    void WndProc(TMessage& m) override {
        if (binding_.Message(m)) return;
        Base::WndProc(m);
        if (m.Msg == WM_GETDLGCODE) binding_.AdjustDialogCode(m);
    }
    void Notification(TComponent* component, TOperation operation) override {
        Base::Notification(component, operation);
        if (operation == TOperation::opRemove && component == DataSource()) binding_.SetDataSource(nullptr);
    }
    void InitializeWnd() override {
        Base::InitializeWnd();
        binding_.ApplyLengthLimit();
    }

private:
    TFieldEditBinding binding_;
};

class TDBEdit : public TDataBoundEdit<TCustomEdit> {
    VX_CLASS(TDBEdit, TDataBoundEdit<TCustomEdit>)
    using TDataBoundEdit::TDataBoundEdit;
};

class TDBMemo : public TDataBoundEdit<TMemo> {
    VX_CLASS(TDBMemo, TDataBoundEdit<TMemo>)
    using TDataBoundEdit::TDataBoundEdit;
};

enum TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };
using TButtonSet = unsigned;  // bit i is TNavigateBtn i
extern const TEnumInfo NavigateBtnInfo;

class TDBNavigator : public TPanel {
    VX_CLASS(TDBNavigator, TPanel)

    explicit TDBNavigator(TComponent* owner);
    ~TDBNavigator() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* value);
    TButtonSet VisibleButtons() const { return visibleButtons_; }
    void SetVisibleButtons(TButtonSet value);
    bool Flat() const { return flat_; }
    void SetFlat(bool value);
    // One hint per button, in button order; an empty line keeps the default.
    TStrings* Hints() const { return hints_.get(); }
    void SetHints(TStrings* value) { hints_->Assign(value); }
    // Ask before deleting (the framework's own question).
    bool ConfirmDelete() const { return confirmDelete_; }
    void SetConfirmDelete(bool value) { confirmDelete_ = value; }

    // Does what the button does, as a click on it would.
    void BtnClick(TNavigateBtn button);
    TSpeedButton* Button(TNavigateBtn button) const { return buttons_[button]; }
    void SetBounds(int left, int top, int width, int height) override;

    std::function<void(TObject* Sender, TNavigateBtn Button)> OnClick;

protected:
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;
    void PaintOverControls(HDC dc) override;

private:
    class Link;
    void Layout();
    // The keyboard: Left and Right choose a button, Space presses it.
    bool KeyDown(WORD key);
    void MoveFocusedButton(int step);
    void UpdateButtons();
    void ApplyHints();
    std::unique_ptr<Link> link_;
    std::array<TSpeedButton*, 10> buttons_{};
    std::unique_ptr<TStringList> hints_;
    TButtonSet visibleButtons_ = 0x3FF;
    int focusedButton_ = 0;
    bool flat_ = false;
    bool confirmDelete_ = true;
};

// The framework's own question before a record is deleted ("Delete record?"
// until the program puts its own text in place); true when the user agrees.
bool ConfirmRecordDelete();

// Makes the data-aware controls (and TDataSource) known to the form reader.
void RegisterDataControls();

}  // namespace vx
