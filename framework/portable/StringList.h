// Lists of strings.
//
//   TStrings     abstract list of strings with attached objects: text,
//                comma text, name=value pairs, update nesting
//   TStringList  the list that stores them itself: sorting, duplicates,
//                case sensitivity, owned objects, change events
#pragma once

#include "Events.h"
#include "Persistent.h"

#include <functional>
#include <vector>

namespace vx {

class TStrings : public TPersistent {
    VX_CLASS(TStrings, TPersistent)

    // ---- storage, supplied by descendants -----------------------------------
    virtual int Count() const = 0;
    virtual String Get(int index) const = 0;
    // The default replaces the line by Delete and InsertObject, keeping its object.
    virtual void Put(int index, const String& s);
    // The default stores no objects: Objects answers nullptr, SetObject does nothing.
    virtual TObject* Objects(int index) const;
    virtual void SetObject(int index, TObject* object);
    virtual void Insert(int index, const String& s) = 0;
    virtual void InsertObject(int index, const String& s, TObject* object);
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    String operator[](int index) const { return Get(index); }

    // ---- editing ----------------------------------------------------------------
    // Answers the index of the new line.
    virtual int Add(const String& s);
    virtual int AddObject(const String& s, TObject* object);
    void AddStrings(const TStrings& strings);
    virtual void Exchange(int index1, int index2);
    // The line at curIndex, with its object, ends up at newIndex.
    virtual void Move(int curIndex, int newIndex);
    // Copies the lines, objects and separators of another TStrings.
    void Assign(const TPersistent* source) override;

    // ---- searching ------------------------------------------------------------
    // -1 when absent; compared by CompareStrings (case-insensitive here).
    virtual int IndexOf(const String& s) const;
    // The first line "name<separator>..." whose name matches; -1 when none.
    int IndexOfName(const String& name) const;
    // Same lines in the same order, compared exactly.
    bool Equals(const TStrings& other) const;

    // ---- whole text -----------------------------------------------------------
    // Every line followed by CR LF.
    String Text() const;
    // Lines end at CR, LF or CR LF; a last line without terminator counts.
    virtual void SetText(const String& text);
    String CommaText() const;
    void SetCommaText(const String& text);
    // Items joined by Delimiter; items with blanks, control characters,
    // the quote character or the delimiter are quoted with QuoteChar.
    String DelimitedText() const;
    // Items separated by Delimiter or blanks; a quoted item keeps both; a
    // NUL byte ends the text.
    void SetDelimitedText(const String& text);
    char Delimiter() const { return delimiter_; }
    void SetDelimiter(char c) { delimiter_ = c; }
    char QuoteChar() const { return quoteChar_; }
    void SetQuoteChar(char c) { quoteChar_ = c; }

    // ---- name=value pairs -----------------------------------------------------
    char NameValueSeparator() const { return nameValueSeparator_; }
    void SetNameValueSeparator(char c) { nameValueSeparator_ = c; }
    // The part before the first separator; "" for a line without one.
    String Names(int index) const;
    // The part after the first separator; "" for a line without one.
    String ValueFromIndex(int index) const;
    String Values(const String& name) const;
    // An empty value deletes the entry; a missing name is appended.
    void SetValue(const String& name, const String& value);

    // ---- updates --------------------------------------------------------------
    // Calls nest; SetUpdateState runs when the outermost pair begins and ends.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return updateCount_; }

protected:
    // Told when the outermost BeginUpdate begins (true) and its EndUpdate ends (false).
    virtual void SetUpdateState(bool updating);
    // <0, 0, >0 like AnsiCompareText; lists may compare differently.
    virtual int CompareStrings(const String& a, const String& b) const;
    [[noreturn]] static void IndexError(int index);

private:
    String JoinDelimited(char delimiter, char quote) const;
    void SplitDelimited(const String& text, char delimiter, char quote);

    int updateCount_ = 0;
    char delimiter_ = ',';
    char quoteChar_ = '"';
    char nameValueSeparator_ = '=';
};

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList;
// <0 when line a belongs before line b, 0 when equal, >0 after.
using TStringListSortCompare = std::function<int(const TStringList& list, int a, int b)>;

class TStringList : public TStrings {
    VX_CLASS(TStringList, TStrings)

    TStringList() = default;
    explicit TStringList(bool ownsObjects) : ownsObjects_(ownsObjects) {}
    // Deletes owned objects; no change events fire.
    ~TStringList() override;
    TStringList(const TStringList&) = delete;
    TStringList& operator=(const TStringList&) = delete;

    int Count() const override { return int(items_.size()); }
    String Get(int index) const override;
    // Raises EListError on a sorted list.
    void Put(int index, const String& s) override;
    TObject* Objects(int index) const override;
    // Does not delete the object it replaces.
    void SetObject(int index, TObject* object) override;
    // Raises EListError on a sorted list.
    void Insert(int index, const String& s) override;
    void InsertObject(int index, const String& s, TObject* object) override;
    void Delete(int index) override;
    void Clear() override;
    // On a sorted list the line goes to its place; Duplicates decides
    // what an equal line does (dupError raises EListError).
    int Add(const String& s) override;
    int AddObject(const String& s, TObject* object) override;
    void Exchange(int index1, int index2) override;
    // Raises EListError on a sorted list.
    void Move(int curIndex, int newIndex) override;
    int IndexOf(const String& s) const override;

    // Binary search on a sorted list: true when found; index is the match
    // (the first of equal lines with dupAccept) or where s would go.
    bool Find(const String& s, int& index) const;
    void Sort();
    // Sorts an unsorted list with compare; a sorted list stays as it is.
    void CustomSort(const TStringListSortCompare& compare);

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    TDuplicates Duplicates() const { return duplicates_; }
    void SetDuplicates(TDuplicates duplicates) { duplicates_ = duplicates; }
    bool CaseSensitive() const { return caseSensitive_; }
    // A sorted list is sorted again under the new rule.
    void SetCaseSensitive(bool caseSensitive);
    // Owned objects are deleted with their line and with the list.
    bool OwnsObjects() const { return ownsObjects_; }
    void SetOwnsObjects(bool owns) { ownsObjects_ = owns; }

    // Fire around every change, and once around an outermost update.
    TNotifyEvent OnChanging;
    TNotifyEvent OnChange;

protected:
    void SetUpdateState(bool updating) override;
    int CompareStrings(const String& a, const String& b) const override;
    virtual void Changing();
    virtual void Changed();

private:
    struct Item {
        String text;
        TObject* object = nullptr;
    };

    void CheckIndex(int index, int limit) const;
    void InsertItem(int index, const String& s, TObject* object);
    void ArrangeBy(const TStringListSortCompare& compare);

    std::vector<Item> items_;
    bool sorted_ = false;
    bool caseSensitive_ = false;
    bool ownsObjects_ = false;
    TDuplicates duplicates_ = dupIgnore;
};

}  // namespace vx
