/*
 * TStrings builds editing, searching, whole-text and name=value handling on Get, Count, Insert,
 * Delete and Clear, which TStringList implements over a vector of text and object pairs. Steps
 * that touch several items run between BeginUpdate and EndUpdate, so a TStringList reports them as
 * one OnChanging and OnChange pair. TStringList adds a sorted mode searched by binary search, a
 * duplicates rule, case-sensitive comparison, and optional ownership of the objects, which it
 * deletes when their items go.
 */
#include "StringList.h"

#include "AnsiText.h"
#include "SysUtils.h"
#include "TypeInfo.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace vx {

const TClassInfo& TStrings::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TStrings>("TStrings", TPersistent::StaticClassInfo()).Build();
    return info;
}

const TClassInfo& TStringList::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TStringList>("TStringList", TStrings::StaticClassInfo()).Build();
    return info;
}

namespace {

// Positions in a sorted list follow the order, so Put, InsertObject and Move refuse to run there.
[[noreturn]] void SortedListError() { throw EListError("Operation not allowed on sorted list"); }

// Blanks and control characters separate items outside quotes.
bool IsSeparatorBlank(char c) { return c != '\0' && static_cast<unsigned char>(c) <= 32; }

// RAII pair of BeginUpdate and EndUpdate.
class UpdateScope {
public:
    // The destructor ends the update even when the body throws, so the update count never stays
    // raised.
    explicit UpdateScope(TStrings& strings) : strings_(strings) { strings_.BeginUpdate(); }
    ~UpdateScope() { strings_.EndUpdate(); }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

private:
    TStrings& strings_;
};

}  // namespace

// ---- TStrings: storage defaults -------------------------------------------------

void TStrings::Put(int index, const String& s) {
    // The default replaces the text by deleting and inserting, carrying the item's object over;
    // the update scope makes the two steps one change.
    UpdateScope update(*this);
    TObject* object = Objects(index);
    SetObject(index, nullptr);  // so that a list owning it does not delete it
    Delete(index);
    InsertObject(index, s, object);
}

TObject* TStrings::Objects(int) const { return nullptr; }
void TStrings::SetObject(int, TObject*) {}

void TStrings::InsertObject(int index, const String& s, TObject* object) {
    UpdateScope update(*this);
    Insert(index, s);
    SetObject(index, object);
}

void TStrings::IndexError(int index) { throw EListError(Format("List index out of bounds (%d)", index)); }

// ---- TStrings: editing ----------------------------------------------------------

int TStrings::Add(const String& s) {
    // Appends through Insert at Count; TStringList has its own Add that finds the place in sorted
    // order.
    const int index = Count();
    Insert(index, s);
    return index;
}

int TStrings::AddObject(const String& s, TObject* object) {
    UpdateScope update(*this);
    const int index = Add(s);
    SetObject(index, object);
    return index;
}

void TStrings::AddStrings(const TStrings& strings) {
    UpdateScope update(*this);
    // Counted up front so that adding a list to itself terminates.
    const int count = strings.Count();
    for (int i = 0; i < count; ++i) AddObject(strings.Get(i), strings.Objects(i));
}

void TStrings::Exchange(int index1, int index2) {
    UpdateScope update(*this);
    // Both items are read before the first Put changes index1. Each Put keeps the old object, so
    // the objects are swapped afterwards with SetObject.
    const String s1 = Get(index1), s2 = Get(index2);
    TObject* o1 = Objects(index1);
    TObject* o2 = Objects(index2);
    Put(index1, s2);
    SetObject(index1, o2);
    Put(index2, s1);
    SetObject(index2, o1);
}

void TStrings::Move(int curIndex, int newIndex) {
    if (curIndex == newIndex) return;
    UpdateScope update(*this);
    const String s = Get(curIndex);
    TObject* object = Objects(curIndex);
    SetObject(curIndex, nullptr);  // so that a list owning it does not delete it
    // newIndex counts after the removal: moving 0 to 2 in a, b, c gives b, c, a.
    Delete(curIndex);
    InsertObject(newIndex, s, object);
}

void TStrings::Assign(const TPersistent* source) {
    const auto* strings = dynamic_cast<const TStrings*>(source);
    // Anything other than a list goes to TPersistent::Assign, and from there to the source's
    // AssignTo.
    if (!strings) {
        inherited::Assign(source);
        return;
    }
    // Without this check, Clear would empty the source before AddStrings read it.
    if (strings == this) return;
    UpdateScope update(*this);
    Clear();
    delimiter_ = strings->delimiter_;
    quoteChar_ = strings->quoteChar_;
    nameValueSeparator_ = strings->nameValueSeparator_;
    AddStrings(*strings);
}

// ---- TStrings: searching --------------------------------------------------------

int TStrings::IndexOf(const String& s) const {
    // A linear search through CompareStrings, so it ignores case unless a subclass compares
    // otherwise; the first match wins.
    for (int i = 0, n = Count(); i < n; ++i)
        if (CompareStrings(Get(i), s) == 0) return i;
    return -1;
}

int TStrings::IndexOfName(const String& name) const {
    for (int i = 0, n = Count(); i < n; ++i) {
        const String line = Get(i);
        // The name is the text before the first separator; a line without a separator never
        // matches.
        const std::size_t sep = line.find(nameValueSeparator_);
        if (sep != String::npos && CompareStrings(line.substr(0, sep), name) == 0) return i;
    }
    return -1;
}

bool TStrings::Equals(const TStrings& other) const {
    const int n = Count();
    if (n != other.Count()) return false;
    for (int i = 0; i < n; ++i)
        if (Get(i) != other.Get(i)) return false;
    return true;
}

int TStrings::CompareStrings(const String& a, const String& b) const { return AnsiCompareText(a, b); }

// ---- TStrings: whole text -------------------------------------------------------

String TStrings::Text() const {
    String result;
    // Every line, the last included, ends with CRLF; an empty list gives an empty text.
    for (int i = 0, n = Count(); i < n; ++i) result.append(Get(i)).append("\r\n");
    return result;
}

void TStrings::SetText(const String& text) {
    UpdateScope update(*this);
    Clear();
    ForEachLine(text, [this](std::string_view line) { Add(String(line)); });
}

// Always a comma and a double quote, whatever delimiter_ and quoteChar_ hold.
String TStrings::CommaText() const { return JoinDelimited(',', '"'); }
void TStrings::SetCommaText(const String& text) { SplitDelimited(text, ',', '"'); }
String TStrings::DelimitedText() const { return JoinDelimited(delimiter_, quoteChar_); }
void TStrings::SetDelimitedText(const String& text) { SplitDelimited(text, delimiter_, quoteChar_); }

String TStrings::JoinDelimited(char delimiter, char quote) const {
    const int n = Count();
    // A lone empty item must still read back as one item.
    if (n == 1 && Get(0).empty()) return String(2, quote);
    String result;
    for (int i = 0; i < n; ++i) {
        const String item = Get(i);
        const bool needsQuotes = std::any_of(item.begin(), item.end(), [&](char c) {
            // An item is quoted when it holds a blank or control character, the quote or the
            // delimiter, so a and b c join as a,"b c". Empty items among others stay bare, because
            // an empty field between delimiters reads back as one item.
            return static_cast<unsigned char>(c) <= 32 || c == quote || c == delimiter;
        });
        if (i > 0) result += delimiter;
        result += needsQuotes ? AnsiQuotedStr(item, quote) : item;
    }
    return result;
}

void TStrings::SplitDelimited(const String& text, char delimiter, char quote) {
    UpdateScope update(*this);
    Clear();
    const char* p = text.c_str();
    const char* const end = p + std::strlen(p);  // a NUL byte ends the text
    auto skipBlanks = [&] {
        while (p != end && IsSeparatorBlank(*p)) ++p;
    };
    skipBlanks();
    while (p != end) {
        String item;
        if (*p == quote) {
            item = ExtractQuoted(p, end, quote);
        } else {
            const char* start = p;
            while (p != end && static_cast<unsigned char>(*p) > 32 && *p != delimiter) ++p;
            item.assign(start, p);
        }
        Add(item);
        skipBlanks();
        if (p != end && *p == delimiter) {
            // A delimiter at the very end stands for one more, empty item.
            if (p + 1 == end) Add(String());
            ++p;
            skipBlanks();
        }
    }
}

// ---- TStrings: name=value pairs -------------------------------------------------

String TStrings::Names(int index) const {
    const String line = Get(index);
    const std::size_t sep = line.find(nameValueSeparator_);
    return sep == String::npos ? String() : line.substr(0, sep);
}

// Splits at the first separator only: k=v=w gives the value v=w.
String TStrings::ValueFromIndex(int index) const {
    const String line = Get(index);
    const std::size_t sep = line.find(nameValueSeparator_);
    return sep == String::npos ? String() : line.substr(sep + 1);
}

String TStrings::Values(const String& name) const {
    const int index = IndexOfName(name);
    return index < 0 ? String() : ValueFromIndex(index);
}

// An empty value removes the pair rather than storing name=; any other value replaces the first
// matching line or is appended as a new pair.
void TStrings::SetValue(const String& name, const String& value) {
    const int index = IndexOfName(name);
    if (value.empty()) {
        if (index >= 0) Delete(index);
        return;
    }
    const String line = name + nameValueSeparator_ + value;
    if (index < 0) Add(line);
    else Put(index, line);
}

// ---- TStrings: updates ----------------------------------------------------------

void TStrings::BeginUpdate() {
    // Nested calls only count up. The outermost call tells SetUpdateState before the count rises,
    // so a TStringList still fires OnChanging at that point.
    if (updateCount_ == 0) SetUpdateState(true);
    ++updateCount_;
}

void TStrings::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate is ignored; the call that brings the count back
    // to zero ends the update.
    if (updateCount_ == 0) return;
    if (--updateCount_ == 0) SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

// ---- TStringList ----------------------------------------------------------------

TStringList::~TStringList() {
    OnChanging = nullptr;
    OnChange = nullptr;
    if (ownsObjects_)
        for (Item& item : items_) delete item.object;
}

// limit is Count for existing items and Count() + 1 for insert positions, where appending at the
// end is allowed.
void TStringList::CheckIndex(int index, int limit) const {
    if (index < 0 || index >= limit) IndexError(index);
}

String TStringList::Get(int index) const {
    CheckIndex(index, Count());
    return items_[std::size_t(index)].text;
}

void TStringList::Put(int index, const String& s) {
    if (sorted_) SortedListError();
    CheckIndex(index, Count());
    Changing();
    items_[std::size_t(index)].text = s;
    Changed();
}

TObject* TStringList::Objects(int index) const {
    CheckIndex(index, Count());
    return items_[std::size_t(index)].object;
}

void TStringList::SetObject(int index, TObject* object) {
    CheckIndex(index, Count());
    Changing();
    items_[std::size_t(index)].object = object;
    Changed();
}

void TStringList::Insert(int index, const String& s) { InsertObject(index, s, nullptr); }

void TStringList::InsertObject(int index, const String& s, TObject* object) {
    if (sorted_) SortedListError();
    CheckIndex(index, Count() + 1);
    InsertItem(index, s, object);
}

void TStringList::InsertItem(int index, const String& s, TObject* object) {
    Changing();
    items_.insert(items_.begin() + index, Item{s, object});
    Changed();
}

void TStringList::Delete(int index) {
    CheckIndex(index, Count());
    Changing();
    // The object is taken before the erase and deleted after it, so the list no longer holds it
    // when it is destroyed.
    TObject* object = items_[std::size_t(index)].object;
    items_.erase(items_.begin() + index);
    if (ownsObjects_) delete object;
    Changed();
}

void TStringList::Clear() {
    if (items_.empty()) return;
    Changing();
    std::vector<Item> old;
    // The items are swapped out first, so the list is already empty while the owned objects are
    // deleted.
    old.swap(items_);
    if (ownsObjects_)
        for (Item& item : old) delete item.object;
    Changed();
}

int TStringList::Add(const String& s) { return AddObject(s, nullptr); }

int TStringList::AddObject(const String& s, TObject* object) {
    int index = Count();
    // In a sorted list Find gives the insertion point: adding b to a, c lands at index 1. An equal
    // line makes dupIgnore return its index and dupError raise, while dupAccept puts the new line
    // before the first equal one.
    if (sorted_ && Find(s, index)) {
        if (duplicates_ == dupIgnore) return index;
        if (duplicates_ == dupError) throw EListError("String list does not allow duplicates");
    }
    InsertItem(index, s, object);
    return index;
}

void TStringList::Exchange(int index1, int index2) {
    CheckIndex(index1, Count());
    CheckIndex(index2, Count());
    Changing();
    std::swap(items_[std::size_t(index1)], items_[std::size_t(index2)]);
    Changed();
}

void TStringList::Move(int curIndex, int newIndex) {
    if (sorted_) SortedListError();
    CheckIndex(curIndex, Count());
    // Both indexes must name existing items. The item is removed and then inserted, so newIndex is
    // its final place.
    CheckIndex(newIndex, Count());
    if (curIndex == newIndex) return;
    Changing();
    Item item = std::move(items_[std::size_t(curIndex)]);
    items_.erase(items_.begin() + curIndex);
    items_.insert(items_.begin() + newIndex, std::move(item));
    Changed();
}

int TStringList::IndexOf(const String& s) const {
    if (!sorted_) return TStrings::IndexOf(s);
    int index;
    return Find(s, index) ? index : -1;
}

bool TStringList::Find(const String& s, int& index) const {
    // Assumes the items are in CompareStrings order. index ends at a match or, when there is none,
    // at the place where s would be inserted.
    int low = 0, high = Count() - 1;
    bool found = false;
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        const int c = CompareStrings(items_[std::size_t(mid)].text, s);
        if (c < 0) {
            low = mid + 1;
        } else {
            high = mid - 1;
            if (c == 0) {
                found = true;
                // With dupAccept keep going left to the first equal line.
                if (duplicates_ != dupAccept) low = mid;
            }
        }
    }
    // In a, b, b, c, searching for b with dupAccept ends with low 1, the first b. With the other
    // rules, low = mid stops the loop at the first match met.
    index = low;
    return found;
}

void TStringList::ArrangeBy(const TStringListSortCompare& compare) {
    if (items_.size() < 2) return;
    // Sorting a permutation keeps the list untouched while compare reads it.
    std::vector<int> order(items_.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so equal items keep their order; compare answers below zero when a goes before b.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(*this, a, b) < 0; });
    // Changing is called only once the order is known, so an exception from compare leaves the
    // list untouched and raises no event.
    Changing();
    std::vector<Item> arranged;
    arranged.reserve(items_.size());
    for (int i : order) arranged.push_back(std::move(items_[std::size_t(i)]));
    items_.swap(arranged);
    Changed();
}

void TStringList::Sort() {
    ArrangeBy([](const TStringList& list, int a, int b) {
        return list.CompareStrings(list.items_[std::size_t(a)].text, list.items_[std::size_t(b)].text);
    });
}

void TStringList::CustomSort(const TStringListSortCompare& compare) {
    // A sorted list keeps the CompareStrings order that Find depends on, so a custom order is not
    // applied to it.
    if (!sorted_) ArrangeBy(compare);
}

void TStringList::SetSorted(bool sorted) {
    // Switching sorting on sorts once; switching it off keeps the current order.
    if (sorted && !sorted_) Sort();
    sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive) {
    if (caseSensitive == caseSensitive_) return;
    caseSensitive_ = caseSensitive;
    // The order depends on the comparison, so a sorted list is sorted again.
    if (sorted_) Sort();
}

int TStringList::CompareStrings(const String& a, const String& b) const {
    return caseSensitive_ ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

void TStringList::SetUpdateState(bool updating) {
    // This is called while the update count is still 0 at the start and already back to 0 at the
    // end, so Changing and Changed fire their events once for the whole update.
    if (updating) Changing();
    else Changed();
}

void TStringList::Changing() {
    if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}

void TStringList::Changed() {
    if (UpdateCount() == 0 && OnChange) OnChange(this);
}

}  // namespace vx
