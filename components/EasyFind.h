// TEasyFind: incremental search over a dataset. Find makes current the
// first record, from the top, whose value in the search field matches the
// search key; FindNext goes on from the record after the current one. A
// search that finds nothing leaves the current record where it was.
//
//   TEasyFind                  the component (DataSource, SearchField, SearchKey, matcher settings)
//   EDBSearchError             FindNext without a search to continue
//   EDBSearchPatternNotFound   the dataset has no field by the search field's name
#pragma once

#include "framework/portable/DataSet.h"

namespace vx {

VX_EXCEPTION(EDBSearchError, Exception);
VX_EXCEPTION(EDBSearchPatternNotFound, Exception);

class TKeyMatcher;

class TEasyFind : public TComponent {
    VX_CLASS(TEasyFind, TComponent)

    explicit TEasyFind(TComponent* owner);
    ~TEasyFind() override;

    // Only the first four characters take part in a search.
    const String& MultiCharPattern() const { return multiCharPattern_; }
    void SetMultiCharPattern(const String& value) { multiCharPattern_ = value; }
    char SingleCharPattern() const { return singleCharPattern_; }
    void SetSingleCharPattern(char value) { singleCharPattern_ = value; }
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool value) { caseSensitive_ = value; }
    bool AllowWildcards() const { return allowWildcards_; }
    void SetAllowWildcards(bool value) { allowWildcards_ = value; }
    TDataSource* DataSource() const { return dataSource_; }
    void SetDataSource(TDataSource* value);
    // The field's display label, without regard to case.
    const String& SearchField() const { return searchField_; }
    void SetSearchField(const String& value) { searchField_ = value; }
    const String& SearchKey() const { return searchKey_; }
    void SetSearchKey(const String& value) { searchKey_ = value; }

    // Raises EDBSearchPatternNotFound "Search Field not in Dataset" when the
    // dataset (or the data source) is missing or has no such field.
    void Find();
    // Raises EDBSearchError with the framework's text for a search that never
    // began ("No initial Find/Locate done first" in English) unless the key is
    // not empty and key and field are those of the last Find.
    void FindNext();

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TField* FindSearchField() const;
    // Walks from the first (or the next) record to the first match.
    bool Scan(TDataSet& dataSet, const TField& field, const TKeyMatcher& matcher) const;

    String multiCharPattern_ = "%";
    char singleCharPattern_ = '_';
    bool caseSensitive_ = false;
    bool allowWildcards_ = false;
    TDataSource* dataSource_ = nullptr;
    String searchField_;
    String searchKey_;
    String lastKey_;    // both upper-cased, of the last Find
    String lastField_;
    bool continueFromNext_ = false;
};

// Makes TEasyFind known to form descriptions.
void RegisterEasyFind();

}  // namespace vx
