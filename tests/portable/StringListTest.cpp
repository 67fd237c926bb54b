/*
 * Checks TStringList case by case: reading and writing comma and delimited text, line text,
 * name=value lookups, sorting with duplicate and case rules, index errors, objects that travel
 * with their lines, and change events around BeginUpdate/EndUpdate. Most tests build a list,
 * change it, then compare the whole content through Lines with an expected vector, so both order
 * and count matter. The parameterised suites pair an input with its expected items. The write
 * suite also reads its own output back to prove the round trip is lossless.
 */
#include "framework/portable/StringList.h"

#include <gtest/gtest.h>

#include <vector>

namespace vx {
namespace {

// Copies the items in index order through operator[] so a whole list can be compared in one
// EXPECT_EQ; an empty list gives an empty vector.
std::vector<String> Lines(const TStrings& list) {
    std::vector<String> lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
    return lines;
}

// Clears first so the list holds exactly the given lines whatever it held before; on a sorted list
// Add would place them in sorted order instead.
void Fill(TStrings& list, const std::vector<String>& lines) {
    list.Clear();
    for (const String& s : lines) list.Add(s);
}

// ---- comma text -------------------------------------------------------------------

struct CommaReadCase {
    // Input handed to SetCommaText; items is the exact sequence expected afterwards.
    String text;
    std::vector<String> items;
};

class CommaTextRead : public ::testing::TestWithParam<CommaReadCase> {};

TEST_P(CommaTextRead, SplitsIntoItems) {
    TStringList list;
    // The stale item proves SetCommaText replaces the content rather than appending to it.
    list.Add("stale");
    list.SetCommaText(GetParam().text);
    EXPECT_EQ(Lines(list), GetParam().items);
}

// The cases show the reading rules. Spaces and control bytes separate items like commas do. Quotes
// group text, and a doubled quote inside gives one quote. An empty field between commas is kept,
// but a trailing field of only blanks is dropped. An unclosed quote runs to the end, a quote
// inside an unquoted item is literal, and reading stops at an embedded zero byte, so the six-byte
// input yields only a and b.
INSTANTIATE_TEST_SUITE_P(Cases, CommaTextRead, ::testing::Values(
    CommaReadCase{"a,b,c", {"a", "b", "c"}},
    CommaReadCase{"  a , b  ", {"a", "b"}},
    CommaReadCase{"a b \"c d\"", {"a", "b", "c d"}},
    CommaReadCase{"\"a,b\",c", {"a,b", "c"}},
    CommaReadCase{"\"say \"\"hi\"\"\"", {"say \"hi\""}},
    CommaReadCase{"a,,b", {"a", "", "b"}},
    CommaReadCase{"a, ,b", {"a", "", "b"}},
    CommaReadCase{"a,", {"a", ""}},
    CommaReadCase{"a, ", {"a"}},
    CommaReadCase{",", {"", ""}},
    CommaReadCase{"\"\"", {""}},
    CommaReadCase{"", {}},
    CommaReadCase{" \t\r\n", {}},
    CommaReadCase{"\"unclosed, x", {"unclosed, x"}},
    CommaReadCase{"\"ab\"cd", {"ab", "cd"}},
    CommaReadCase{"a\x01" "b\x1f" "c", {"a", "b", "c"}},
    CommaReadCase{"x\"y,\xE6\xF8", {"x\"y", "\xE6\xF8"}},
    CommaReadCase{String("a,b\0,c", 6), {"a", "b"}}));

struct CommaWriteCase {
    std::vector<String> items;
    String text;
};

class CommaTextWrite : public ::testing::TestWithParam<CommaWriteCase> {};

// Each case is checked twice: the written text must match exactly, and reading it back must
// restore the original items.
TEST_P(CommaTextWrite, QuotesWhereNeededAndReadsBack) {
    TStringList list;
    Fill(list, GetParam().items);
    EXPECT_EQ(list.CommaText(), GetParam().text);
    TStringList again;
    again.SetCommaText(list.CommaText());
    EXPECT_EQ(Lines(again), GetParam().items);
}

// Quotes appear when an item is alone and empty, or holds a space, comma, quote, control byte or
// leading or trailing blank; bytes from 128 up stay bare. Two empty items need no quotes because a
// lone comma already reads back as two.
INSTANTIATE_TEST_SUITE_P(Cases, CommaTextWrite, ::testing::Values(
    CommaWriteCase{{}, ""},
    CommaWriteCase{{""}, "\"\""},
    CommaWriteCase{{"", ""}, ","},
    CommaWriteCase{{"a", ""}, "a,"},
    CommaWriteCase{{"", "a"}, ",a"},
    CommaWriteCase{{"a", "b"}, "a,b"},
    CommaWriteCase{{"a b"}, "\"a b\""},
    CommaWriteCase{{"a,b", "c"}, "\"a,b\",c"},
    CommaWriteCase{{"say \"hi\""}, "\"say \"\"hi\"\"\""},
    CommaWriteCase{{"tab\there", "cr\rlf\n"}, "\"tab\there\",\"cr\rlf\n\""},
    CommaWriteCase{{"\xE6\xF8\xE5"}, "\xE6\xF8\xE5"},
    CommaWriteCase{{" lead", "trail "}, "\" lead\",\"trail \""}));

// Delimiter and quote char apply only to DelimitedText; CommaText keeps comma and double quote, so
// b;c needs no quoting there and the single quote in it's is an ordinary character. A space in the
// input also separates the quoted items.
TEST(StringListTest, DelimitedTextUsesItsOwnDelimiterAndQuote) {
    TStringList list;
    list.SetDelimiter(';');
    list.SetQuoteChar('\'');
    list.SetDelimitedText("a;'b;c' 'it''s'");
    EXPECT_EQ(Lines(list), (std::vector<String>{"a", "b;c", "it's"}));
    EXPECT_EQ(list.DelimitedText(), "a;'b;c';'it''s'");
    EXPECT_EQ(list.CommaText(), "a,b;c,it's") << "comma text keeps its own characters";
}

// ---- text -----------------------------------------------------------------------

TEST(StringListTest, TextSplitsAtEveryLineBreakAndJoinsWithCrLf) {
    // Each case lists the input, the lines read from it and the text written back.
    struct Case { String text; std::vector<String> lines; String written; };
    const Case cases[] = {
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}, "a\r\nb\r\nc\r\nd\r\n"},
        {"last", {"last"}, "last\r\n"},
        {"a\r\n\r\n", {"a", ""}, "a\r\n\r\n"},
        {"", {}, ""},
    };
    // CRLF, LF and CR each end a line. Text writes CRLF after every line, the last included. One
    // trailing break creates no empty final line, so a CRLF CRLF reads as a and one empty line.
    for (const Case& c : cases) {
        TStringList list;
        // The stale line shows SetText replaces, so an empty input leaves an empty list.
        list.Add("stale");
        list.SetText(c.text);
        EXPECT_EQ(Lines(list), c.lines) << c.text;
        EXPECT_EQ(list.Text(), c.written) << c.text;
    }
}

// ---- name=value pairs -------------------------------------------------------------

TEST(StringListTest, NamesAndValues) {
    TStringList list;
    // Names and values split at the first separator, so c=x=y has value x=y; noeq has an empty
    // name and value and is never found by name.
    Fill(list, {"a=1", "B=2", "noeq", "c=x=y", "B=second"});
    EXPECT_EQ(list.Names(0), "a");
    EXPECT_EQ(list.Names(2), "");
    EXPECT_EQ(list.ValueFromIndex(2), "");
    EXPECT_EQ(list.ValueFromIndex(3), "x=y");
    EXPECT_EQ(list.Values("b"), "2") << "names match case-insensitively, first wins";
    EXPECT_EQ(list.Values("missing"), "");
    EXPECT_EQ(list.IndexOfName("noeq"), -1);

    // SetValue rewrites the first match in place with the caller's spelling (a=1 becomes A=9) and
    // appends unknown names at the end. With an empty value it deletes the match, so only B=2 goes
    // and B=second stays.
    list.SetValue("A", "9");
    list.SetValue("new", "v");
    list.SetValue("b", "");
    EXPECT_EQ(Lines(list), (std::vector<String>{"A=9", "noeq", "c=x=y", "B=second", "new=v"}));

    // After the change, ':' splits names and the lookup still ignores case.
    list.SetNameValueSeparator(':');
    list.Add("k:v");
    EXPECT_EQ(list.Values("K"), "v");
}

// ---- sorting ----------------------------------------------------------------------

TEST(StringListTest, SortedListHonoursDuplicates) {
    // Sorted Add compares without case by default: dupIgnore drops B as a copy of b, while
    // dupAccept keeps both.
    struct Case { TDuplicates duplicates; std::vector<String> result; };
    const Case cases[] = {
        {dupIgnore, {"a", "b", "c"}},
        {dupAccept, {"a", "B", "b", "c"}},
    };
    for (const Case& c : cases) {
        TStringList list;
        list.SetSorted(true);
        list.SetDuplicates(c.duplicates);
        for (const char* s : {"b", "a", "B", "c"}) list.Add(s);
        EXPECT_EQ(Lines(list), c.result) << c.duplicates;
    }

    TStringList strict;
    strict.SetSorted(true);
    // dupError turns the same case-insensitive duplicate into an EListError with a fixed message.
    strict.SetDuplicates(dupError);
    strict.Add("x");
    try {
        strict.Add("X");
        FAIL() << "no exception";
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), "String list does not allow duplicates");
    }
}

TEST(StringListTest, SortedListSearchesAndRefusesPositionalEdits) {
    TStringList list;
    Fill(list, {"delta", "alpha", "Charlie", "bravo"});
    // Turning sorting on for a filled list sorts it at once, ignoring case.
    list.SetSorted(true);
    EXPECT_EQ(Lines(list), (std::vector<String>{"alpha", "bravo", "Charlie", "delta"}));
    int index = -1;
    // Find reports whether the text is present and sets index either to its place or, on a miss,
    // to where it would be inserted: c sorts after bravo and before Charlie, giving 2.
    EXPECT_TRUE(list.Find("CHARLIE", index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(list.Find("c", index));
    EXPECT_EQ(index, 2) << "where it would go";
    EXPECT_EQ(list.IndexOf("Bravo"), 1);
    // A sorted list rejects Insert, Put and Move, since each could break the order.
    EXPECT_THROW(list.Insert(0, "x"), EListError);
    EXPECT_THROW(list.Put(0, "x"), EListError);
    EXPECT_THROW(list.Move(0, 1), EListError);

    // Case sensitivity re-sorts by byte value, putting upper-case C before the lower-case names,
    // and lookups then need the exact case.
    list.SetCaseSensitive(true);
    EXPECT_EQ(Lines(list), (std::vector<String>{"Charlie", "alpha", "bravo", "delta"}));
    EXPECT_EQ(list.IndexOf("CHARLIE"), -1);
    EXPECT_EQ(list.IndexOf("Charlie"), 0);
}

TEST(StringListTest, CustomSortAndUnsortedSearch) {
    TStringList list;
    Fill(list, {"ccc", "a", "bb", "B"});
    // On an unsorted list IndexOf ignores case, so b finds B at index 3.
    EXPECT_EQ(list.IndexOf("b"), 3) << "case-insensitive by default";
    // The comparer gets the list and two indexes and returns negative, zero or positive; here
    // shorter items come first, and a stays ahead of B although both have length 1.
    list.CustomSort([](const TStringList& l, int a, int b) {
        return int(l[a].size()) - int(l[b].size());
    });
    EXPECT_EQ(Lines(list), (std::vector<String>{"a", "B", "bb", "ccc"}));
}

// ---- editing ----------------------------------------------------------------------

TEST(StringListTest, IndexErrorsNameTheIndex) {
    TStringList list;
    Fill(list, {"a", "b"});
    // Returns the exception text or a marker, so each call checks both that it throws and that the
    // message names the offending index.
    auto message = [](auto&& action) {
        try {
            action();
        } catch (const EListError& e) {
            return String(e.what());
        }
        return String("no exception");
    };
    EXPECT_EQ(message([&] { list.Get(2); }), "List index out of bounds (2)");
    EXPECT_EQ(message([&] { list.Get(-1); }), "List index out of bounds (-1)");
    EXPECT_EQ(message([&] { list.Delete(5); }), "List index out of bounds (5)");
    EXPECT_EQ(message([&] { list.Insert(3, "x"); }), "List index out of bounds (3)");
    EXPECT_EQ(message([&] { list.Objects(2); }), "List index out of bounds (2)");
    // Insert accepts Count as the index and appends there; only an index beyond Count fails, as
    // the 3 case shows.
    list.Insert(2, "end");
    EXPECT_EQ(list[2], "end");
}

TEST(StringListTest, MoveExchangeAddStringsAssignEquals) {
    TStringList list;
    Fill(list, {"a", "b", "c"});
    // Move takes the item out and puts it at the new index, so moving 0 to 2 shifts b and c down.
    list.Move(0, 2);
    EXPECT_EQ(Lines(list), (std::vector<String>{"b", "c", "a"}));
    list.Exchange(0, 2);
    EXPECT_EQ(Lines(list), (std::vector<String>{"a", "c", "b"}));
    // Adding a list to itself appends exactly one copy of its original three items.
    list.AddStrings(list);
    EXPECT_EQ(Lines(list), (std::vector<String>{"a", "c", "b", "a", "c", "b"}));

    TStringList copy;
    copy.SetDelimiter(';');
    copy.Add("old");
    // Assign replaces the old content and also copies settings such as the delimiter.
    copy.Assign(&list);
    EXPECT_TRUE(copy.Equals(list));
    EXPECT_EQ(copy.Delimiter(), ',');
    copy.Put(0, "A");
    EXPECT_FALSE(copy.Equals(list)) << "Equals is case-sensitive";

    TPersistent other;
    // A plain TPersistent cannot be assigned to a string list and raises EConvertError.
    EXPECT_THROW(copy.Assign(&other), EConvertError);
}

// Counts its own destructions in an int owned by the caller, so tests can see when a list deletes
// objects.
struct Tracked : TObject {
    explicit Tracked(int& deaths) : deaths_(deaths) {}
    ~Tracked() override { ++deaths_; }
    int& deaths_;
};

TEST(StringListTest, ObjectsTravelWithTheirLinesAndOwnedOnesAreDeleted) {
    int deaths = 0;
    {
        // true makes the list own its objects.
        TStringList list(true);
        auto* first = new Tracked(deaths);
        list.AddObject("first", first);
        list.AddObject("second", new Tracked(deaths));
        list.AddObject("third", new Tracked(deaths));
        list.Move(0, 2);
        list.Put(2, "renamed");
        EXPECT_EQ(list.Objects(2), first);
        EXPECT_EQ(deaths, 0) << "moving and renaming keep the object";
        // After the Move the order is second, third, first, so deleting index 0 destroys the
        // object of second at once.
        list.Delete(0);
        EXPECT_EQ(deaths, 1);
    }
    // Leaving the scope destroys the two objects still held.
    EXPECT_EQ(deaths, 3);

    // kept lives on the stack, so a list that does not own it must never delete it.
    Tracked kept(deaths);
    {
        TStringList list;
        list.AddObject("x", &kept);
        list.Clear();
    }
    EXPECT_EQ(deaths, 3) << "not owned unless asked";
}

// ---- updates and events -------------------------------------------------------------

class RecordingList : public TStringList {
public:
    // Every argument passed to SetUpdateState, in order.
    std::vector<bool> states;

protected:
    void SetUpdateState(bool updating) override {
        states.push_back(updating);
        TStringList::SetUpdateState(updating);
    }
};

TEST(StringListTest, EventsFireOnlyOutsideUpdates) {
    RecordingList list;
    std::vector<String> events;
    list.OnChanging = [&](TObject* sender) {
        EXPECT_EQ(sender, &list);
        events.push_back("changing");
    };
    list.OnChange = [&](TObject*) { events.push_back("change"); };

    // Outside an update, each change fires OnChanging before and OnChange after.
    list.Add("a");
    EXPECT_EQ(events, (std::vector<String>{"changing", "change"}));

    events.clear();
    // Nested BeginUpdate calls only raise the count; SetUpdateState fires once, at the first.
    list.BeginUpdate();
    list.BeginUpdate();
    EXPECT_EQ(list.UpdateCount(), 2);
    list.SetCommaText("x,y,z");
    list.Delete(0);
    list.EndUpdate();
    // Inside the update the first change still fires OnChanging, later ones fire nothing, and
    // OnChange waits until the outermost EndUpdate.
    EXPECT_EQ(events, (std::vector<String>{"changing"}));
    list.EndUpdate();
    EXPECT_EQ(list.UpdateCount(), 0);
    EXPECT_EQ(events, (std::vector<String>{"changing", "change"}));
    EXPECT_EQ(list.states, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace vx
