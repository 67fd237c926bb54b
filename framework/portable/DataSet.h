// Datasets and what binds controls to them.
//
//   TDataSet        abstract dataset: state, fields, current record,
//                   navigation, editing, bookmarks, notifications
//   TField          one column: name, label, type, value of the current record
//   TDataSource     the component bound controls name; relays a dataset's
//                   notifications to its data links
//   TDataLink       what a bound control holds: told of every change, keeps a
//                   window of rows for controls that show several records
//   TFieldDataLink  a data link for a control bound to one field
//
// Notification flow. Every change of a dataset becomes one TDataEvent,
// sent to each data source and from there to each data link:
//   deUpdateState      the state changed (open, close, edit, insert, browse):
//                      links call ActiveChanged or EditingChanged
//   deDataSetChange    the records or the current record changed as a whole
//                      (open, First, Last, post, cancel, delete, bookmarks)
//   deDataSetScroll    the current record moved by MoveBy/Next/Prior
//   deRecordChange     the current record's values changed without moving
//   deFieldChange      one field of the current record was set (info: TField*)
//   deUpdateRecord     before a post: links whose control was Modified() are
//                      asked to UpdateData, writing their text into the field
//   deCheckBrowseMode  before the dataset leaves editing on its own
//   deFocusControl     TField::FocusControl asks the field's control to take focus
// While controls are disabled (DisableControls) only deUpdateRecord and
// deCheckBrowseMode go out; the others are remembered and EnableControls
// sends one deUpdateState and/or deDataSetChange for them.
//
// Rows for grids. A grid does not move the current record to paint other
// rows: it reads them with TDataSet::RowText(row, field). Rows are numbered
// from 1 in browse order; while a record is being inserted it occupies row
// RecNo() and the stored records after it move down by one (RowCount()
// counts it). A TDataLink with BufferCount n keeps a window of n rows,
// FirstRow() .. FirstRow() + n - 1, that follows the current record the way
// a grid scrolls: ActiveRecord() is the current record's place in it.
#pragma once

#include "Component.h"
#include "Events.h"
#include "Streams.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vx {

class TDataSet;
class TDataSource;
class TDataLink;

// Errors of datasets and of the table engine behind them.
VX_EXCEPTION(EDatabaseError, Exception);

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };
extern const TEnumInfo DataSetStateInfo;

enum TFieldType { ftUnknown, ftString, ftSmallint, ftInteger, ftBoolean, ftAutoInc, ftMemo };
extern const TEnumInfo FieldTypeInfo;

enum TDataEvent {
    deFieldChange, deRecordChange, deDataSetChange, deDataSetScroll, deLayoutChange,
    deUpdateRecord, deUpdateState, deCheckBrowseMode, deFocusControl,
};

enum TBlobStreamMode { bmRead, bmWrite, bmReadWrite };

using TDataSetNotifyEvent = std::function<void(TDataSet* DataSet)>;
using TDataChangeEvent = std::function<void(TObject* Sender, class TField* Field)>;

// A field's value: Text for string and memo fields, Number for the others.
struct TFieldValue {
    bool IsNull = true;
    String Text;
    int64_t Number = 0;
};

// Marks a record; stays valid while that record exists, whatever else changes.
struct TBookmark {
    uint64_t Row = 0;
    int Hint = -1;  // the record's position when the bookmark was taken
    bool Valid() const { return Row != 0; }
};

class TField : public TObject {
    VX_CLASS(TField, TObject)

    TField(TDataSet* dataSet, const String& fieldName, TFieldType dataType, int size, int fieldNo);

    TDataSet* DataSet() const { return dataSet_; }
    const String& FieldName() const { return fieldName_; }
    // FieldName until a label is set.
    const String& DisplayLabel() const { return displayLabel_.empty() ? fieldName_ : displayLabel_; }
    void SetDisplayLabel(const String& label) { displayLabel_ = label; }
    TFieldType DataType() const { return dataType_; }
    // Characters for string fields, the stored leader for memos, 0 otherwise.
    int Size() const { return size_; }
    // Position in the table, from 1.
    int FieldNo() const { return fieldNo_; }
    // Position in the dataset's Fields, from 0.
    int Index() const;
    bool IsBlob() const { return dataType_ == ftMemo; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // Characters a grid column shows by default.
    int DisplayWidth() const;

    // The current record's value; an empty field reads as "" and 0.
    bool IsNull() const;
    String AsString() const;
    int AsInteger() const;
    bool AsBoolean() const;
    // Each raises EDatabaseError unless the dataset is editing, the field is
    // writable and the value fits; setting "" empties the field.
    void SetAsString(const String& value);
    void SetAsInteger(int value);
    void SetAsBoolean(bool value);
    void Clear();

    // The text an editor shows and accepts (the value as text).
    String Text() const { return AsString(); }
    void SetText(const String& text) { SetAsString(text); }
    // The text a grid shows: memos show "(MEMO)", or "(Memo)" when empty.
    String DisplayText() const;
    // Asks the controls bound to this field to take the focus.
    void FocusControl();

    // The text a value of this field shows (as DisplayText).
    String FormatDisplay(const TFieldValue& value) const;

private:
    TFieldValue Get() const;
    void Set(const TFieldValue& value);

    TDataSet* dataSet_;
    String fieldName_;
    String displayLabel_;
    TFieldType dataType_;
    int size_;
    int fieldNo_;
    bool readOnly_ = false;
};

class TDataSet : public TComponent {
    VX_CLASS(TDataSet, TComponent)

    explicit TDataSet(TComponent* owner);
    ~TDataSet() override;

    // ---- opening and state -----------------------------------------------------
    bool Active() const { return state_ != dsInactive; }
    // While the form is being read, opening waits for Loaded.
    void SetActive(bool active);
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }
    TDataSetState State() const { return state_; }

    // ---- fields (in the table's order) -------------------------------------------
    int FieldCount() const { return int(fields_.size()); }
    // Raises EListError for an index out of range.
    TField* Fields(int index) const;
    // Case-insensitive; nullptr when there is none.
    TField* FindField(const String& fieldName) const;
    // Raises EDatabaseError "Field 'X' not found".
    TField* FieldByName(const String& fieldName) const;

    // ---- navigation (each first posts or cancels a pending edit) -----------------
    void First();
    void Last();
    void Next() { MoveBy(1); }
    void Prior() { MoveBy(-1); }
    // Answers how far the current record moved.
    int MoveBy(int distance);
    // True after a move past the last record stopped at it, or when there are none.
    bool Eof() const { return eof_; }
    // True after First, after a move before the first record, or when there are none.
    bool Bof() const { return bof_; }
    bool IsEmpty() const { return RecordCount() == 0 && state_ != dsInsert; }
    // Stored records; 0 when empty or closed.
    int RecordCount() const;
    // The current record's row, from 1; 0 when there is none.
    int RecNo() const;
    void SetRecNo(int recNo);

    // ---- editing ------------------------------------------------------------------
    // On a table without records Edit starts a new record instead.
    void Edit();
    // A new, empty record before the current one.
    void Insert();
    // A new, empty record after the last one.
    void Append();
    // Stores the edited or new record; a no-op when not editing.
    void Post();
    void Cancel();
    // Raises EDatabaseError on an empty dataset.
    void Delete();
    // Whether a field was set since Edit or Insert.
    bool Modified() const { return modified_; }
    // Asks the bound controls to put their pending text into the fields.
    void UpdateRecord();
    // Posts a modified record, cancels an unmodified one.
    void CheckBrowseMode();
    virtual bool CanModify() const { return Active(); }

    // ---- bookmarks ----------------------------------------------------------------
    // An invalid bookmark when there is no current stored record.
    TBookmark GetBookmark() const;
    // Raises EDatabaseError "Record not found" when the record is gone.
    void GotoBookmark(const TBookmark& bookmark);
    void FreeBookmark(TBookmark& bookmark) { bookmark = TBookmark(); }
    bool BookmarkValid(const TBookmark& bookmark) const;

    // ---- bound controls -----------------------------------------------------------
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    // ---- memos and rows -------------------------------------------------------------
    // A stream over the field's value that the caller frees; a stream opened
    // for writing stores its content in the field when it is freed.
    TStream* CreateBlobStream(TField* field, TBlobStreamMode mode);
    // Stored records plus the one being inserted.
    int RowCount() const;
    // The display text of field in a row (from 1), without moving the current
    // record; the current row shows its unposted values. "" outside the rows.
    String RowText(int row, const TField* field) const;

    // ---- events -------------------------------------------------------------------
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent OnNewRecord;

    void Loaded() override;

protected:
    // ---- storage, supplied by descendants --------------------------------------------
    // Opens the storage and declares the fields with AddField; raises on failure.
    virtual void InternalOpen() = 0;
    virtual void InternalClose() = 0;
    virtual int InternalRecordCount() const = 0;
    virtual TFieldValue InternalGetValue(int index, const TField* field) const = 0;
    // Stores a record (index -1: a new one) with the changed fields; answers
    // its position afterwards.
    virtual int InternalPost(int index, const std::vector<std::optional<TFieldValue>>& changes) = 0;
    virtual void InternalDelete(int index) = 0;
    virtual uint64_t InternalRowId(int index) const = 0;
    // The position of a row, -1 when it is gone.
    virtual int InternalFindRow(uint64_t rowId, int hint) const = 0;
    // Raises EDatabaseError when the value cannot be stored in the field.
    virtual void InternalCheckValue(const TField* field, const TFieldValue& value) const {}

    TField* AddField(const String& fieldName, TFieldType dataType, int size, bool readOnly);
    // For a descendant's destructor: closes, without events, while its storage still exists.
    void CloseDataSet();
    void DataEvent(TDataEvent event, TField* field = nullptr);
    // Raises EDatabaseError "Cannot perform this operation on a closed dataset".
    void CheckActive() const;

private:
    friend class TField;
    friend class TDataSource;

    TFieldValue GetFieldValue(const TField* field) const;
    void SetFieldValue(TField* field, const TFieldValue& value);
    void OpenNow();
    void CloseNow(bool withEvents);
    void BeginInsert(int position);
    void ClampCurrent();
    void Fire(const TDataSetNotifyEvent& event) {
        if (event) event(this);
    }

    std::vector<std::unique_ptr<TField>> fields_;
    std::vector<TDataSource*> dataSources_;
    std::vector<std::optional<TFieldValue>> changes_;
    TDataSetState state_ = dsInactive;
    int current_ = 0;
    bool bof_ = true;
    bool eof_ = true;
    bool modified_ = false;
    bool streamedActive_ = false;
    int disableCount_ = 0;
    bool pendingState_ = false;
    bool pendingChange_ = false;
};

class TDataSource : public TComponent {
    VX_CLASS(TDataSource, TComponent)

    explicit TDataSource(TComponent* owner);
    ~TDataSource() override;

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Whether controls may put the dataset into edit mode themselves.
    bool AutoEdit() const { return autoEdit_; }
    void SetAutoEdit(bool autoEdit) { autoEdit_ = autoEdit; }
    // The dataset's state; dsInactive without an enabled, open dataset.
    TDataSetState State() const;
    // Puts the dataset into edit mode when AutoEdit allows it.
    void Edit();

    TDataChangeEvent OnDataChange;  // Field: the changed field, or nullptr for the whole record
    TNotifyEvent OnStateChange;
    TNotifyEvent OnUpdateData;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TDataSet;
    friend class TDataLink;

    void DataEvent(TDataEvent event, TField* field);
    void NotifyLinks(TDataEvent event, TField* field);

    TDataSet* dataSet_ = nullptr;
    std::vector<TDataLink*> links_;
    bool enabled_ = true;
    bool autoEdit_ = true;
    TDataSetState lastState_ = dsInactive;
};

class TDataLink : public TObject {
    VX_CLASS(TDataLink, TObject)

    TDataLink() = default;
    ~TDataLink() override;
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* DataSource() const { return dataSource_; }
    void SetDataSource(TDataSource* dataSource);
    TDataSet* DataSet() const;
    // The data source is enabled and its dataset open.
    bool Active() const { return active_; }
    // The dataset is in edit or insert state.
    bool Editing() const { return editing_; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // Rows the control shows (1 for a single-record control).
    int BufferCount() const { return bufferCount_; }
    void SetBufferCount(int count);
    // The dataset row shown first, from 1.
    int FirstRow() const { return firstRow_; }
    // The current record's place in the window, from 0.
    int ActiveRecord() const;
    // Rows of the window that hold a record.
    int RecordCount() const;

    // Puts the dataset into edit mode (AutoEdit permitting) unless read-only;
    // answers Editing().
    bool Edit();
    // The control holds text not yet in the dataset; it is asked for it by
    // UpdateData before the record is posted.
    void Modified() { modified_ = true; }
    // Asks the control for pending text now.
    void UpdateRecord();

protected:
    virtual void ActiveChanged() {}
    virtual void CheckBrowseMode() {}
    virtual void DataSetChanged() { RecordChanged(nullptr); }
    // distance: how many rows the window scrolled (positive: down).
    virtual void DataSetScrolled(int distance) { DataSetChanged(); }
    virtual void EditingChanged() {}
    virtual void FocusControl(TField* field) {}
    virtual void LayoutChanged() { DataSetChanged(); }
    // field: the changed field, or nullptr for the whole record.
    virtual void RecordChanged(TField* field) {}
    virtual void UpdateData() {}

private:
    friend class TDataSource;

    void DataEvent(TDataEvent event, TField* field);
    void UpdateState();
    // Moves the window so that it holds the current record; answers the rows it moved.
    int FollowCurrent();

    TDataSource* dataSource_ = nullptr;
    bool active_ = false;
    bool editing_ = false;
    bool readOnly_ = false;
    bool modified_ = false;
    int bufferCount_ = 1;
    int firstRow_ = 1;
};

// Its events carry the link as Sender.
class TFieldDataLink : public TDataLink {
    VX_CLASS(TFieldDataLink, TDataLink)

    const String& FieldName() const { return fieldName_; }
    void SetFieldName(const String& fieldName);
    // nullptr while inactive or when the dataset has no such field.
    TField* Field() const { return field_; }
    // Active, not read-only, and the field can be written.
    bool CanModify() const;

    TNotifyEvent OnDataChange;     // the field's value may differ: show it again
    TNotifyEvent OnEditingChange;
    TNotifyEvent OnUpdateData;     // put the control's text into Field()
    TNotifyEvent OnActiveChange;
    TNotifyEvent OnFocusControl;   // the field asked for the focus

protected:
    void ActiveChanged() override;
    void EditingChanged() override;
    void FocusControl(TField* field) override;
    void LayoutChanged() override;
    void RecordChanged(TField* field) override;
    void UpdateData() override;

private:
    void UpdateField();
    void Fire(const TNotifyEvent& event) {
        if (event) event(this);
    }

    String fieldName_;
    TField* field_ = nullptr;
};

}  // namespace vx
