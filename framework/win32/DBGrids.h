// The data grid: the records of a dataset as rows, its fields as columns.
//
//   TColumnTitle    the caption over a column (the field's label when it has
//                   none of its own)
//   TColumn         one column: the field it shows, its width and title
//   TDBGridColumns  the grid's columns (a collection, "Columns" in form
//                   descriptions); without any the grid shows every field
//   TDBGrid         indicator column, title row, the rows of a window that
//                   follows the current record, keyboard and mouse, scroll
//                   bars (the horizontal one only while columns are out of
//                   sight), and an in-place editor that writes through the field
#pragma once

#include "framework/portable/Collection.h"
#include "framework/win32/DBCtrls.h"

#include <memory>
#include <vector>

namespace vx {

class TDBGrid;
class TColumn;

class TColumnTitle : public TPersistent {
    VX_CLASS(TColumnTitle, TPersistent)

    explicit TColumnTitle(TColumn* column) : column_(column) {}

    // The caption set for the column, or else the display label of its field
    // (the field name while the grid has no open dataset).
    String Caption() const;
    void SetCaption(const String& value);
    // Whether a caption of its own was set.
    bool HasCaption() const { return !caption_.empty(); }
    void Assign(const TPersistent* source) override;

private:
    friend class TColumn;
    TColumn* column_;
    String caption_;
};

class TColumn : public TCollectionItem {
    VX_CLASS(TColumn, TCollectionItem)

    explicit TColumn(TCollection* collection);
    ~TColumn() override;

    const String& FieldName() const { return fieldName_; }
    void SetFieldName(const String& value);
    // The dataset's field of that name; nullptr without an open dataset or such a field.
    TField* Field() const;
    TColumnTitle* Title() const { return title_.get(); }
    void SetTitle(TColumnTitle* value) { title_->Assign(value); }
    // The width set, or the field's display width in the grid's font.
    int Width() const;
    void SetWidth(int value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);
    bool Visible() const { return visible_; }
    void SetVisible(bool value);

    TDBGrid* Grid() const;
    String DisplayName() const override;
    void Assign(const TPersistent* source) override;

private:
    friend class TColumnTitle;
    String fieldName_;
    std::unique_ptr<TColumnTitle> title_;
    int width_ = -1;  // -1: the field's display width
    bool readOnly_ = false;
    bool visible_ = true;
};

class TDBGridColumns : public TCollection {
    VX_CLASS(TDBGridColumns, TCollection)

    explicit TDBGridColumns(TDBGrid* grid);
    TDBGrid* Grid() const { return grid_; }
    TColumn* Items(int index) const { return static_cast<TColumn*>(TCollection::Items(index)); }
    TColumn* Add() { return static_cast<TColumn*>(TCollection::Add()); }

protected:
    void Update(TCollectionItem* item) override;

private:
    friend class TColumn;
    TDBGrid* grid_;
};

enum TDBGridOption { dgEditing, dgTitles, dgIndicator, dgColLines, dgRowLines, dgTabs, dgConfirmDelete };
using TDBGridOptions = unsigned;  // bit i is TDBGridOption i
extern const TEnumInfo DBGridOptionInfo;
constexpr TDBGridOptions kDefaultGridOptions = (1u << dgEditing) | (1u << dgTitles) | (1u << dgIndicator) |
                                               (1u << dgColLines) | (1u << dgRowLines) | (1u << dgTabs) |
                                               (1u << dgConfirmDelete);

class TDBGrid : public TWinControl {
    VX_CLASS(TDBGrid, TWinControl)

    explicit TDBGrid(TComponent* owner);
    ~TDBGrid() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* value);
    TDBGridColumns* Columns() const { return columns_.get(); }
    void SetColumns(TDBGridColumns* value) { columns_->Assign(value); }
    // The colour of the indicator column and the title row.
    TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(TColor value);
    TDBGridOptions Options() const { return options_; }
    void SetOptions(TDBGridOptions value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }

    // ---- what the grid shows ---------------------------------------------------------
    // The columns shown: the visible ones of Columns, or every field without any.
    int ColumnCount() const { return int(shown_.size()); }
    TField* ColumnField(int column) const;
    String ColumnTitle(int column) const;
    // The column's own width; the last one may be drawn wider (CellRect).
    int ColumnWidth(int column) const;
    // Rows of records that fit below the title row (at least one).
    int VisibleRowCount() const;
    // The current record's row in the window, from 0; -1 without records.
    int Row() const;
    // The dataset row (from 1) shown in the window's first row.
    int FirstRow() const;
    // The first column shown after the indicator (horizontal scrolling).
    int LeftCol() const { return leftCol_; }
    // The selected column of the current row.
    int SelectedIndex() const { return selected_; }
    void SetSelectedIndex(int column);
    TField* SelectedField() const { return ColumnField(selected_); }
    // The cell of a column and a window row in client coordinates; row -1 is
    // the title row. Empty when the column is scrolled out of sight. The
    // last column stretches to the grid's right edge when there is room.
    RECT CellRect(int column, int row) const;
    // The text a cell of a window row shows.
    String CellText(int column, int row) const;

    // ---- the in-place editor --------------------------------------------------------
    bool EditorMode() const;
    // Shows the editor over the selected cell when the cell can be edited.
    void SetEditorMode(bool value);
    TCustomEdit* InplaceEditor() const;

protected:
    void CreateParams(TCreateParams& params) override;
    void InitializeWnd() override;
    void WndProc(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;
    void Loaded() override;
    void FontChanged() override;

private:
    class Link;
    class Editor;
    friend class Link;
    friend class Editor;
    friend class TColumn;
    friend class TDBGridColumns;

    struct ShownColumn {
        TColumn* Column;  // nullptr for a column made for a field
        TField* Field;
    };

    // The dataset while the link is active, else nullptr.
    TDataSet* ActiveDataSet() const;

    // ---- what the data link reports -----------------------------------------------------
    void LinkActiveChanged();
    void LinkDataChanged();
    void LinkEditingChanged();
    void LinkRecordChanged();
    void LinkFocus(TField* field);
    // Columns, fields, measures and scroll bars again.
    void LayoutChanged();

    // ---- geometry ---------------------------------------------------------------------------
    void MeasureFont();
    int DefaultColumnWidth(const TField* field) const;
    int IndicatorWidth() const;
    int TitleHeight() const;
    int DataLeft() const { return IndicatorWidth(); }
    // The last column that may come first and still leave the rest visible.
    int MaxLeftCol() const;
    void ScrollColumnIntoView(int column);
    void UpdateRowCount();
    void UpdateScrollBars();
    // The column and window row under a client point; false outside the cells.
    bool CellAt(POINT p, int& column, int& row) const;

    // ---- painting -------------------------------------------------------------------------
    void Paint(HDC dc, const RECT& area);
    void PaintTitleRow(TCanvas& canvas, int width);
    void PaintRow(TCanvas& canvas, int row, int width);
    void PaintIndicator(TCanvas& canvas, const RECT& cell);
    void InvalidateRow(int row);

    // ---- keyboard, mouse and scroll bars ------------------------------------------------------
    // Answers whether the key was used.
    bool KeyDown(WORD key, TShiftState shift);
    void KeyPress(wchar_t key);
    void MouseDown(POINT p, bool doubleClick);
    void VerticalScroll(int code);
    void HorizontalScroll(int code);
    UINT DialogCode(const MSG* message) const;
    void MoveBy(int distance);
    void MoveDown();
    void MoveUp();
    void DeleteRecord();
    void CancelEditing();

    // ---- editor ---------------------------------------------------------------------------
    bool CanEditSelected() const;
    void ShowEditor();
    void HideEditor();
    void PlaceEditor();

    std::unique_ptr<Link> link_;
    std::unique_ptr<TDBGridColumns> columns_;
    std::unique_ptr<Editor> editor_;
    std::vector<ShownColumn> shown_;
    TColor fixedColor_ = clBtnFace;
    TDBGridOptions options_ = kDefaultGridOptions;
    bool readOnly_ = false;
    int leftCol_ = 0;
    int selected_ = 0;
    int rowHeight_ = 18;
    int charWidth_ = 7;
};

}  // namespace vx
