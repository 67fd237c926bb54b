// TEasyFind over a real record table: where Find and FindNext leave the
// current record, their errors, long texts, and the scan's side effects.
#include "components/BusyCursor.h"
#include "components/EasyFind.h"
#include "components/WildcardMatch.h"
#include "framework/portable/AnsiText.h"
#include "tables/Table.h"
#include "tables/VaultrixTables.h"
#include "tests/support/TestSupport.h"

#include <memory>

namespace vx {
namespace {

using namespace literals;
using test::TestFolder;

class EasyFindTest : public ::testing::Test {
protected:
    void SetUp() override {
        CreateVaultrixTables(folder.Name());
        table->SetDatabaseName(folder.Name() + "/");
        table->SetTableName("PinCode");
        table->Open();
        source->SetDataSet(table.get());
        find->SetDataSource(source.get());
        find->SetSearchField("Firma");
    }

    void Add(const String& firma, const String& notes = String()) {
        table->Append();
        table->FieldByName("Firma")->SetAsString(firma);
        if (!notes.empty()) table->FieldByName("Notater")->SetAsString(notes);
        table->Post();
    }

    void AddCompanies(std::initializer_list<const char*> names) {
        for (const char* name : names) Add(name);
    }

    // Sets the key and finds, as the search field's change handler does.
    int FindKey(const String& key) {
        find->SetSearchKey(key);
        find->Find();
        return table->RecNo();
    }

    int FindNextRecord() {
        find->FindNext();
        return table->RecNo();
    }

    TestFolder folder;
    std::unique_ptr<TTable> table = std::make_unique<TTable>(nullptr);
    std::unique_ptr<TDataSource> source = std::make_unique<TDataSource>(nullptr);
    std::unique_ptr<TEasyFind> find = std::make_unique<TEasyFind>(nullptr);
};

TEST_F(EasyFindTest, FindMakesCurrentTheFirstRecordFromTheTopThatContainsTheKey) {
    AddCompanies({"Nordea", "Jyske Bank", "Lab Tech", "ABC Data", "Cabana"});
    table->Last();
    EXPECT_EQ(FindKey("ab"), 3);  // "Lab Tech", though "ABC Data" and "Cabana" follow
    EXPECT_EQ(FindKey("aB"), 3);
    EXPECT_EQ(FindKey("bc"), 4);
    EXPECT_EQ(FindKey("Nordea"), 1);
}

TEST_F(EasyFindTest, ASearchThatFindsNothingLeavesTheCurrentRecord) {
    AddCompanies({"Nordea", "Jyske Bank", "Lab Tech"});
    table->SetRecNo(2);
    EXPECT_EQ(FindKey("Sparekasse"), 2);
    EXPECT_EQ(FindKey(""), 2);  // emptying the search field
    EXPECT_FALSE(table->ControlsDisabled());
}

TEST_F(EasyFindTest, ASearchOverAnEmptyTableFindsNothingAndStaysPut) {
    EXPECT_EQ(FindKey("ab"), 0);
    EXPECT_TRUE(table->IsEmpty());
}

TEST_F(EasyFindTest, FindNextContinuesAfterTheMatchAndRetestsTheLastRecord) {
    AddCompanies({"Lab Tech", "Nordea", "ABC Data", "Cabana"});
    EXPECT_EQ(FindKey("ab"), 1);
    EXPECT_EQ(FindNextRecord(), 3);
    EXPECT_EQ(FindNextRecord(), 4);
    EXPECT_EQ(FindNextRecord(), 4);  // the last record is tested again and matches

    // With no match after the current one, the search goes back to it.
    EXPECT_EQ(FindKey("Nordea"), 2);
    EXPECT_EQ(FindNextRecord(), 2);
}

TEST_F(EasyFindTest, FindNextNeedsAFindWithTheSameKeyAndField) {
    AddCompanies({"Lab Tech", "ABC Data"});
    const auto expectNoInitialFind = [&] {
        try {
            find->FindNext();
            ADD_FAILURE() << "FindNext went on";
        } catch (const EDBSearchError& e) {
            EXPECT_EQ(e.Message(), "No initial Find/Locate done first");
        }
    };
    expectNoInitialFind();  // no Find yet

    FindKey("ab");
    find->SetSearchKey("");
    expectNoInitialFind();
    find->SetSearchKey("AB");  // the same key in other letters continues
    EXPECT_EQ(FindNextRecord(), 2);
    find->SetSearchKey("abc");
    expectNoInitialFind();
    find->SetSearchKey("ab");
    find->SetSearchField("Adgang");
    expectNoInitialFind();
}

// The key is remembered with the same upper-casing FindNext compares with,
// so a key with national letters can be continued too.
TEST_F(EasyFindTest, FindNextContinuesAKeyWithNationalLetters) {
    Add("Ærø Bank"_cp);
    Add("Nordea");
    Add("ærø Sparekasse"_cp);
    EXPECT_EQ(FindKey("ÆRØ"_cp), 1);
    EXPECT_EQ(FindNextRecord(), 3);
}

TEST_F(EasyFindTest, TheSearchFieldIsFoundByItsDisplayLabel) {
    AddCompanies({"Nordea", "Jyske Bank"});
    table->FieldByName("Firma")->SetDisplayLabel("Company");
    find->SetSearchField("COMPANY");
    EXPECT_EQ(FindKey("jyske"), 2);

    find->SetSearchField("Firma");  // the field name no longer counts
    EXPECT_THROW(FindKey("jyske"), EDBSearchPatternNotFound);
}

TEST_F(EasyFindTest, AMissingFieldOrDataSourceIsReported) {
    AddCompanies({"Nordea"});
    find->SetSearchField("Telefon");
    try {
        FindKey("x");
        ADD_FAILURE() << "Find went on";
    } catch (const EDBSearchPatternNotFound& e) {
        EXPECT_EQ(e.Message(), "Search Field not in Dataset");
    }
    find->SetSearchField("Firma");
    source.reset();  // the search forgets a data source that goes
    EXPECT_EQ(find->DataSource(), nullptr);
    EXPECT_THROW(FindKey("x"), EDBSearchPatternNotFound);
}

// Keys and texts are compared in full: a memo longer than any fixed buffer
// is searched to its end, and a long key is not cut to a shorter one.
TEST_F(EasyFindTest, LongMemosAndKeysAreComparedInFull) {
    const String stem(299, 'y');
    Add("Nordea", stem + "q");
    Add("Jyske Bank", String(70000, '.') + "Nålen i høstakken"_cp);
    Add("Danske Bank", stem + "z");
    find->SetSearchField("notater");
    EXPECT_EQ(FindKey("NÅLEN I HØSTAKKEN"_cp), 2);
    EXPECT_EQ(FindKey(stem + "z"), 3);
}

TEST_F(EasyFindTest, TheScanRunsWithControlsOffUnderTheBusyCursor) {
    AddCompanies({"Nordea", "Jyske Bank"});
    std::vector<String> calls;
    SetBusyCursorHooks(
        [&]() -> void* {
            calls.push_back(table->ControlsDisabled() ? "show, controls off" : "show, controls on");
            return &calls;
        },
        [&](void* previous) { calls.push_back(previous == &calls ? "restore previous" : "restore other"); });
    FindKey("bank");
    FindKey("none");
    SetBusyCursorHooks(nullptr, nullptr);
    EXPECT_EQ(calls, (std::vector<String>{"show, controls off", "restore previous", "show, controls off",
                                          "restore previous"}));
    EXPECT_FALSE(table->ControlsDisabled());
}

TEST_F(EasyFindTest, EachSearchUsesTheWildcardsOfItsOwnProperties) {
    AddCompanies({"Nordea", "Jyske Bank", "Bank Nord"});
    find->SetAllowWildcards(true);
    find->SetMultiCharPattern("*");
    find->SetSingleCharPattern('?');
    EXPECT_EQ(FindKey("*bank"), 2);
    EXPECT_EQ(FindKey("b?nk*"), 3);
    // Another search keeps its own "%" and "_", whatever this one used.
    TEasyFind other(nullptr);
    other.SetDataSource(source.get());
    other.SetSearchField("Firma");
    other.SetAllowWildcards(true);
    other.SetSearchKey("%bank");
    other.Find();
    EXPECT_EQ(table->RecNo(), 2);
    find->SetCaseSensitive(true);
    table->First();
    EXPECT_EQ(FindKey("b?nk*"), 1);  // nothing matches, so the search stays
}

}  // namespace
}  // namespace vx
