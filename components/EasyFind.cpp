#include "components/EasyFind.h"

#include "components/BusyCursor.h"
#include "components/WildcardMatch.h"
#include "framework/portable/AnsiText.h"
#include "framework/portable/FrameworkTexts.h"
#include "framework/portable/ScopeGuard.h"
#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"

namespace vx {

const TClassInfo& TEasyFind::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TEasyFind>("TEasyFind", TComponent::StaticClassInfo())
            .Property("MultiCharPattern", &TEasyFind::MultiCharPattern, &TEasyFind::SetMultiCharPattern)
            .Property("SingleCharPattern", &TEasyFind::SingleCharPattern, &TEasyFind::SetSingleCharPattern)
            .Property("CaseSensitive", &TEasyFind::CaseSensitive, &TEasyFind::SetCaseSensitive)
            .Property("AllowWildcards", &TEasyFind::AllowWildcards, &TEasyFind::SetAllowWildcards)
            .Property("DataSource", &TEasyFind::DataSource, &TEasyFind::SetDataSource)
            .Property("SearchField", &TEasyFind::SearchField, &TEasyFind::SetSearchField)
            .Property("SearchKey", &TEasyFind::SearchKey, &TEasyFind::SetSearchKey)
            .Creatable()
            .Build();
    return info;
}

TEasyFind::TEasyFind(TComponent* owner) : TComponent(owner) {}

TEasyFind::~TEasyFind() { Destroying(); }

void TEasyFind::SetDataSource(TDataSource* value) {
    if (value == dataSource_) return;
    if (dataSource_) dataSource_->RemoveFreeNotification(this);
    dataSource_ = value;
    if (value) value->FreeNotification(this);
}

void TEasyFind::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove && component == dataSource_) dataSource_ = nullptr;
}

TField* TEasyFind::FindSearchField() const {
    TDataSet* dataSet = dataSource_ ? dataSource_->DataSet() : nullptr;
    if (!dataSet) return nullptr;
    for (int i = 0; i < dataSet->FieldCount(); ++i)
        if (AnsiSameText(dataSet->Fields(i)->DisplayLabel(), searchField_)) return dataSet->Fields(i);
    return nullptr;
}

void TEasyFind::Find() {
    TField* field = FindSearchField();
    if (!field) {
        continueFromNext_ = false;
        throw EDBSearchPatternNotFound("Search Field not in Dataset");
    }
    // FindNext compares with the plain upper-casing, so the same one is kept
    // here; otherwise a key with national letters could never be continued.
    lastKey_ = UpperCase(searchKey_);
    lastField_ = UpperCase(searchField_);
    const TKeyMatcher matcher(searchKey_, caseSensitive_, allowWildcards_,
                              TWildcards(multiCharPattern_, singleCharPattern_));

    TDataSet& dataSet = *field->DataSet();
    // The bound controls stay switched off for the whole scan, so the grid does
    // not repaint for every record passed, and come back even when a move fails.
    dataSet.DisableControls();
    const auto controlsOn = ScopeExit([&dataSet] { dataSet.EnableControls(); });
    TBusyCursor busy;
    TBookmark start = dataSet.GetBookmark();
    if (!Scan(dataSet, *field, matcher)) {
        // Without a stored record to go back to (an empty dataset, a record
        // that was being inserted) the search simply ends where it stopped.
        if (dataSet.BookmarkValid(start)) dataSet.GotoBookmark(start);
        continueFromNext_ = false;
    }
    dataSet.FreeBookmark(start);
}

// The record current when the dataset reports its end is tested too, so a
// FindNext on the last record tests that record again.
bool TEasyFind::Scan(TDataSet& dataSet, const TField& field, const TKeyMatcher& matcher) const {
    if (continueFromNext_) dataSet.Next();
    else dataSet.First();
    while (true) {
        // Memo fields are read whole, like every other field's text.
        if (matcher.Matches(field.Text())) return true;
        if (dataSet.Eof()) return false;
        dataSet.Next();
    }
}

void TEasyFind::FindNext() {
    continueFromNext_ = false;
    if (searchKey_.empty() || UpperCase(searchKey_) != lastKey_ || UpperCase(searchField_) != lastField_)
        throw EDBSearchError(FrameworkText(TFrameworkText::NoSearchToContinue));
    continueFromNext_ = true;
    const auto done = ScopeExit([this] { continueFromNext_ = false; });
    Find();
}

void RegisterEasyFind() { RegisterClassInfo(TEasyFind::StaticClassInfo()); }

}  // namespace vx
