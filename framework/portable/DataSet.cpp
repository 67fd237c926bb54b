/*
 * Implements a record cursor, TDataSet, over rows that sit behind its Internal* methods, together
 * with the fields that read and write through it and the fan-out of its events to data-aware
 * controls. Reads go from TField to TDataSet::GetFieldValue, which prefers a pending change. Edits
 * collect in changes_, one optional slot per field, until Post hands them to InternalPost or
 * Cancel drops them. Each state change or move becomes a DataEvent that the dataset sends to its
 * TDataSource objects, each source to its TDataLink objects, and each link to its virtual
 * handlers. TDataLink also keeps a window of bufferCount_ rows that follows the current record,
 * and navigation first settles a pending edit through CheckBrowseMode.
 */
#include "DataSet.h"

#include "AnsiText.h"
#include "ScopeGuard.h"
#include "SysUtils.h"
#include "TypeInfo.h"

#include <algorithm>

namespace vx {

const TEnumInfo DataSetStateInfo{"TDataSetState", {"dsInactive", "dsBrowse", "dsEdit", "dsInsert"}};
const TEnumInfo FieldTypeInfo{"TFieldType",
                              {"ftUnknown", "ftString", "ftSmallint", "ftInteger", "ftBoolean", "ftAutoInc", "ftMemo"}};

namespace {

// The shared refusal for value writes and writable blob streams outside edit or insert mode.
[[noreturn]] void NotEditing() { throw EDatabaseError("Dataset not in edit or insert mode"); }

}  // namespace

// ==== TField ==================================================================================

const TClassInfo& TField::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TField>("TField", TObject::StaticClassInfo()).Build();
    return info;
}

// fieldNo counts from 1 (see AddField); FieldNo() - 1 indexes the dataset's changes_.
TField::TField(TDataSet* dataSet, const String& fieldName, TFieldType dataType, int size, int fieldNo)
    : dataSet_(dataSet), fieldName_(fieldName), dataType_(dataType), size_(size), fieldNo_(fieldNo) {}

int TField::Index() const {
    for (int i = 0; i < dataSet_->FieldCount(); ++i)
        if (dataSet_->Fields(i) == this) return i;
    return -1;
}

// In characters: a string field's declared size, 6 for smallint, 5 for boolean, 10 for the other
// types.
int TField::DisplayWidth() const {
    switch (dataType_) {
    case ftString: return size_;
    case ftSmallint: return 6;
    case ftBoolean: return 5;
    default: return 10;
    }
}

// Goes through the dataset, so during an edit it returns the pending value rather than the stored
// one.
TFieldValue TField::Get() const { return dataSet_->GetFieldValue(this); }
void TField::Set(const TFieldValue& value) { dataSet_->SetFieldValue(this, value); }

bool TField::IsNull() const { return Get().IsNull; }

// Null gives "". Booleans become "True" or "False", and numbers become decimal text.
String TField::AsString() const {
    const TFieldValue v = Get();
    if (v.IsNull) return String();
    if (dataType_ == ftString || dataType_ == ftMemo) return v.Text;
    if (dataType_ == ftBoolean) return v.Number ? "True" : "False";
    return IntToStr(v.Number);
}

int TField::AsInteger() const {
    const TFieldValue v = Get();
    if (v.IsNull) return 0;
    // An empty text gives 0; other text goes through StrToInt.
    if (dataType_ == ftString || dataType_ == ftMemo) return v.Text.empty() ? 0 : StrToInt(v.Text);
    return int(v.Number);
}

bool TField::AsBoolean() const {
    const TFieldValue v = Get();
    if (v.IsNull) return false;
    // Case-insensitive: "true" gives true, while "yes", "1" and any other text give false.
    if (dataType_ == ftString || dataType_ == ftMemo) return SameText(v.Text, "True");
    return v.Number != 0;
}

void TField::SetAsString(const String& value) {
    TFieldValue v;
    // An empty string stores null for every field type, including string fields.
    v.IsNull = value.empty();
    if (dataType_ == ftString || dataType_ == ftMemo) v.Text = value;
    else if (dataType_ == ftBoolean && !v.IsNull) {
        // Only "True" or "False" in any case is accepted for a boolean field; "1" raises
        // EConvertError.
        if (!SameText(value, "True") && !SameText(value, "False"))
            throw EConvertError(Format("'%s' is not a valid boolean value", value));
        v.Number = SameText(value, "True");
    } else if (!v.IsNull) v.Number = StrToInt(value);
    Set(v);
}

void TField::SetAsInteger(int value) {
    if (dataType_ == ftString || dataType_ == ftMemo) SetAsString(IntToStr(value));
    else Set(TFieldValue{false, String(), value});
}

void TField::SetAsBoolean(bool value) {
    // Text fields store "True" or "False"; all other fields store 1 or 0.
    if (dataType_ == ftString || dataType_ == ftMemo) SetAsString(value ? "True" : "False");
    else Set(TFieldValue{false, String(), value ? 1 : 0});
}

void TField::Clear() { Set(TFieldValue()); }

String TField::FormatDisplay(const TFieldValue& v) const {
    // Memo fields never show their content: "(Memo)" when null or empty, "(MEMO)" when they hold
    // text.
    if (dataType_ == ftMemo) return v.IsNull || v.Text.empty() ? "(Memo)" : "(MEMO)";
    if (v.IsNull) return String();
    if (dataType_ == ftString) return v.Text;
    if (dataType_ == ftBoolean) return v.Number ? "True" : "False";
    return IntToStr(v.Number);
}

// Used for the current row; RowText formats other rows with FormatDisplay directly.
String TField::DisplayText() const { return FormatDisplay(Get()); }

// Broadcast to every link; only a TFieldDataLink bound to this field acts on it.
void TField::FocusControl() { dataSet_->DataEvent(deFocusControl, this); }

// ==== TDataSet ================================================================================

const TClassInfo& TDataSet::StaticClassInfo() {
    // Active is published so that a form can open the dataset once it has been read, through
    // SetActive and Loaded.
    static const TClassInfo info = TClassBuilder<TDataSet>("TDataSet", TComponent::StaticClassInfo())
                                       .Property("Active", &TDataSet::Active, &TDataSet::SetActive)
                                       .Event("BeforeOpen", &TDataSet::BeforeOpen)
                                       .Event("AfterOpen", &TDataSet::AfterOpen)
                                       .Event("BeforeClose", &TDataSet::BeforeClose)
                                       .Event("AfterClose", &TDataSet::AfterClose)
                                       .Event("BeforeInsert", &TDataSet::BeforeInsert)
                                       .Event("AfterInsert", &TDataSet::AfterInsert)
                                       .Event("BeforeEdit", &TDataSet::BeforeEdit)
                                       .Event("AfterEdit", &TDataSet::AfterEdit)
                                       .Event("BeforePost", &TDataSet::BeforePost)
                                       .Event("AfterPost", &TDataSet::AfterPost)
                                       .Event("BeforeCancel", &TDataSet::BeforeCancel)
                                       .Event("AfterCancel", &TDataSet::AfterCancel)
                                       .Event("BeforeDelete", &TDataSet::BeforeDelete)
                                       .Event("AfterDelete", &TDataSet::AfterDelete)
                                       .Event("BeforeScroll", &TDataSet::BeforeScroll)
                                       .Event("AfterScroll", &TDataSet::AfterScroll)
                                       .Event("OnNewRecord", &TDataSet::OnNewRecord)
                                       .Build();
    return info;
}

TDataSet::TDataSet(TComponent* owner) : TComponent(owner) {}

TDataSet::~TDataSet() {
    // Sets csDestroying so TDataSource::State reports dsInactive while the sources detach.
    // SetDataSet(nullptr) erases the source from dataSources_, so the loop ends.
    Destroying();
    // The data sources must let go while this object is still whole.
    while (!dataSources_.empty()) dataSources_.back()->SetDataSet(nullptr);
}

// ---- opening ------------------------------------------------------------------------------------

void TDataSet::SetActive(bool active) {
    // During form reading, opening is only remembered; Loaded acts on it once the whole form
    // exists.
    if (InState(csLoading)) {
        streamedActive_ = active;
        return;
    }
    if (active == Active()) return;
    // Closing by this route fires BeforeClose and AfterClose, unlike CloseDataSet.
    if (active) OpenNow();
    else CloseNow(true);
}

void TDataSet::Loaded() {
    // The base call clears csLoading first, so SetActive below opens instead of storing the flag
    // again.
    TComponent::Loaded();
    if (streamedActive_) SetActive(true);
}

void TDataSet::OpenNow() {
    // A BeforeOpen handler that throws stops the open, leaving the dataset closed.
    Fire(BeforeOpen);
    fields_.clear();
    {
        // InternalOpen builds the fields afresh through AddField. If it throws, the partial fields
        // are dropped and the state stays dsInactive.
        const auto dropFields = ScopeFail([this] { fields_.clear(); });
        InternalOpen();
    }
    state_ = dsBrowse;
    current_ = 0;
    bof_ = true;
    // A new cursor always starts at the first record with bof_ set; eof_ is set too only when
    // there are no records.
    eof_ = InternalRecordCount() == 0;
    DataEvent(deUpdateState);
    Fire(AfterOpen);
}

void TDataSet::CloseNow(bool withEvents) {
    if (withEvents) Fire(BeforeClose);
    // Pending edits are discarded, never posted.
    state_ = dsInactive;
    changes_.clear();
    modified_ = false;
    InternalClose();
    // The links hear of the inactive state while the fields still exist, so a TFieldDataLink drops
    // its field pointer before fields_ is cleared.
    DataEvent(deUpdateState);
    fields_.clear();
    bof_ = eof_ = true;
    current_ = 0;
    if (withEvents) Fire(AfterClose);
}

void TDataSet::CloseDataSet() {
    // Closes without BeforeClose or AfterClose.
    if (Active()) CloseNow(false);
}

void TDataSet::CheckActive() const {
    if (!Active()) throw EDatabaseError("Cannot perform this operation on a closed dataset");
}

// ---- fields -------------------------------------------------------------------------------------

TField* TDataSet::AddField(const String& fieldName, TFieldType dataType, int size, bool readOnly) {
    // The field number is the position plus 1, so the first field is number 1.
    fields_.push_back(std::make_unique<TField>(this, fieldName, dataType, size, int(fields_.size()) + 1));
    fields_.back()->SetReadOnly(readOnly);
    return fields_.back().get();
}

TField* TDataSet::Fields(int index) const {
    if (index < 0 || index >= FieldCount()) throw EListError(Format("List index out of bounds (%d)", index));
    return fields_[std::size_t(index)].get();
}

TField* TDataSet::FindField(const String& fieldName) const {
    // First case-insensitive match wins; nullptr when there is none.
    for (const auto& f : fields_)
        if (AnsiSameText(f->FieldName(), fieldName)) return f.get();
    return nullptr;
}

TField* TDataSet::FieldByName(const String& fieldName) const {
    TField* f = FindField(fieldName);
    if (!f) throw EDatabaseError(Format("Field '%s' not found", fieldName));
    return f;
}

TFieldValue TDataSet::GetFieldValue(const TField* field) const {
    // The order matters: closed gives an empty value, then a set change slot wins during edit or
    // insert. An insert row or an empty dataset with no change gives an empty value. Only after
    // that is the stored row at current_ read, so InternalGetValue is never asked for a missing
    // row.
    if (!Active()) return TFieldValue();
    const std::size_t i = std::size_t(field->FieldNo() - 1);
    if ((state_ == dsEdit || state_ == dsInsert) && i < changes_.size() && changes_[i]) return *changes_[i];
    if (state_ == dsInsert || InternalRecordCount() == 0) return TFieldValue();
    return InternalGetValue(current_, field);
}

void TDataSet::SetFieldValue(TField* field, const TFieldValue& value) {
    // This is the only path by which a field writes. Edit and BeginInsert sized changes_ to the
    // field count, so the index below is in range.
    if (state_ != dsEdit && state_ != dsInsert) NotEditing();
    if (field->ReadOnly()) throw EDatabaseError(Format("Field '%s' cannot be modified", field->FieldName()));
    // A value the descendant rejects raises here, before anything is stored.
    InternalCheckValue(field, value);
    changes_[std::size_t(field->FieldNo() - 1)] = value;
    modified_ = true;
    DataEvent(deFieldChange, field);
}

// ---- navigation ---------------------------------------------------------------------------------

int TDataSet::RecordCount() const { return Active() ? InternalRecordCount() : 0; }

// Counts from 1. An insert row counts as a record even in an empty dataset (RecNo 1), while an
// empty dataset in browse mode gives 0.
int TDataSet::RecNo() const {
    if (!Active()) return 0;
    if (state_ == dsInsert) return current_ + 1;
    return InternalRecordCount() == 0 ? 0 : current_ + 1;
}

void TDataSet::SetRecNo(int recNo) {
    // The pending edit is settled first, because posting it can change the current position and
    // with it RecNo. From RecNo 3, SetRecNo(7) becomes MoveBy(4).
    CheckBrowseMode();
    MoveBy(recNo - RecNo());
}

void TDataSet::ClampCurrent() {
    // An empty dataset leaves current_ at 0.
    current_ = std::clamp(current_, 0, std::max(0, InternalRecordCount() - 1));
}

void TDataSet::First() {
    CheckActive();
    CheckBrowseMode();
    Fire(BeforeScroll);
    current_ = 0;
    // bof_ is always set here, while eof_ is set only when there are no records.
    bof_ = true;
    eof_ = InternalRecordCount() == 0;
    DataEvent(deDataSetChange);
    Fire(AfterScroll);
}

void TDataSet::Last() {
    CheckActive();
    CheckBrowseMode();
    Fire(BeforeScroll);
    // An empty dataset stays at 0 with both flags set.
    current_ = std::max(0, InternalRecordCount() - 1);
    eof_ = true;
    bof_ = InternalRecordCount() == 0;
    DataEvent(deDataSetChange);
    Fire(AfterScroll);
}

int TDataSet::MoveBy(int distance) {
    CheckActive();
    CheckBrowseMode();
    const int count = InternalRecordCount();
    // A zero move fires no scroll events. An empty dataset sets both flags.
    if (distance == 0 || count == 0) {
        if (count == 0) bof_ = eof_ = true;
        return 0;
    }
    Fire(BeforeScroll);
    // Widened to 64 bits so that current_ plus a huge distance cannot overflow before the clamp.
    const int target = int(std::clamp<int64_t>(int64_t(current_) + distance, 0, count - 1));
    const int moved = target - current_;
    current_ = target;
    if (distance > 0) {
        // eof_ is set only when the move was cut short. With 10 records, from index 8 MoveBy(5)
        // reaches index 9, moved 1 < 5, so eof_ is true. From index 7, MoveBy(2) moves the full 2
        // and eof_ stays false.
        eof_ = moved < distance;
        if (moved) bof_ = false;
    } else {
        // Mirror case: from index 2, MoveBy(-5) stops at 0, moved -2 > -5, so bof_ is true.
        bof_ = moved > distance;
        if (moved) eof_ = false;
    }
    // BeforeScroll and AfterScroll fire even when the cursor was already at the end, but the
    // controls hear a scroll only when it moved.
    if (moved) DataEvent(deDataSetScroll);
    Fire(AfterScroll);
    return moved;
}

// ---- editing ------------------------------------------------------------------------------------

void TDataSet::Edit() {
    // Already in edit or insert mode: nothing happens, and no events fire.
    if (state_ == dsEdit || state_ == dsInsert) return;
    CheckActive();
    if (!CanModify()) throw EDatabaseError("Cannot modify a read-only dataset");
    // There is no record to edit, so an empty dataset starts an insert instead.
    if (InternalRecordCount() == 0) {
        Insert();
        return;
    }
    Fire(BeforeEdit);
    // One empty slot per field; a null slot means the stored value still applies.
    changes_.assign(fields_.size(), std::nullopt);
    modified_ = false;
    state_ = dsEdit;
    DataEvent(deUpdateState);
    Fire(AfterEdit);
}

// position is the index the new row will take; current_ points there while the insert is open, and
// the stored rows from there on appear one row lower.
void TDataSet::BeginInsert(int position) {
    CheckActive();
    // Settles a previous edit first, so only one record is ever pending.
    CheckBrowseMode();
    if (!CanModify()) throw EDatabaseError("Cannot modify a read-only dataset");
    Fire(BeforeInsert);
    Fire(BeforeScroll);
    changes_.assign(fields_.size(), std::nullopt);
    modified_ = false;
    current_ = position;
    state_ = dsInsert;
    bof_ = eof_ = false;
    DataEvent(deUpdateState);
    // OnNewRecord runs in insert state, so its handler can preset field values through
    // SetFieldValue.
    Fire(OnNewRecord);
    DataEvent(deDataSetChange);
    Fire(AfterInsert);
    Fire(AfterScroll);
}

void TDataSet::Insert() {
    CheckActive();
    CheckBrowseMode();
    // A new row goes before the current record, or at 0 in an empty dataset.
    BeginInsert(InternalRecordCount() == 0 ? 0 : current_);
}

void TDataSet::Append() {
    CheckActive();
    CheckBrowseMode();
    // The index one past the last record, so the new row goes at the end.
    BeginInsert(InternalRecordCount());
}

void TDataSet::UpdateRecord() {
    // Asks the links to write control contents into the fields. DataEvent passes this event
    // through even while controls are disabled.
    if (state_ == dsEdit || state_ == dsInsert) DataEvent(deUpdateRecord);
}

void TDataSet::Post() {
    // Runs before the state check, so edits still sitting in controls are written into changes_
    // before they are posted.
    UpdateRecord();
    if (state_ != dsEdit && state_ != dsInsert) return;
    Fire(BeforePost);
    // InternalPost gets -1 for a new row or the current index for an edit, and returns the index
    // where the row now stands.
    current_ = InternalPost(state_ == dsInsert ? -1 : current_, changes_);
    state_ = dsBrowse;
    changes_.clear();
    modified_ = false;
    bof_ = eof_ = false;
    DataEvent(deUpdateState);
    DataEvent(deDataSetChange);
    Fire(AfterPost);
}

void TDataSet::Cancel() {
    if (state_ != dsEdit && state_ != dsInsert) return;
    Fire(BeforeCancel);
    state_ = dsBrowse;
    changes_.clear();
    modified_ = false;
    // A cancelled insert can leave current_ one past the last record, for example 3 after Append
    // on 3 records; the clamp brings it back to 2.
    ClampCurrent();
    eof_ = bof_ = InternalRecordCount() == 0;
    DataEvent(deUpdateState);
    DataEvent(deDataSetChange);
    Fire(AfterCancel);
}

void TDataSet::Delete() {
    CheckActive();
    // Deleting an unposted new row simply cancels it.
    if (state_ == dsInsert) {
        Cancel();
        return;
    }
    if (InternalRecordCount() == 0) throw EDatabaseError("Cannot perform this operation on an empty dataset");
    if (!CanModify()) throw EDatabaseError("Cannot modify a read-only dataset");
    // Pending changes to the record are discarded before it is deleted.
    if (state_ == dsEdit) Cancel();
    Fire(BeforeDelete);
    Fire(BeforeScroll);
    InternalDelete(current_);
    // After the last record is deleted, the cursor moves to the new last one.
    ClampCurrent();
    bof_ = eof_ = InternalRecordCount() == 0;
    DataEvent(deDataSetChange);
    Fire(AfterDelete);
    Fire(AfterScroll);
}

// Every move, insert and bookmark jump calls this, so leaving an edited record posts it when it
// was modified and cancels it otherwise.
void TDataSet::CheckBrowseMode() {
    if (state_ != dsEdit && state_ != dsInsert) return;
    DataEvent(deCheckBrowseMode);
    UpdateRecord();
    if (modified_) Post();
    else Cancel();
}

// ---- bookmarks ----------------------------------------------------------------------------------

TBookmark TDataSet::GetBookmark() const {
    // Without a stored current row there is nothing to mark: closed, inserting or empty gives an
    // empty bookmark.
    if (!Active() || state_ == dsInsert || InternalRecordCount() == 0) return TBookmark();
    // Keeps the row's identity together with its position, which InternalFindRow may use as a
    // hint.
    return TBookmark{InternalRowId(current_), current_};
}

bool TDataSet::BookmarkValid(const TBookmark& bookmark) const {
    // True only while the marked row can still be found.
    return Active() && bookmark.Valid() && InternalFindRow(bookmark.Row, bookmark.Hint) >= 0;
}

void TDataSet::GotoBookmark(const TBookmark& bookmark) {
    CheckActive();
    CheckBrowseMode();
    // An empty bookmark and a row that has gone both end in "Record not found".
    const int pos = bookmark.Valid() ? InternalFindRow(bookmark.Row, bookmark.Hint) : -1;
    if (pos < 0) throw EDatabaseError("Record not found");
    Fire(BeforeScroll);
    current_ = pos;
    // Both flags are cleared even when the row is the first or the last.
    bof_ = eof_ = false;
    DataEvent(deDataSetChange);
    Fire(AfterScroll);
}

// ---- notifications ------------------------------------------------------------------------------

void TDataSet::DisableControls() { ++disableCount_; }

void TDataSet::EnableControls() {
    // Nested: only the call that brings the count back to 0 replays events. A surplus call at 0 is
    // ignored.
    if (disableCount_ == 0 || --disableCount_ > 0) return;
    const bool state = pendingState_, change = pendingChange_;
    pendingState_ = pendingChange_ = false;
    // At most one state event and then one change event are replayed, however many were held back.
    if (state) DataEvent(deUpdateState);
    if (change) DataEvent(deDataSetChange);
}

void TDataSet::DataEvent(TDataEvent event, TField* field) {
    // While controls are disabled, deUpdateRecord and deCheckBrowseMode still go out, because Post
    // and navigation need the controls' contents. deFocusControl is dropped, and all other events
    // fold into a single pending change.
    if (ControlsDisabled() && event != deUpdateRecord && event != deCheckBrowseMode) {
        if (event == deUpdateState) pendingState_ = true;
        else if (event != deFocusControl) pendingChange_ = true;
        return;
    }
    // A handler may add or remove data sources; walk a copy.
    const std::vector<TDataSource*> sources = dataSources_;
    for (TDataSource* source : sources)
        if (std::find(dataSources_.begin(), dataSources_.end(), source) != dataSources_.end())
            source->DataEvent(event, field);
}

// ---- memo streams and rows -----------------------------------------------------------------------

namespace {

// The field's value as a memory stream; a writable one stores its content
// back into the field when it is freed.
class TBlobStream : public TMemoryStream {
public:
    TBlobStream(TField* field, TBlobStreamMode mode) : field_(field), mode_(mode) {
        // Read and read-write streams start with the field's current text at position 0, while
        // bmWrite starts empty.
        if (mode != bmWrite) {
            const String text = field->AsString();
            if (!text.empty()) WriteBuffer(text.data(), text.size());
            SetPosition(0);
        }
    }
    ~TBlobStream() override {
        // The field is written back only when the stream was written to or resized; merely reading
        // leaves the field untouched.
        if (mode_ == bmRead || !written_) return;
        try {
            // An empty stream writes null, as SetAsString does for "".
            field_->SetAsString(String(reinterpret_cast<const char*>(Memory()), std::size_t(Size())));
        } catch (...) {
            // A destructor may not throw; the value was checked when the stream was made.
        }
    }
    std::size_t Write(const void* buffer, std::size_t count) override {
        written_ = true;
        return TMemoryStream::Write(buffer, count);
    }
    void SetSize(int64_t size) override {
        written_ = true;
        TMemoryStream::SetSize(size);
    }

private:
    TField* field_;
    TBlobStreamMode mode_;
    bool written_ = false;
};

}  // namespace

TStream* TDataSet::CreateBlobStream(TField* field, TBlobStreamMode mode) {
    // Only fields of this dataset are accepted. The caller owns the returned stream.
    if (!field || field->DataSet() != this) throw EDatabaseError("The field does not belong to this dataset");
    if (mode != bmRead) {
        // Writable modes are refused outside edit or insert mode. The write-back happens when the
        // stream is deleted, so it must be freed before Post or Cancel; otherwise SetAsString
        // raises inside the destructor and the content is lost.
        if (state_ != dsEdit && state_ != dsInsert) NotEditing();
        if (field->ReadOnly()) throw EDatabaseError(Format("Field '%s' cannot be modified", field->FieldName()));
    }
    return new TBlobStream(field, mode);
}

// Includes the unposted insert row, which is what grids page through.
int TDataSet::RowCount() const { return RecordCount() + (state_ == dsInsert ? 1 : 0); }

String TDataSet::RowText(int row, const TField* field) const {
    if (!field || row < 1 || row > RowCount()) return String();
    // The current row goes through DisplayText, so it shows pending changes.
    if (row == RecNo()) return field->DisplayText();
    int index = row - 1;
    // Rows after the insert position belong to stored records one index lower. With the new row at
    // index 2 (row 3), row 4 shows stored record 2 and row 2 shows stored record 1.
    if (state_ == dsInsert && index > current_) --index;
    return field->FormatDisplay(InternalGetValue(index, field));
}

// ==== TDataSource =============================================================================

const TClassInfo& TDataSource::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TDataSource>("TDataSource", TComponent::StaticClassInfo())
                                       .Property("AutoEdit", &TDataSource::AutoEdit, &TDataSource::SetAutoEdit)
                                       .Property("DataSet", &TDataSource::DataSet, &TDataSource::SetDataSet)
                                       .Property("Enabled", &TDataSource::Enabled, &TDataSource::SetEnabled)
                                       .Event("OnDataChange", &TDataSource::OnDataChange)
                                       .Event("OnStateChange", &TDataSource::OnStateChange)
                                       .Event("OnUpdateData", &TDataSource::OnUpdateData)
                                       .Creatable()
                                       .Build();
    return info;
}

TDataSource::TDataSource(TComponent* owner) : TComponent(owner) {}

TDataSource::~TDataSource() {
    Destroying();
    // Detaches from the dataset first, then releases every link; each SetDataSource(nullptr)
    // erases the link from links_, so the loop ends.
    SetDataSet(nullptr);
    while (!links_.empty()) links_.back()->SetDataSource(nullptr);
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
    if (dataSet == dataSet_) return;
    if (dataSet_) {
        auto& list = dataSet_->dataSources_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        // Drops the two-way destruction link to the old dataset as well as the list entry.
        dataSet_->RemoveFreeNotification(this);
    }
    dataSet_ = dataSet;
    if (dataSet_) {
        dataSet_->dataSources_.push_back(this);
        // The two-way link lets the dataset's destruction reach this source through Notification.
        dataSet_->FreeNotification(this);
    }
    // The links re-read the state of the new dataset, and if it is open they also refresh their
    // data.
    DataEvent(deUpdateState, nullptr);
    if (State() != dsInactive) DataEvent(deDataSetChange, nullptr);
}

void TDataSource::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // Lets go of a dataset that is being destroyed.
    if (operation == TOperation::opRemove && component == dataSet_) SetDataSet(nullptr);
}

void TDataSource::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    DataEvent(deUpdateState, nullptr);
    if (State() != dsInactive) DataEvent(deDataSetChange, nullptr);
}

TDataSetState TDataSource::State() const {
    // Disabled, detached or a dataset under destruction all read as inactive.
    return enabled_ && dataSet_ && !dataSet_->InState(csDestroying) ? dataSet_->State() : dsInactive;
}

void TDataSource::Edit() {
    // Starts an edit only when AutoEdit is on and the dataset is browsing.
    if (autoEdit_ && State() == dsBrowse) dataSet_->Edit();
}

void TDataSource::DataEvent(TDataEvent event, TField* field) {
    // State events always pass, even when disabled, so the links see the source become inactive.
    // OnStateChange fires only when the state actually differs from the last one seen.
    if (event == deUpdateState) {
        if (State() != lastState_) {
            lastState_ = State();
            if (OnStateChange) OnStateChange(this);
        }
    } else if (!enabled_ || State() == dsInactive) {
        return;
    } else if (event == deUpdateRecord && OnUpdateData) {
        OnUpdateData(this);
    }
    NotifyLinks(event, field);
    const bool dataChanged = event == deFieldChange || event == deRecordChange || event == deDataSetChange ||
                             event == deDataSetScroll || event == deLayoutChange;
    // The changed field is passed only for deFieldChange; every other data event reports nullptr.
    if (dataChanged && OnDataChange) OnDataChange(this, event == deFieldChange ? field : nullptr);
}

void TDataSource::NotifyLinks(TDataEvent event, TField* field) {
    // Walk a copy, because a handler may detach links; links removed meanwhile are skipped.
    const std::vector<TDataLink*> links = links_;
    for (TDataLink* link : links)
        if (std::find(links_.begin(), links_.end(), link) != links_.end()) link->DataEvent(event, field);
}

// ==== TDataLink ===============================================================================

const TClassInfo& TDataLink::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TDataLink>("TDataLink", TObject::StaticClassInfo()).Build();
    return info;
}

TDataLink::~TDataLink() { SetDataSource(nullptr); }

void TDataLink::SetDataSource(TDataSource* dataSource) {
    if (dataSource == dataSource_) return;
    if (dataSource_) {
        auto& list = dataSource_->links_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    dataSource_ = dataSource;
    if (dataSource_) dataSource_->links_.push_back(this);
    // Recomputes active and editing for the new source and calls the handlers if either changed.
    UpdateState();
}

TDataSet* TDataLink::DataSet() const { return dataSource_ ? dataSource_->DataSet() : nullptr; }

void TDataLink::UpdateState() {
    const TDataSetState state = dataSource_ ? dataSource_->State() : dsInactive;
    const bool active = state != dsInactive;
    const bool editing = state == dsEdit || state == dsInsert;
    // When activity changes, the window is reset to the first row and ActiveChanged fires, and
    // EditingChanged is not called as well. Otherwise a change of editing alone calls
    // EditingChanged.
    if (active != active_) {
        active_ = active;
        editing_ = editing;
        modified_ = false;
        firstRow_ = 1;
        if (active_) FollowCurrent();
        ActiveChanged();
    } else if (editing != editing_) {
        editing_ = editing;
        EditingChanged();
    }
}

void TDataLink::SetBufferCount(int count) {
    // The window holds at least one row.
    bufferCount_ = std::max(1, count);
    if (active_) {
        FollowCurrent();
        DataSetChanged();
    }
}

// Moves the window of bufferCount_ rows just enough to show the current record, then slides it
// back up so that it stays full when it can. With 5 rows buffered, firstRow_ 1, RecNo 8 and 20
// rows, firstRow_ becomes 4 and the call returns 3. With 10 rows, firstRow_ 8 and RecNo 9, the
// clamp gives 6 (rows 6 to 10).
int TDataLink::FollowCurrent() {
    TDataSet* dataSet = DataSet();
    const int before = firstRow_;
    const int current = dataSet ? dataSet->RecNo() : 0;
    const int rows = dataSet ? dataSet->RowCount() : 0;
    if (current > 0 && current < firstRow_) firstRow_ = current;
    if (current >= firstRow_ + bufferCount_) firstRow_ = current - bufferCount_ + 1;
    // Rows below the last record stay empty only when all records fit.
    firstRow_ = std::max(1, std::min(firstRow_, rows - bufferCount_ + 1));
    if (current > 0 && current < firstRow_) firstRow_ = current;
    return firstRow_ - before;
}

int TDataLink::ActiveRecord() const {
    TDataSet* dataSet = DataSet();
    // The current record's offset inside the window, counting from 0; 0 when there is no current
    // record.
    return active_ && dataSet->RecNo() > 0 ? dataSet->RecNo() - firstRow_ : 0;
}

int TDataLink::RecordCount() const {
    TDataSet* dataSet = DataSet();
    if (!active_) return 0;
    // Rows of the window that hold data: with 7 rows, firstRow_ 4 and 5 buffered, 4.
    return std::clamp(dataSet->RowCount() - firstRow_ + 1, 0, bufferCount_);
}

bool TDataLink::Edit() {
    // Returns whether the link is editing afterwards; the source starts an edit only under
    // AutoEdit.
    if (!readOnly_ && dataSource_ && !editing_) dataSource_->Edit();
    return editing_;
}

void TDataLink::UpdateRecord() {
    // Only a link marked modified pushes its control's contents, and the mark is cleared
    // afterwards.
    if (!modified_) return;
    UpdateData();
    modified_ = false;
}

void TDataLink::DataEvent(TDataEvent event, TField* field) {
    switch (event) {
    case deUpdateState: UpdateState(); break;
    case deFieldChange:
    case deRecordChange: RecordChanged(field); break;
    case deDataSetChange:
        // A new record or a scroll drops the control-side modified mark.
        modified_ = false;
        FollowCurrent();
        DataSetChanged();
        break;
    case deDataSetScroll: {
        modified_ = false;
        // Handlers receive how far the window moved, so they can shift rows rather than redraw
        // them all.
        DataSetScrolled(FollowCurrent());
        break;
    }
    case deLayoutChange:
        FollowCurrent();
        LayoutChanged();
        break;
    case deUpdateRecord: UpdateRecord(); break;
    case deCheckBrowseMode: CheckBrowseMode(); break;
    case deFocusControl: FocusControl(field); break;
    }
}

// ==== TFieldDataLink ==========================================================================

const TClassInfo& TFieldDataLink::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TFieldDataLink>("TFieldDataLink", TDataLink::StaticClassInfo()).Build();
    return info;
}

void TFieldDataLink::SetFieldName(const String& fieldName) {
    if (fieldName == fieldName_) return;
    // An unchanged name is a no-op; a new one is looked up again at once.
    fieldName_ = fieldName;
    UpdateField();
}

void TFieldDataLink::UpdateField() {
    TDataSet* dataSet = DataSet();
    // Resolved only while active, and a name the dataset does not have gives nullptr. OnDataChange
    // fires either way so the control redraws.
    field_ = Active() && !fieldName_.empty() ? dataSet->FindField(fieldName_) : nullptr;
    Fire(OnDataChange);
}

// All four must allow it: the link, a bound field, the field itself and the dataset.
bool TFieldDataLink::CanModify() const { return !ReadOnly() && field_ && !field_->ReadOnly() && DataSet()->CanModify(); }

void TFieldDataLink::ActiveChanged() {
    // Fields are rebuilt on every open, so the pointer is looked up again each time activity
    // changes.
    UpdateField();
    Fire(OnActiveChange);
}

void TFieldDataLink::EditingChanged() { Fire(OnEditingChange); }

void TFieldDataLink::FocusControl(TField* field) {
    // Only a focus request for this link's own field fires OnFocusControl.
    if (field && field == field_) Fire(OnFocusControl);
}

void TFieldDataLink::LayoutChanged() { UpdateField(); }

void TFieldDataLink::RecordChanged(TField* field) {
    // A null field means the whole record changed; another field's change is ignored.
    if (!field || field == field_) Fire(OnDataChange);
}

void TFieldDataLink::UpdateData() {
    // Without a bound field there is nothing to write.
    if (field_) Fire(OnUpdateData);
}

}  // namespace vx
