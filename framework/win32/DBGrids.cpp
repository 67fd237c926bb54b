/*
 * Shows the records of a dataset as rows and its fields as columns, with an optional indicator
 * column, title row and in-place editor. The columns come from the visible items of the Columns
 * collection, or, when that collection is empty, from every field of the active dataset.
 * LayoutChanged rebuilds this list in shown_ whenever columns, options, font, size or data source
 * change. The data link's buffer is sized to the visible rows, so grid row r is buffer record r
 * and the current row is the link's active record. Keys, mouse and scroll bars move the dataset
 * itself; the link's events then hide the editor and repaint. The editor is a borderless edit over
 * the selected cell of the current row, bound to that cell's field through the same
 * TFieldEditBinding that TDBEdit uses.
 */
#include "framework/win32/DBGrids.h"

#include "framework/portable/TypeInfo.h"
#include "framework/win32/Canvas.h"
#include "framework/win32/GdiObjects.h"

#include <windowsx.h>

#include <algorithm>
#include <array>

namespace vx {

// options_ is tested throughout as a bit mask, one bit 1u << option per TDBGridOption.
const TEnumInfo DBGridOptionInfo{"TDBGridOption", {"dgEditing", "dgTitles", "dgIndicator", "dgColLines", "dgRowLines",
                                                   "dgTabs", "dgConfirmDelete"}};

namespace {
// Width in pixels of the record indicator column, used only while dgIndicator is set.
constexpr int kIndicatorWidth = 11;
constexpr int kDefaultWidth = 64;  // a column without a field
// Space kept on each side of a cell's text, and added twice to a field's default column width.
constexpr int kTextMargin = 2;
constexpr TColor kLineColor = clSilver;

// A null dataset counts as not editing.
bool IsEditing(const TDataSet* dataSet) {
    return dataSet && (dataSet->State() == dsEdit || dataSet->State() == dsInsert);
}
}  // namespace

// ==== TColumnTitle, TColumn, TDBGridColumns =====================================================

const TClassInfo& TColumnTitle::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TColumnTitle>("TColumnTitle", TPersistent::StaticClassInfo())
                                       .Property("Caption", &TColumnTitle::Caption, &TColumnTitle::SetCaption)
                                       .Build();
    return info;
}

String TColumnTitle::Caption() const {
    // Falls back in three steps: a caption set by hand, then the field's display label, then the
    // bare field name when the field can't be found, for example while the dataset is closed.
    if (!caption_.empty()) return caption_;
    if (TField* field = column_->Field()) return field->DisplayLabel();
    return column_->FieldName();
}

void TColumnTitle::SetCaption(const String& value) {
    // Setting the same text reports no change, so no relayout happens.
    if (value == caption_) return;
    caption_ = value;
    column_->Changed(false);
}

void TColumnTitle::Assign(const TPersistent* source) {
    // Copies only the caption set by hand, so a caption that falls back to the field keeps doing
    // so.
    if (auto* title = dynamic_cast<const TColumnTitle*>(source)) SetCaption(title->caption_);
    else TPersistent::Assign(source);
}

const TClassInfo& TColumn::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TColumn>("TColumn", TCollectionItem::StaticClassInfo())
                                       .Property("FieldName", &TColumn::FieldName, &TColumn::SetFieldName)
                                       .Property("ReadOnly", &TColumn::ReadOnly, &TColumn::SetReadOnly)
                                       .Object("Title", &TColumn::Title, &TColumn::SetTitle)
                                       .Property("Visible", &TColumn::Visible, &TColumn::SetVisible)
                                       .Property("Width", &TColumn::Width, &TColumn::SetWidth)
                                       .Item()
                                       .Build();
    return info;
}

TColumn::TColumn(TCollection* collection)
    : TCollectionItem(collection), title_(std::make_unique<TColumnTitle>(this)) {}

// A column freed on its own must not stay among the grid's shown columns.
TColumn::~TColumn() {
    // The collection is read before SetCollection clears it; the item is removed first, so the
    // relayout that Changed triggers no longer finds this column.
    auto* columns = dynamic_cast<TDBGridColumns*>(Collection());
    SetCollection(nullptr);
    if (columns) columns->Changed();
}

TDBGrid* TColumn::Grid() const {
    auto* columns = dynamic_cast<TDBGridColumns*>(Collection());
    return columns ? columns->Grid() : nullptr;
}

// Looked up by name on each call, so it follows the dataset being opened, closed or swapped; null
// with no grid, no active dataset, an empty name or no such field.
TField* TColumn::Field() const {
    TDBGrid* grid = Grid();
    TDataSet* dataSet = grid ? grid->ActiveDataSet() : nullptr;
    return dataSet && !fieldName_.empty() ? dataSet->FindField(fieldName_) : nullptr;
}

int TColumn::Width() const {
    // A negative width_ means automatic; SetWidth clamps to zero or more, so once set the width
    // stays fixed. Example: automatic, a field with DisplayWidth 10 and a '0' 7 pixels wide give
    // 10 × 7 + 4 = 74.
    if (width_ >= 0) return width_;
    TDBGrid* grid = Grid();
    return grid ? grid->DefaultColumnWidth(Field()) : kDefaultWidth;
}

void TColumn::SetFieldName(const String& value) {
    fieldName_ = value;
    Changed(false);
}

void TColumn::SetWidth(int value) {
    width_ = std::max(0, value);
    Changed(false);
}

void TColumn::SetReadOnly(bool value) {
    readOnly_ = value;
    Changed(false);
}

void TColumn::SetVisible(bool value) {
    visible_ = value;
    Changed(false);
}

String TColumn::DisplayName() const { return fieldName_.empty() ? ClassName() : fieldName_; }

void TColumn::Assign(const TPersistent* source) {
    // A source that is not a column goes to the base class; otherwise every property, including
    // the title's hand-set caption, is copied and a single change is reported.
    auto* other = dynamic_cast<const TColumn*>(source);
    if (!other) {
        TCollectionItem::Assign(source);
        return;
    }
    fieldName_ = other->fieldName_;
    title_->caption_ = other->title_->caption_;
    width_ = other->width_;
    readOnly_ = other->readOnly_;
    visible_ = other->visible_;
    Changed(false);
}

const TClassInfo& TDBGridColumns::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TDBGridColumns>("TDBGridColumns", TCollection::StaticClassInfo()).Build();
    return info;
}

TDBGridColumns::TDBGridColumns(TDBGrid* grid) : TCollection(TColumn::StaticClassInfo(), grid), grid_(grid) {}

// Any change to any item rebuilds the whole layout, since a width or visibility change moves every
// later column.
void TDBGridColumns::Update(TCollectionItem*) { grid_->LayoutChanged(); }

// ==== the grid's data link and in-place editor =================================================

class TDBGrid::Link : public TDataLink {
public:
    explicit Link(TDBGrid* grid) : grid_(grid) {}

protected:
    // Every link event is relayed to the grid; the scroll distance is dropped, because a scroll is
    // repainted like any other data change.
    void ActiveChanged() override { grid_->LinkActiveChanged(); }
    void DataSetChanged() override { grid_->LinkDataChanged(); }
    void DataSetScrolled(int) override { grid_->LinkDataChanged(); }
    void EditingChanged() override { grid_->LinkEditingChanged(); }
    void LayoutChanged() override { grid_->LayoutChanged(); }
    void RecordChanged(TField*) override { grid_->LinkRecordChanged(); }
    void FocusControl(TField* field) override { grid_->LinkFocus(field); }

private:
    TDBGrid* grid_;
};

// A borderless edit over the selected cell, bound to the cell's field the way
// a TDBEdit is; the keys that move between cells go to the grid.
class TDBGrid::Editor : public TCustomEdit {
public:
    // The edit has no owner, but the binding names the grid as owner, so the grid receives the
    // data source's free notification and clears both links. It starts hidden and out of the tab
    // order.
    explicit Editor(TDBGrid* grid) : TCustomEdit(nullptr), grid_(grid), binding_(this, grid) {
        SetVisible(false);
        SetTabStop(false);
    }
    ~Editor() override { binding_.SetDataSource(nullptr); }
    TFieldEditBinding& Binding() { return binding_; }

protected:
    void CreateParams(TCreateParams& params) override {
        TCustomEdit::CreateParams(params);
        // Without the sunken border the text fits inside the cell's lines.
        params.ExStyle &= ~DWORD(WS_EX_CLIENTEDGE);
    }

    void WndProc(TMessage& m) override {
        switch (m.Msg) {
        case WM_GETDLGCODE:
            // Claims every key so Tab, Enter, Esc and the arrows reach this window instead of the
            // dialog manager.
            m.Result = DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
            return;
        case WM_CHAR:
            // The grid acts on these keys; the edit would only beep.
            if (m.WParam == VK_RETURN || m.WParam == VK_TAB || m.WParam == VK_ESCAPE) return;
            break;
        case WM_KEYDOWN:
            if (m.WParam == VK_ESCAPE && binding_.Message(m)) return;  // the text typed goes back first
            // Row, page and editing keys go to the grid's KeyDown, which moves the dataset or
            // opens and closes the editor.
            if (IsGridKey(WORD(m.WParam))) {
                grid_->KeyDown(WORD(m.WParam), KeyboardShiftState());
                return;
            }
            break;
        }
        // Everything else, including Delete, paste and printable characters, passes the binding's
        // edit-mode check before the edit sees it.
        if (binding_.Message(m)) return;
        TCustomEdit::WndProc(m);
    }

private:
    // Left and Right are not grid keys, so they move the caret inside the text; Home and End also
    // stay with the caret unless Ctrl is held. GetKeyState is negative while the key is down.
    static bool IsGridKey(WORD key) {
        switch (key) {
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_TAB:
        case VK_RETURN:
        case VK_ESCAPE:
        case VK_F2: return true;
        case VK_HOME:
        case VK_END: return GetKeyState(VK_CONTROL) < 0;
        default: return false;
        }
    }

    TDBGrid* grid_;
    TFieldEditBinding binding_;
};

// ==== TDBGrid =====================================================================================

const TClassInfo& TDBGrid::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TDBGrid>("TDBGrid", TWinControl::StaticClassInfo())
                                       .Object("Columns", &TDBGrid::Columns, &TDBGrid::SetColumns)
                                       .Property("DataSource", &TDBGrid::DataSource, &TDBGrid::SetDataSource)
                                       .Property("FixedColor", &TDBGrid::FixedColor, &TDBGrid::SetFixedColor)
                                       .Set("Options", DBGridOptionInfo, &TDBGrid::Options, &TDBGrid::SetOptions)
                                       .Property("ReadOnly", &TDBGrid::ReadOnly, &TDBGrid::SetReadOnly)
                                       .Creatable()
                                       .Build();
    return info;
}

TDBGrid::TDBGrid(TComponent* owner)
    : TWinControl(owner), link_(std::make_unique<Link>(this)), columns_(std::make_unique<TDBGridColumns>(this)) {
    // The link and columns exist before the editor is created, and LayoutChanged returns while
    // editor_ is null, so nothing is laid out half-built. The font is measured before any layout
    // uses rowHeight_.
    width_ = 320, height_ = 120;
    SetTabStop(true);
    SetColor(clWindow);
    editor_ = std::make_unique<Editor>(this);
    editor_->SetParent(this);
    MeasureFont();
}

TDBGrid::~TDBGrid() {
    // Destroying marks the grid so link and layout callbacks return early. The editor goes first
    // while the link still exists, then the link is detached, then the columns, whose destructors
    // report a change that LayoutChanged now ignores.
    Destroying();
    editor_.reset();
    link_->SetDataSource(nullptr);
    columns_.reset();
}

// ---- properties ---------------------------------------------------------------------------------

TDataSource* TDBGrid::DataSource() const { return link_->DataSource(); }

// Null while no data source is set or its dataset is inactive.
TDataSet* TDBGrid::ActiveDataSet() const { return link_->Active() ? link_->DataSet() : nullptr; }

void TDBGrid::SetDataSource(TDataSource* value) {
    // Setting the same source does nothing. Otherwise the editor is hidden before its field can
    // vanish, and the grid's link and the editor's binding are switched together so they share one
    // source.
    if (value == DataSource()) return;
    HideEditor();
    link_->SetDataSource(value);
    editor_->Binding().SetDataSource(value);
    if (value) value->FreeNotification(this);
    LayoutChanged();
}

void TDBGrid::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    // The null check keeps a null component from matching an unset data source.
    if (operation == TOperation::opRemove && component && component == DataSource()) SetDataSource(nullptr);
}

void TDBGrid::SetFixedColor(TColor value) {
    fixedColor_ = value;
    Invalidate();
}

void TDBGrid::SetOptions(TDBGridOptions value) {
    options_ = value;
    LayoutChanged();
}

void TDBGrid::Loaded() {
    TWinControl::Loaded();
    LayoutChanged();
}

void TDBGrid::FontChanged() {
    TWinControl::FontChanged();
    MeasureFont();
    LayoutChanged();
}

// The horizontal bar comes and goes with hidden columns (UpdateScrollBars).
void TDBGrid::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.Style |= WS_VSCROLL;
    params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TDBGrid::InitializeWnd() {
    // The scroll bars need a window, so the layout is redone once one exists.
    TWinControl::InitializeWnd();
    LayoutChanged();
}

// ---- what the data link reports ---------------------------------------------------------------

void TDBGrid::LinkActiveChanged() {
    if (InState(csDestroying)) return;
    // A dataset opened or closed can bring other fields, so the editor is hidden and shown_ is
    // rebuilt.
    HideEditor();
    LayoutChanged();
}

// The current record or the rows changed: the editor belonged to the old ones.
void TDBGrid::LinkDataChanged() {
    if (InState(csDestroying)) return;
    HideEditor();
    UpdateScrollBars();
    Invalidate();
}

void TDBGrid::LinkEditingChanged() {
    if (InState(csDestroying)) return;
    // Leaving edit or insert mode, by post or cancel for example, hides the editor; either way the
    // current row is repainted for its indicator.
    if (!link_->Editing()) HideEditor();
    InvalidateRow(Row());
}

void TDBGrid::LinkRecordChanged() {
    if (!InState(csDestroying)) InvalidateRow(Row());
}

void TDBGrid::LinkFocus(TField* field) {
    // Selects the shown column holding the requested field and focuses the grid; a field that
    // isn't shown changes nothing.
    for (int c = 0; c < ColumnCount(); ++c)
        if (shown_[size_t(c)].Field == field) {
            SetSelectedIndex(c);
            if (CanFocus()) SetFocus();
            return;
        }
}

void TDBGrid::LayoutChanged() {
    if (InState(csDestroying) || !columns_ || !editor_) return;
    // shown_ holds either the visible Columns items, whose field is null when its name isn't
    // found, or, with no items at all, one entry per field of the active dataset, and none while
    // inactive.
    shown_.clear();
    TDataSet* dataSet = ActiveDataSet();
    if (columns_->Count() > 0) {
        for (int i = 0; i < columns_->Count(); ++i)
            if (TColumn* column = columns_->Items(i); column->Visible()) shown_.push_back({column, column->Field()});
    } else if (dataSet) {
        for (int i = 0; i < dataSet->FieldCount(); ++i) shown_.push_back({nullptr, dataSet->Fields(i)});
    }
    // selected_ and leftCol_ are pulled back into range after columns disappear. Example: selected
    // 4 with three columns left becomes 2; with no columns both become 0.
    selected_ = std::clamp(selected_, 0, std::max(0, ColumnCount() - 1));
    leftCol_ = std::clamp(leftCol_, 0, MaxLeftCol());
    UpdateRowCount();
    UpdateScrollBars();
    PlaceEditor();
    Invalidate();
}

// ---- what the grid shows -------------------------------------------------------------------------

TField* TDBGrid::ColumnField(int column) const {
    // Null outside the shown columns and for a column whose field wasn't found.
    return column >= 0 && column < ColumnCount() ? shown_[size_t(column)].Field : nullptr;
}

String TDBGrid::ColumnTitle(int column) const {
    if (column < 0 || column >= ColumnCount()) return String();
    const ShownColumn& shown = shown_[size_t(column)];
    // An entry without a Column was made from the dataset's fields, so its Field is set.
    return shown.Column ? shown.Column->Title()->Caption() : shown.Field->DisplayLabel();
}

int TDBGrid::ColumnWidth(int column) const {
    if (column < 0 || column >= ColumnCount()) return 0;
    const ShownColumn& shown = shown_[size_t(column)];
    return shown.Column ? shown.Column->Width() : DefaultColumnWidth(shown.Field);
}

int TDBGrid::VisibleRowCount() const {
    const RECT client = ClientRect();
    // Whole rows that fit below the title, at least one. Example: a client 200 high, a title of 20
    // and rows of 18 give 10.
    return std::max(1, int(client.bottom - TitleHeight()) / rowHeight_);
}

int TDBGrid::Row() const {
    // -1 when nothing is current: an inactive link, or RecNo 0. Otherwise the index of the current
    // record in the link's buffer, which is the grid row it is drawn on.
    if (!link_->Active() || link_->DataSet()->RecNo() == 0) return -1;
    return link_->ActiveRecord();
}

int TDBGrid::FirstRow() const { return link_->FirstRow(); }

void TDBGrid::SetSelectedIndex(int column) {
    // Out-of-range indexes clamp to the first or last column, so Left at column 0 and Right at the
    // last stay where they are.
    column = std::clamp(column, 0, std::max(0, ColumnCount() - 1));
    if (column == selected_) {
        ScrollColumnIntoView(column);
        return;
    }
    // The text typed into the cell goes into its field before the cell is left.
    if (EditorMode()) editor_->Binding().Link().UpdateRecord();
    HideEditor();
    selected_ = column;
    ScrollColumnIntoView(column);
    InvalidateRow(Row());
}

// The last column reaches the grid's right edge when there is room after it,
// so the title row, the lines and the selected cell end where the grid does
// rather than before a blank strip.
RECT TDBGrid::CellRect(int column, int row) const {
    // Columns left of leftCol_ or past the last one give an empty rectangle, which callers treat
    // as not shown; row -1 is the title row. Example: data starting at x 11 with leftCol_ 0 and
    // widths 64 and 80 put column 1 from 75 to 155, or to the client's right edge if it is the
    // last column and that edge is further right.
    if (column < leftCol_ || column >= ColumnCount()) return RECT{};
    int left = DataLeft();
    for (int c = leftCol_; c < column; ++c) left += ColumnWidth(c);
    int right = left + ColumnWidth(column);
    if (column == ColumnCount() - 1) right = std::max(right, int(ClientRect().right));
    const int top = row < 0 ? 0 : TitleHeight() + row * rowHeight_;
    return RECT{left, top, right, top + (row < 0 ? TitleHeight() : rowHeight_)};
}

String TDBGrid::CellText(int column, int row) const {
    // Grid row r is buffer record FirstRow() + r; rows past the records held give empty text.
    if (!link_->Active() || row < 0 || row >= link_->RecordCount()) return String();
    return link_->DataSet()->RowText(FirstRow() + row, ColumnField(column));
}

// ---- geometry ------------------------------------------------------------------------------------

void TDBGrid::MeasureFont() {
    // Measured on a screen DC with the grid's font, as the window may not exist yet. A row is the
    // font height plus 4 pixels, at least 8; a character is the width of '0', at least 1, so
    // widths can't collapse to zero.
    TWindowDC dc(nullptr);
    TSelectObject font(dc, Font()->Handle());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SIZE zero{};
    GetTextExtentPoint32W(dc, L"0", 1, &zero);
    rowHeight_ = std::max(8, int(metrics.tmHeight) + 4);
    charWidth_ = std::max(1, int(zero.cx));
}

int TDBGrid::DefaultColumnWidth(const TField* field) const {
    // A field's DisplayWidth counts characters; a column without a field gets the fixed 64 pixels.
    return field ? field->DisplayWidth() * charWidth_ + 2 * kTextMargin : kDefaultWidth;
}

// Zero when the option is off, which moves the data flush to the left edge; TitleHeight below does
// the same for the top.
int TDBGrid::IndicatorWidth() const { return options_ & (1u << dgIndicator) ? kIndicatorWidth : 0; }

int TDBGrid::TitleHeight() const { return options_ & (1u << dgTitles) ? rowHeight_ : 0; }

// Adds widths from the last column backwards until they overflow the room; the column after the
// overflowing one is the leftmost that still shows the last column whole. Example: widths 100,
// 100, 100 in 250 pixels sum to 100, 200, then 300 at column 0, giving 1. When all fit the answer
// is 0; when the last column alone overflows it is that last column.
int TDBGrid::MaxLeftCol() const {
    const int count = ColumnCount();
    const int room = int(ClientRect().right) - DataLeft();
    int width = 0;
    for (int c = count - 1; c >= 0; --c) {
        width += ColumnWidth(c);
        if (width > room) return std::min(c + 1, count - 1);
    }
    return 0;
}

void TDBGrid::ScrollColumnIntoView(int column) {
    // Moves leftCol_ back to a column left of it, or forward one step at a time until the column's
    // right edge fits or it is the first shown. Nothing is redrawn if leftCol_ stays.
    const int before = leftCol_;
    const int right = int(ClientRect().right);
    if (column < leftCol_) leftCol_ = column;
    while (leftCol_ < column && CellRect(column, 0).right > right) ++leftCol_;
    if (leftCol_ == before) return;
    UpdateScrollBars();
    PlaceEditor();
    Invalidate();
}

void TDBGrid::UpdateRowCount() {
    // The link holds as many records as there are rows that fit, so a resize changes how many
    // records it holds.
    if (link_->BufferCount() != VisibleRowCount()) link_->SetBufferCount(VisibleRowCount());
}

// The vertical bar stands for the records: its position is the current
// record, and the page of visible rows lets the thumb reach the last one.
void TDBGrid::UpdateScrollBars() {
    // SIF_DISABLENOSCROLL keeps the vertical bar, disabled, while there are no rows. Example: 100
    // records and 10 visible rows give range 1 to 109 with page 10, so the thumb's highest
    // position is 100, the last record.
    if (!HandleAllocated()) return;
    SCROLLINFO info{sizeof info, SIF_ALL | SIF_DISABLENOSCROLL};
    TDataSet* dataSet = ActiveDataSet();
    if (dataSet && dataSet->RowCount() > 0) {
        info.nMin = 1;
        info.nPage = UINT(VisibleRowCount());
        info.nMax = dataSet->RowCount() + VisibleRowCount() - 1;
        info.nPos = std::max(1, dataSet->RecNo());
    }
    SetScrollInfo(HandleOrNull(), SB_VERT, &info, TRUE);

    // The horizontal bar stands for the columns and shows only while some
    // are out of sight: a page as large as the range hides it. Its coming
    // and going changes only the height, so the columns' room stays.
    SCROLLINFO columns{sizeof columns, SIF_ALL};
    // Example: five columns with a MaxLeftCol of 2 give range 0 to 4 and page 3, so the thumb
    // stops at 2. With nothing hidden the info stays all zero.
    if (const int maxLeft = MaxLeftCol(); maxLeft > 0) {
        columns.nMax = ColumnCount() - 1;
        columns.nPage = UINT(ColumnCount() - maxLeft);
        columns.nPos = leftCol_;
    }
    SetScrollInfo(HandleOrNull(), SB_HORZ, &columns, TRUE);
}

bool TDBGrid::CellAt(POINT p, int& column, int& row) const {
    // The row may lie past the records held, which MouseDown checks. Clicks to the right of every
    // column return false.
    row = p.y < TitleHeight() ? -1 : (p.y - TitleHeight()) / rowHeight_;
    if (p.x < DataLeft()) {
        column = selected_;  // the indicator selects the row, keeping the column
        return true;
    }
    for (int c = leftCol_; c < ColumnCount(); ++c) {
        const RECT cell = CellRect(c, 0);
        if (p.x >= cell.left && p.x < cell.right) {
            column = c;
            return true;
        }
    }
    return false;
}

// ---- painting --------------------------------------------------------------------------------------

void TDBGrid::Paint(HDC dc, const RECT& area) {
    // Draws into the buffer that WM_PAINT passes: the background is filled first, then the title
    // row, then the rows that hold records and start inside the client area.
    TCanvas canvas;
    canvas.SetHandle(dc);
    canvas.SetFont(Font());
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(area);
    const RECT client = ClientRect();
    if (TitleHeight() > 0) PaintTitleRow(canvas, client.right);
    const int rows = link_->RecordCount();
    for (int row = 0; row < rows && TitleHeight() + row * rowHeight_ < client.bottom; ++row)
        PaintRow(canvas, row, client.right);
    // The canvas lets go of the DC before it is destroyed.
    canvas.SetHandle(nullptr);
}

namespace {
void PaintFixedCell(TCanvas& canvas, RECT cell, TColor color) {
    canvas.Brush()->SetColor(color);
    canvas.FillRect(cell);
    // A raised inner edge gives title and indicator cells their button look.
    DrawEdge(canvas.Handle(), &cell, BDR_RAISEDINNER, BF_RECT);
}

void PaintCellText(TCanvas& canvas, const RECT& cell, const String& text) {
    RECT inner{cell.left + kTextMargin, cell.top, cell.right - kTextMargin, cell.bottom};
    // DT_NOPREFIX shows & as it is rather than as an underline marker.
    canvas.DrawText(text, inner, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
}
}  // namespace

void TDBGrid::PaintTitleRow(TCanvas& canvas, int width) {
    canvas.Font()->SetColor(Font()->Color());
    if (IndicatorWidth() > 0) PaintFixedCell(canvas, RECT{0, 0, IndicatorWidth(), TitleHeight()}, fixedColor_);
    for (int c = leftCol_; c < ColumnCount(); ++c) {
        const RECT cell = CellRect(c, -1);
        // Cells run left to right, so the first one starting past the width ends the row.
        if (cell.left >= width) break;
        PaintFixedCell(canvas, cell, fixedColor_);
        PaintCellText(canvas, cell, ColumnTitle(c));
    }
}

void TDBGrid::PaintRow(TCanvas& canvas, int row, int width) {
    const int current = Row();
    if (IndicatorWidth() > 0) {
        const RECT cell{0, TitleHeight() + row * rowHeight_, IndicatorWidth(), TitleHeight() + (row + 1) * rowHeight_};
        PaintFixedCell(canvas, cell, fixedColor_);
        if (row == current) PaintIndicator(canvas, cell);
    }
    for (int c = leftCol_; c < ColumnCount(); ++c) {
        const RECT cell = CellRect(c, row);
        if (cell.left >= width) break;
        // Only the selected column of the current row is highlighted.
        const bool selected = row == current && c == selected_;
        canvas.Brush()->SetColor(selected ? clHighlight : Color());
        canvas.Font()->SetColor(selected ? clHighlightText : Font()->Color());
        canvas.FillRect(cell);
        PaintCellText(canvas, cell, CellText(c, row));
        canvas.Pen()->SetColor(kLineColor);
        // The lines use the cell's own right and bottom pixels, inside CellRect, so the next cell
        // doesn't paint over them.
        if (options_ & (1u << dgColLines)) {
            canvas.MoveTo(cell.right - 1, cell.top);
            canvas.LineTo(cell.right - 1, cell.bottom);
        }
        if (options_ & (1u << dgRowLines)) {
            canvas.MoveTo(cell.left, cell.bottom - 1);
            canvas.LineTo(cell.right, cell.bottom - 1);
        }
    }
}

// An arrow for the current record, a caret for one being edited, a star
// for a new one.
void TDBGrid::PaintIndicator(TCanvas& canvas, const RECT& cell) {
    const int x = (cell.left + cell.right) / 2, y = (cell.top + cell.bottom) / 2;
    const TDataSetState state = link_->DataSet()->State();
    canvas.Brush()->SetColor(clBlack);
    canvas.Pen()->SetColor(clBlack);
    // The star is four strokes through the centre; LineTo leaves out its end pixel, so each stroke
    // is lengthened by one to stay symmetric.
    if (state == dsInsert) {
        for (const auto& [dx, dy] : std::array<std::pair<int, int>, 4>{{{0, 3}, {3, 0}, {2, 2}, {2, -2}}}) {
            canvas.MoveTo(x - dx, y - dy);
            canvas.LineTo(x + dx + (dy == 0 ? 1 : 0), y + dy + (dx == 0 ? 1 : 0));
        }
    } else if (state == dsEdit) {
        canvas.MoveTo(x, y - 4);
        canvas.LineTo(x, y + 5);
        canvas.MoveTo(x - 2, y - 4);
        canvas.LineTo(x + 3, y - 4);
        canvas.MoveTo(x - 2, y + 4);
        canvas.LineTo(x + 3, y + 4);
    } else {
        const std::array<POINT, 3> arrow{{{x - 2, y - 4}, {x - 2, y + 4}, {x + 2, y}}};
        canvas.Polygon(arrow);
    }
}

void TDBGrid::InvalidateRow(int row) {
    // Repaints one row across the full width, indicator included, without erasing; nothing happens
    // for row -1 or before the window exists.
    if (!HandleAllocated() || row < 0) return;
    const RECT client = ClientRect();
    const RECT line{0, TitleHeight() + row * rowHeight_, client.right, TitleHeight() + (row + 1) * rowHeight_};
    InvalidateRect(HandleOrNull(), &line, FALSE);
}

// ---- messages ----------------------------------------------------------------------------------------

void TDBGrid::WndProc(TMessage& m) {
    switch (m.Msg) {
    case WM_GETDLGCODE:
        // The MSG pointer may be null; DialogCode checks it.
        m.Result = LRESULT(DialogCode(reinterpret_cast<const MSG*>(m.LParam)));
        return;
    case WM_ERASEBKGND:
        // Paint covers every pixel itself, so erasing the background is skipped to avoid flicker.
        m.Result = 1;
        return;
    case WM_PAINT: {
        // Drawing goes through a memory DC the size of the update area; an empty area draws
        // nothing.
        const TPaintDC dc(HandleOrNull(), m.WParam);
        const RECT area = dc.Begun() ? dc.Info().rcPaint : ClientRect();
        if (area.right > area.left && area.bottom > area.top) {
            TMemoryDC buffer(dc, area);
            Paint(buffer, area);
        }
        return;
    }
    case WM_SIZE:
        // The base handles the size first, so ClientRect is current when rows, leftCol_ and the
        // bars are recomputed.
        TWinControl::WndProc(m);
        UpdateRowCount();
        leftCol_ = std::clamp(leftCol_, 0, MaxLeftCol());
        UpdateScrollBars();
        PlaceEditor();
        Invalidate();
        return;
    case WM_KEYDOWN: {
        if (KeyDown(WORD(m.WParam), KeyboardShiftState())) return;
        break;
    }
    case WM_CHAR:
        KeyPress(wchar_t(m.WParam));
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        MouseDown(POINT{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)}, m.Msg == WM_LBUTTONDBLCLK);
        break;
    case WM_MOUSEWHEEL:
        // One notch of 120 moves one record, up for a positive delta. Example: a delta of -240
        // moves down two; smaller deltas round to zero.
        if (link_->Active()) MoveBy(-GET_WHEEL_DELTA_WPARAM(m.WParam) / WHEEL_DELTA);
        return;
    case WM_VSCROLL:
        VerticalScroll(LOWORD(m.WParam));
        return;
    case WM_HSCROLL:
        HorizontalScroll(LOWORD(m.WParam));
        return;
    }
    TWinControl::WndProc(m);
}

UINT TDBGrid::DialogCode(const MSG* message) const {
    // Arrows and characters belong to the grid, Tab only with dgTabs.
    UINT code = DLGC_WANTARROWS | DLGC_WANTCHARS | (options_ & (1u << dgTabs) ? DLGC_WANTTAB : 0);
    if (message && message->message == WM_KEYDOWN) {
        // Enter edits a cell; Esc is the grid's while a record is being edited.
        if (message->wParam == VK_RETURN) code |= DLGC_WANTMESSAGE;
        if (message->wParam == VK_ESCAPE && IsEditing(ActiveDataSet()))
            code |= DLGC_WANTMESSAGE;
    }
    return code;
}

// ---- keyboard and mouse -------------------------------------------------------------------------------

bool TDBGrid::KeyDown(WORD key, TShiftState shift) {
    // Without an active dataset every key goes to the default handling.
    TDataSet* dataSet = ActiveDataSet();
    if (!dataSet) return false;
    const bool ctrl = shift & ssCtrl;
    // Insert and Ctrl+Delete need dgEditing, a grid that isn't read-only and a modifiable dataset.
    const bool mayChange = (options_ & (1u << dgEditing)) && !readOnly_ && dataSet->CanModify();
    switch (key) {
    case VK_UP: MoveUp(); return true;
    case VK_DOWN: MoveDown(); return true;
    case VK_PRIOR: MoveBy(-VisibleRowCount()); return true;
    case VK_NEXT: MoveBy(VisibleRowCount()); return true;
    case VK_HOME:
        if (ctrl) dataSet->First();
        else SetSelectedIndex(0);
        return true;
    case VK_END:
        if (ctrl) dataSet->Last();
        else SetSelectedIndex(ColumnCount() - 1);
        return true;
    case VK_LEFT: SetSelectedIndex(selected_ - 1); return true;
    case VK_RIGHT: SetSelectedIndex(selected_ + 1); return true;
    case VK_TAB:
        if (!(options_ & (1u << dgTabs))) return false;
        // Shift+Tab at the first column wraps to the last column of the record above unless the
        // dataset is at Bof; Tab at the last column wraps to column 0 of the next record, which
        // MoveDown may append.
        if (shift & ssShift) {
            if (selected_ > 0) SetSelectedIndex(selected_ - 1);
            else if (!dataSet->Bof()) {
                MoveUp();
                SetSelectedIndex(ColumnCount() - 1);
            }
        } else if (selected_ < ColumnCount() - 1) {
            SetSelectedIndex(selected_ + 1);
        } else {
            MoveDown();
            SetSelectedIndex(0);
        }
        return true;
    case VK_F2:
    case VK_RETURN:
        // Enter or F2 toggles the editor; closing it hands the typed text to the field first.
        if (EditorMode()) {
            editor_->Binding().Link().UpdateRecord();
            HideEditor();
        } else {
            ShowEditor();
        }
        return true;
    case VK_ESCAPE:
        CancelEditing();
        return true;
    case VK_INSERT:
        if (mayChange) dataSet->Insert();
        return true;
    case VK_DELETE:
        // Plain Delete returns false so the default handling receives it.
        if (!ctrl) return false;
        if (mayChange && !dataSet->IsEmpty()) DeleteRecord();
        return true;
    }
    return false;
}

void TDBGrid::KeyPress(wchar_t key) {
    // Control characters, typing while the editor is open and cells that can't be edited are left
    // alone.
    if (key < 32 || EditorMode() || !CanEditSelected()) return;
    ShowEditor();
    // The key typed replaces the cell's text, as in the editor's own typing.
    if (EditorMode()) SendMessageW(editor_->HandleOrNull(), WM_CHAR, WPARAM(key), 0);
}

void TDBGrid::MoveBy(int distance) {
    if (link_->Active()) link_->DataSet()->MoveBy(distance);
}

// A new record nobody typed into goes away when it is left; Up from the one
// appended at the end lands on the record before it.
void TDBGrid::MoveUp() {
    TDataSet* dataSet = link_->DataSet();
    // The editor's text goes into the record first, so Modified counts what was typed.
    dataSet->UpdateRecord();
    if (dataSet->State() == dsInsert && !dataSet->Modified() && dataSet->RecNo() == dataSet->RowCount())
        dataSet->Cancel();
    else
        dataSet->MoveBy(-1);
}

// Down past the last record starts a new one when the grid may edit.
void TDBGrid::MoveDown() {
    TDataSet* dataSet = link_->DataSet();
    // The editor's text goes into the record first, so typed text keeps a new record.
    dataSet->UpdateRecord();
    // An untouched new record in the middle is dropped; one at the end stays, so repeated Down
    // doesn't pile up empty records.
    if (dataSet->State() == dsInsert && !dataSet->Modified()) {
        if (dataSet->RecNo() < dataSet->RowCount()) dataSet->Cancel();
        return;
    }
    const bool mayAppend = (options_ & (1u << dgEditing)) && !readOnly_ && dataSet->CanModify();
    // No movement at Eof means the last record is current, and a new record is appended only when
    // the grid may edit.
    if (dataSet->MoveBy(1) == 0 && dataSet->Eof() && mayAppend) dataSet->Append();
}

void TDBGrid::DeleteRecord() {
    // With dgConfirmDelete off the record is deleted without asking.
    if (!(options_ & (1u << dgConfirmDelete)) || ConfirmRecordDelete()) link_->DataSet()->Delete();
}

void TDBGrid::CancelEditing() {
    TDataSet* dataSet = link_->DataSet();
    // Cancels only while a record is in edit or insert mode; the editor is hidden either way.
    if (IsEditing(dataSet)) dataSet->Cancel();
    HideEditor();
}

void TDBGrid::MouseDown(POINT p, bool doubleClick) {
    // Focus is taken even for clicks outside any cell.
    if (CanFocus() && !Focused()) SetFocus();
    int column = 0, row = 0;
    if (!link_->Active() || !CellAt(p, column, row) || row < 0 || row >= link_->RecordCount()) return;
    // sameCell is taken before moving, so only a click on the already selected cell opens the
    // editor; a double click or a click on the indicator doesn't.
    const bool sameCell = row == Row() && column == selected_;
    // The clicked row becomes a move relative to the current row. Example: current row 2, a click
    // on row 5 moves three records down.
    if (row != Row()) link_->DataSet()->MoveBy(row - Row());
    SetSelectedIndex(column);
    if (sameCell && !doubleClick && p.x >= DataLeft()) ShowEditor();
}

void TDBGrid::VerticalScroll(int code) {
    TDataSet* dataSet = ActiveDataSet();
    if (!dataSet) return;
    switch (code) {
    case SB_LINEUP: dataSet->MoveBy(-1); break;
    case SB_LINEDOWN: dataSet->MoveBy(1); break;
    case SB_PAGEUP: dataSet->MoveBy(-VisibleRowCount()); break;
    case SB_PAGEDOWN: dataSet->MoveBy(VisibleRowCount()); break;
    case SB_TOP: dataSet->First(); break;
    case SB_BOTTOM: dataSet->Last(); break;
    case SB_THUMBPOSITION: {
        SCROLLINFO info{sizeof info, SIF_TRACKPOS};
        GetScrollInfo(HandleOrNull(), SB_VERT, &info);
        // Positions map to record numbers because nPos was set to RecNo. SB_THUMBTRACK is not
        // handled, so the record changes when the thumb is released.
        dataSet->SetRecNo(std::clamp(info.nTrackPos, 1, dataSet->RowCount()));
        break;
    }
    }
}

void TDBGrid::HorizontalScroll(int code) {
    // One line or one page both move by a single column.
    int target = leftCol_;
    switch (code) {
    case SB_LINELEFT:
    case SB_PAGELEFT: --target; break;
    case SB_LINERIGHT:
    case SB_PAGERIGHT: ++target; break;
    case SB_LEFT: target = 0; break;
    case SB_RIGHT: target = MaxLeftCol(); break;
    // Tracking scrolls the columns live, unlike the vertical bar.
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO info{sizeof info, SIF_TRACKPOS};
        GetScrollInfo(HandleOrNull(), SB_HORZ, &info);
        target = info.nTrackPos;
        break;
    }
    default: return;
    }
    // Clamped to MaxLeftCol so the last column can't be scrolled away from the right edge.
    target = std::clamp(target, 0, MaxLeftCol());
    if (target == leftCol_) return;
    leftCol_ = target;
    UpdateScrollBars();
    PlaceEditor();
    Invalidate();
}

// ---- the in-place editor --------------------------------------------------------------------------------

bool TDBGrid::EditorMode() const { return editor_ && editor_->Visible(); }

void TDBGrid::SetEditorMode(bool value) {
    if (value) ShowEditor();
    else HideEditor();
}

TCustomEdit* TDBGrid::InplaceEditor() const { return editor_.get(); }

bool TDBGrid::CanEditSelected() const {
    // Editing needs dgEditing, a grid that isn't read-only, an active link, a field that is
    // neither read-only nor a blob, a column that isn't read-only and a modifiable dataset.
    if (!(options_ & (1u << dgEditing)) || readOnly_ || !link_->Active()) return false;
    TField* field = SelectedField();
    if (!field || field->ReadOnly() || field->IsBlob()) return false;
    const TColumn* column = shown_[size_t(selected_)].Column;
    return !(column && column->ReadOnly()) && link_->DataSet()->CanModify();
}

void TDBGrid::ShowEditor() {
    if (EditorMode() || !CanEditSelected() || !HandleAllocated()) return;
    ScrollColumnIntoView(selected_);
    editor_->SetFont(Font());
    // The binding follows the selected field by name each time the editor opens.
    editor_->Binding().SetDataField(SelectedField()->FieldName());
    editor_->SetVisible(true);
    PlaceEditor();
    // PlaceEditor hides the editor when the cell has no width, so the mode is checked again before
    // focusing.
    if (!EditorMode()) return;
    editor_->SetFocus();
    // All the text is selected so typing replaces the value.
    editor_->SelectAll();
}

void TDBGrid::HideEditor() {
    if (!EditorMode()) return;
    // The focus goes back first, so the editor hands its text over while it is still there.
    if (editor_->Focused() && HandleAllocated()) ::SetFocus(HandleOrNull());
    editor_->SetVisible(false);
}

// Over the selected cell of the current row (the first row of an empty
// dataset, where typing starts a new record), inside the cell's lines.
void TDBGrid::PlaceEditor() {
    if (!EditorMode()) return;
    const RECT cell = CellRect(selected_, std::max(0, Row()));
    if (cell.right <= cell.left) {
        HideEditor();
        return;
    }
    // One pixel less in each direction leaves the cell's right and bottom lines visible.
    editor_->SetBounds(cell.left, cell.top, cell.right - cell.left - 1, cell.bottom - cell.top - 1);
}

}  // namespace vx
