/*
 * Binds Win32 edit controls and a button bar to the records of a dataset. A TFieldEditBinding
 * holds a field data link for one edit control. The link's events reload the text from the field
 * and write typed text back while the dataset is in edit or insert state. Its Message filter runs
 * before the edit's own handling, so typing, Delete, paste, cut and clear first put the dataset
 * into edit mode. TDBEdit and TDBMemo publish the binding's DataField and DataSource through one
 * shared class-info template. TDBNavigator owns ten speed buttons indexed by TNavigateBtn; its
 * data link re-enables them when the dataset's state, position or activity changes, and a click or
 * Space runs the matching dataset call.
 */
#include "framework/win32/DBCtrls.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/FrameworkTexts.h"
#include "framework/portable/ScopeGuard.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/Canvas.h"
#include "framework/win32/DBGrids.h"
#include "framework/win32/Dialogs.h"
#include "framework/win32/Forms.h"

namespace vx {

// ---- TFieldEditBinding --------------------------------------------------

TFieldEditBinding::TFieldEditBinding(TCustomEdit* edit, TComponent* owner) : edit_(edit), owner_(owner) {
    // Both a move to another record and a change of activity reload the text, so an inactive or
    // unbound link shows an empty edit.
    link_.OnDataChange = [this](TObject*) { ShowField(); };
    link_.OnActiveChange = [this](TObject*) { ShowField(); };
    link_.OnUpdateData = [this](TObject*) {
        // Asked on leaving the control too, which may come after the record
        // was posted or cancelled: then the text has no record to go to.
        TField* field = link_.Field();
        // With no field the state counts as inactive, so nothing is written and a null field is
        // never dereferenced.
        const TDataSetState state = field ? field->DataSet()->State() : dsInactive;
        if (state == dsEdit || state == dsInsert) field->SetText(edit_->Text());
    };
    // Lets the dataset move focus to this editor; it is skipped when the control can't take focus,
    // for example while hidden or disabled.
    link_.OnFocusControl = [this](TObject*) {
        if (edit_->CanFocus()) edit_->SetFocus();
    };
}

// FreeNotification is registered for the owner rather than the binding, since only a component
// receives Notification; the owner then detaches the link when the source is freed.
void TFieldEditBinding::SetDataSource(TDataSource* value) {
    link_.SetDataSource(value);
    if (value) value->FreeNotification(owner_);
}

void TFieldEditBinding::AdjustDialogCode(TMessage& m) const {
    // For WM_GETDLGCODE the LParam points at the pending message and may be null, so only a real
    // Esc key-down during an edit is claimed.
    const auto* message = reinterpret_cast<const MSG*>(m.LParam);
    if (message && message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE && link_.Editing())
        m.Result |= DLGC_WANTMESSAGE;
}

// showing_ is true only while the text is written, so the EN_CHANGE this causes is not reported to
// the link as user typing; ScopeExit resets it even if setting the text throws. Clearing Modified
// afterwards means the next Esc sees no typing and cancels the record instead of restoring the
// text.
void TFieldEditBinding::ShowField() {
    TField* field = link_.Field();
    {
        showing_ = true;
        const auto done = ScopeExit([this] { showing_ = false; });
        edit_->SetTextValue(field ? field->Text() : String());
        ApplyLengthLimit();
    }
    edit_->SetModified(false);
}

// Without a limit the user could type more than the field holds and learn
// of it only when the record is posted. An own MaxLength stays in force.
void TFieldEditBinding::ApplyLengthLimit() {
    // Without a handle there is no window to send to; InitializeWnd calls this again once one
    // exists. A MaxLength the control already has takes precedence over the field's size.
    if (!edit_->HandleAllocated() || edit_->MaxLength() != 0) return;
    TField* field = link_.Field();
    // Only a string field's size is used as a character count; every other case sends zero, which
    // for EM_LIMITTEXT lifts a limit left by an earlier string field. Example: a ftString field of
    // Size 30 caps typing at 30 characters.
    const int limit = field && field->DataType() == ftString ? field->Size() : 0;
    SendMessageW(edit_->HandleOrNull(), EM_LIMITTEXT, WPARAM(limit), 0);
}

// The dataset goes into edit mode before a key changes the text, so the
// text typed is never overwritten by the record it belongs to.
bool TFieldEditBinding::BeginEdit() {
    // Without a field there is nothing to edit, so the key is refused.
    if (!link_.Field()) return false;
    return link_.Edit();
}

bool TFieldEditBinding::Message(TMessage& m) {
    switch (m.Msg) {
    case WM_CHAR:
        // Printable characters and Backspace change the text; other control characters such as
        // Ctrl+C pass through. A refused edit beeps and consumes the key, so the text keeps
        // matching the field.
        if ((m.WParam >= 32 || m.WParam == VK_BACK) && !BeginEdit()) {
            MessageBeep(0);
            return true;
        }
        break;
    case WM_KEYDOWN:
        // Delete changes the text without a WM_CHAR, so it needs its own check; it is consumed
        // silently when the dataset won't enter edit mode.
        if (m.WParam == VK_DELETE && !BeginEdit()) return true;
        // The first Esc after typing restores the field's value and selects it, leaving the record
        // in edit mode.
        if (m.WParam == VK_ESCAPE && link_.Editing() && edit_->Modified()) {
            ShowField();
            edit_->SelectAll();
            return true;
        }
        // With nothing typed here, Esc undoes the pending edit of the record.
        if (m.WParam == VK_ESCAPE && link_.Editing()) {
            link_.DataSet()->Cancel();
            return true;
        }
        break;
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
        if (!BeginEdit()) return true;
        break;
    case CN_COMMAND:
        // EN_CHANGE arrives reflected as CN_COMMAND; only changes not caused by ShowField mark the
        // link modified.
        if (HIWORD(m.WParam) == EN_CHANGE && !showing_) link_.Modified();
        break;
    case WM_KILLFOCUS:
        // Leaving the editor hands the text to the field; false is still returned so the edit
        // handles the focus loss itself.
        link_.UpdateRecord();
        break;
    }
    return false;
}

// ---- TDBEdit, TDBMemo ----------------------------------------------------

namespace {
// The published properties of a data-bound editor, the same for each kind.
template <class C>
TClassInfo DataBoundEditInfo(const char* name, const TClassInfo& parent) {
    // Both editors publish the same two properties and can be created by class name when a form is
    // read.
    return TClassBuilder<C>(name, parent)
        .Property("DataField", &C::DataField, &C::SetDataField)
        .Property("DataSource", &C::DataSource, &C::SetDataSource)
        .Creatable()
        .Build();
}
}  // namespace

const TClassInfo& TDBEdit::StaticClassInfo() {
    // Built once on first use and chained to the single-line edit's class info; TDBMemo below is
    // chained to TMemo's instead.
    static const TClassInfo info = DataBoundEditInfo<TDBEdit>("TDBEdit", TCustomEdit::StaticClassInfo());
    return info;
}

const TClassInfo& TDBMemo::StaticClassInfo() {
    static const TClassInfo info = DataBoundEditInfo<TDBMemo>("TDBMemo", TMemo::StaticClassInfo());
    return info;
}

// ---- TDBNavigator ---------------------------------------------------------

const TEnumInfo NavigateBtnInfo{"TNavigateBtn", {"nbFirst", "nbPrior", "nbNext", "nbLast", "nbInsert", "nbDelete",
                                                 "nbEdit", "nbPost", "nbCancel", "nbRefresh"}};

// Relays the dataset events that can change which buttons may be pressed; each one recomputes the
// enabled state of all ten.
class TDBNavigator::Link : public TDataLink {
public:
    explicit Link(TDBNavigator* navigator) : navigator_(navigator) {}

protected:
    void ActiveChanged() override { navigator_->UpdateButtons(); }
    void DataSetChanged() override { navigator_->UpdateButtons(); }
    void EditingChanged() override { navigator_->UpdateButtons(); }

private:
    TDBNavigator* navigator_;
};

namespace {
// Indexed by TNavigateBtn; ApplyHints falls back to these for each button whose Hints line is
// missing or empty.
const char* const kDefaultHints[] = {"First record", "Prior record", "Next record", "Last record",
                                     "Insert record", "Delete record", "Edit record", "Post edit",
                                     "Cancel edit", "Refresh data"};

// The glyph of each button, drawn once: a strip of the normal and the
// disabled image on a magenta background, which the button leaves out.
void DrawGlyph(TBitmap& strip, TNavigateBtn kind) {
    // Each image is 16 by 16 pixels: the strip is 32 wide, with the normal image at x 0 and the
    // disabled one at x 16, which is why the button is told NumGlyphs 2.
    const int s = 16;
    strip.SetPixelFormat(pf24bit);
    strip.SetSize(2 * s, s);
    TCanvas& c = *strip.Canvas();
    c.Brush()->SetColor(clFuchsia);
    c.FillRect(RECT{0, 0, 2 * s, s});
    for (int part = 0; part < 2; ++part) {
        int x = part * s;
        // The same shapes are drawn twice, black for the normal image and gray for the disabled
        // one; poly and box shift every point by that image's x offset.
        TColor ink = part ? clGray : clBlack;
        c.Brush()->SetColor(ink);
        c.Pen()->SetColor(ink);
        auto poly = [&](std::initializer_list<POINT> pts) {
            std::vector<POINT> moved;
            for (POINT p : pts) moved.push_back(POINT{p.x + x, p.y});
            c.Polygon(moved);
        };
        auto box = [&](int l, int t, int r, int b) { c.FillRect(RECT{x + l, t, x + r, b}); };
        switch (kind) {
        case nbFirst: box(4, 4, 6, 12); poly({{11, 4}, {11, 11}, {7, 8}}); break;
        case nbPrior: poly({{10, 4}, {10, 11}, {6, 8}}); break;
        case nbNext: poly({{6, 4}, {6, 11}, {10, 8}}); break;
        case nbLast: poly({{5, 4}, {5, 11}, {9, 8}}); box(10, 4, 12, 12); break;
        case nbInsert: box(7, 3, 9, 13); box(3, 7, 13, 9); break;
        case nbDelete: box(3, 7, 13, 9); break;
        case nbEdit: poly({{4, 11}, {12, 11}, {8, 5}}); break;
        case nbPost: poly({{3, 8}, {5, 6}, {7, 8}, {11, 3}, {13, 5}, {7, 12}}); break;
        case nbCancel:
            poly({{3, 5}, {5, 3}, {13, 11}, {11, 13}});
            poly({{11, 3}, {13, 5}, {5, 13}, {3, 11}});
            break;
        // A hollow ring with a thick pen, then a background-coloured box clears its upper right
        // part and a triangle is drawn into that gap; pen width and brush style are restored
        // before the next image is drawn.
        case nbRefresh:
            c.Brush()->SetStyle(bsClear);
            c.Pen()->SetWidth(2);
            c.Ellipse(RECT{x + 3, 3, x + 13, 13});
            c.Pen()->SetWidth(1);
            c.Brush()->SetStyle(bsSolid);
            c.Brush()->SetColor(clFuchsia);
            box(9, 2, 14, 7);
            c.Brush()->SetColor(ink);
            poly({{9, 2}, {13, 2}, {13, 6}});
            break;
        }
    }
}
}  // namespace

const TClassInfo& TDBNavigator::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TDBNavigator>("TDBNavigator", TPanel::StaticClassInfo())
            .Property("ConfirmDelete", &TDBNavigator::ConfirmDelete, &TDBNavigator::SetConfirmDelete)
            .Property("DataSource", &TDBNavigator::DataSource, &TDBNavigator::SetDataSource)
            .Property("Flat", &TDBNavigator::Flat, &TDBNavigator::SetFlat)
            .Object("Hints", &TDBNavigator::Hints, &TDBNavigator::SetHints)
            .Set("VisibleButtons", NavigateBtnInfo, &TDBNavigator::VisibleButtons, &TDBNavigator::SetVisibleButtons)
            .Creatable()
            .Build();
    return info;
}

// The size is stored directly rather than through SetBounds; Layout spreads the buttons over it
// once all ten exist. Each click handler captures its own kind, and buttons_ is filled in enum
// order, so buttons_[k] is the button for k.
TDBNavigator::TDBNavigator(TComponent* owner)
    : TPanel(owner), link_(std::make_unique<Link>(this)), hints_(std::make_unique<TStringList>()) {
    SetBevelOuter(bvNone);
    SetCaption(String());
    width_ = 241, height_ = 25;
    for (int i = 0; i < 10; ++i) {
        auto kind = TNavigateBtn(i);
        auto* button = new TSpeedButton(this);
        DrawGlyph(*button->Glyph(), kind);
        button->SetNumGlyphs(2);
        button->SetParent(this);
        button->OnClick = [this, kind](TObject*) { BtnClick(kind); };
        buttons_[size_t(i)] = button;
    }
    // Any change to the Hints list, including SetHints' Assign, reapplies every hint.
    hints_->OnChange = [this](TObject*) { ApplyHints(); };
    ApplyHints();
    Layout();
    UpdateButtons();
    SetTabStop(true);
}

// The navigator is one tab stop of its own: the dialog manager must not look
// into it for controls, as it would into a panel.
void TDBNavigator::CreateParams(TCreateParams& params) {
    TPanel::CreateParams(params);
    params.ExStyle &= ~DWORD(WS_EX_CONTROLPARENT);
}

// Claiming the arrows stops the dialog manager from using Left and Right to leave the control;
// focus changes repaint so PaintOverControls draws or removes the focus rectangle.
void TDBNavigator::WndProc(TMessage& m) {
    switch (m.Msg) {
    case WM_GETDLGCODE:
        m.Result = DLGC_WANTARROWS;
        return;
    case WM_KEYDOWN:
        // Keys that KeyDown handles are consumed; the rest go on to the panel.
        if (KeyDown(WORD(m.WParam))) return;
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        Invalidate();
        break;
    }
    TPanel::WndProc(m);
}

bool TDBNavigator::KeyDown(WORD key) {
    switch (key) {
    case VK_LEFT: MoveFocusedButton(-1); return true;
    case VK_RIGHT: MoveFocusedButton(1); return true;
    // Space presses the focused button only while it is visible and enabled, as a mouse click
    // would; the key is consumed either way.
    case VK_SPACE:
        if (buttons_[size_t(focusedButton_)]->Visible() && buttons_[size_t(focusedButton_)]->Enabled())
            BtnClick(TNavigateBtn(focusedButton_));
        return true;
    }
    return false;
}

// Walks from the focused button in the given direction, skipping hidden ones, and stops at the end
// without wrapping. Example: focused 3 with buttons 4 and 5 hidden, step 1 lands on 6; with no
// visible button further on, the focus stays.
void TDBNavigator::MoveFocusedButton(int step) {
    for (int i = focusedButton_ + step; i >= 0 && i < int(buttons_.size()); i += step)
        if (buttons_[size_t(i)]->Visible()) {
            focusedButton_ = i;
            Invalidate();
            return;
        }
}

void TDBNavigator::PaintOverControls(HDC dc) {
    // Drawn only while the navigator itself has focus, 3 pixels inside the focused button; a
    // hidden focused button gets no rectangle.
    if (!Focused()) return;
    TSpeedButton* button = buttons_[size_t(focusedButton_)];
    if (!button->Visible()) return;
    RECT r = button->BoundsRect();
    InflateRect(&r, -3, -3);
    DrawFocusRect(dc, &r);
}

TDBNavigator::~TDBNavigator() {
    // Destroying marks the control so UpdateButtons ignores link events raised while the link is
    // being detached.
    Destroying();
    link_->SetDataSource(nullptr);
}

TDataSource* TDBNavigator::DataSource() const { return link_->DataSource(); }

void TDBNavigator::SetDataSource(TDataSource* value) {
    link_->SetDataSource(value);
    if (value) value->FreeNotification(this);
    // The buttons are recomputed here as well, so they match the new source as soon as the call
    // returns.
    UpdateButtons();
}

void TDBNavigator::Notification(TComponent* component, TOperation operation) {
    TPanel::Notification(component, operation);
    // When the data source is freed the link drops it, and with no dataset every button is
    // disabled.
    if (operation == TOperation::opRemove && component == link_->DataSource()) SetDataSource(nullptr);
}

void TDBNavigator::SetVisibleButtons(TButtonSet value) {
    // Bit i shows button i. Example: 0x00F shows only First, Prior, Next and Last, which then
    // share the whole width.
    visibleButtons_ = value;
    for (int i = 0; i < 10; ++i) buttons_[size_t(i)]->SetVisible((value & (1u << i)) != 0);
    Layout();
}

void TDBNavigator::SetFlat(bool value) {
    flat_ = value;
    for (TSpeedButton* b : buttons_) b->SetFlat(value);
}

void TDBNavigator::ApplyHints() {
    for (int i = 0; i < 10; ++i) {
        // A Hints list shorter than ten lines, or an empty line, leaves that button's default
        // hint.
        String hint = i < hints_->Count() ? hints_->Get(i) : String();
        buttons_[size_t(i)]->SetHint(hint.empty() ? String(kDefaultHints[i]) : hint);
    }
}

void TDBNavigator::SetBounds(int left, int top, int width, int height) {
    TPanel::SetBounds(left, top, width, height);
    Layout();
}

void TDBNavigator::Loaded() {
    TPanel::Loaded();
    // Lays out and enables the buttons again once the properties read from a form are in place.
    Layout();
    UpdateButtons();
}

// The visible buttons share the width; the first ones take the pixels left over.
void TDBNavigator::Layout() {
    // buttons_ starts all null, so this does nothing until the constructor has made the buttons.
    if (buttons_[0] == nullptr) return;
    int count = 0;
    for (TSpeedButton* b : buttons_) count += b->Visible() ? 1 : 0;
    if (count == 0) return;
    // Example: width 241 over 10 visible buttons gives each 24 with 1 pixel left over, so the
    // first button is 25 wide and the rest 24, ending exactly at 241.
    int each = width_ / count, extra = width_ % count, x = 0;
    for (TSpeedButton* b : buttons_) {
        if (!b->Visible()) continue;
        int w = each + (extra-- > 0 ? 1 : 0);
        b->SetBounds(x, 0, w, height_);
        x += w;
    }
}

void TDBNavigator::UpdateButtons() {
    // Also skipped during destruction, when the buttons may already be gone.
    if (buttons_[0] == nullptr || InState(csDestroying)) return;
    TDataSet* data = link_->Active() ? link_->DataSet() : nullptr;
    bool canModify = data && data->CanModify();
    bool editing = data && (data->State() == dsEdit || data->State() == dsInsert);
    bool up = data && !data->Bof(), down = data && !data->Eof();
    // Entries follow TNavigateBtn order: First and Prior need a record before the current one,
    // Next and Last one after it, Insert a modifiable dataset, Delete a non-empty one, Edit browse
    // state, Post and Cancel a pending edit, and Refresh only an active dataset. canModify is
    // false when data is null, so IsEmpty is never reached through a null pointer.
    bool enabled[10] = {up, up, down, down, canModify, canModify && !data->IsEmpty(), canModify && !editing,
                        canModify && editing, canModify && editing, data != nullptr};
    for (int i = 0; i < 10; ++i) buttons_[size_t(i)]->SetEnabled(enabled[i]);
}

void TDBNavigator::BtnClick(TNavigateBtn button) {
    // With no active dataset nothing happens to the data, but OnClick is still raised with the
    // pressed button.
    TDataSet* data = link_->Active() ? link_->DataSet() : nullptr;
    if (data) {
        switch (button) {
        case nbFirst: data->First(); break;
        case nbPrior: data->Prior(); break;
        case nbNext: data->Next(); break;
        case nbLast: data->Last(); break;
        case nbInsert: data->Insert(); break;
        case nbDelete:
            // With ConfirmDelete off the record is deleted without asking; a refused question
            // keeps it.
            if (!confirmDelete_ || ConfirmRecordDelete()) data->Delete();
            break;
        case nbEdit: data->Edit(); break;
        case nbPost: data->Post(); break;
        case nbCancel: data->Cancel(); break;
        case nbRefresh: data->CheckBrowseMode(); break;
        }
    }
    if (OnClick) OnClick(this, button);
}

bool ConfirmRecordDelete() {
    // Only OK counts as agreement; Cancel or closing the box returns false.
    return ShowMessageBox(FrameworkText(TFrameworkText::DeleteRecordQuestion), MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

void RegisterDataControls() {
    // Registers five classes, including the grid and TDataSource, so forms using them can be read
    // as well.
    for (const TClassInfo* c : {&TDBEdit::StaticClassInfo(), &TDBMemo::StaticClassInfo(),
                                &TDBNavigator::StaticClassInfo(), &TDBGrid::StaticClassInfo(),
                                &TDataSource::StaticClassInfo()})
        RegisterClassInfo(*c);
}

}  // namespace vx
