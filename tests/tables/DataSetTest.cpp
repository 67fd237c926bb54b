// TTable as the program and its bound controls use it: navigation, editing,
// bookmarks, notifications to data links, rows for grids and memo streams.
#include "framework/portable/FormReader.h"
#include "framework/portable/TypeInfo.h"
#include "tables/Aliases.h"
#include "tables/Table.h"
#include "tables/VaultrixTables.h"
#include "tests/support/TestSupport.h"

#include <memory>

namespace vx {
namespace {

using test::TestFolder;

// Records what a bound control would be told.
class RecordingLink : public TDataLink {
public:
    // One label per notification, in the order they arrive.
    std::vector<String> Events;
    String PendingFirma;  // what the "control" writes when asked for its data

protected:
    void ActiveChanged() override { Events.push_back(Active() ? "active" : "inactive"); }
    void EditingChanged() override { Events.push_back(Editing() ? "editing" : "browsing"); }
    void DataSetChanged() override { Events.push_back("changed"); }
    void DataSetScrolled(int distance) override { Events.push_back("scrolled " + std::to_string(distance)); }
    // A null field means the whole record, shown as "*".
    void RecordChanged(TField* field) override { Events.push_back("record " + (field ? field->FieldName() : String("*"))); }
    // Writing PendingFirma into the dataset lets a test see that a post asks the link for its data
    // first.
    void UpdateData() override {
        Events.push_back("update");
        DataSet()->FieldByName("Firma")->SetAsString(PendingFirma);
    }
};

// Each test gets a fresh folder with new tables, and the table is bound to the source before any
// test body runs.
class DataSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        CreateVaultrixTables(folder.Name());
        // The database name needs the trailing separator.
        table->SetDatabaseName(folder.Name() + "/");
        table->SetTableName("PinCode");
        source->SetDataSet(table.get());
    }

    // Each name is appended and posted on its own, leaving the cursor on the last one.
    void AddCompanies(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            table->Append();
            table->FieldByName("Firma")->SetAsString(name);
            table->Post();
        }
    }

    // Leaves the table at Eof, on its last record.
    std::vector<String> Walk() {
        std::vector<String> seen;
        for (table->First(); !table->Eof(); table->Next()) seen.push_back(table->FieldByName("Firma")->AsString());
        return seen;
    }

    // Members are destroyed in reverse order, so source and table go before the folder is removed.
    TestFolder folder;
    std::unique_ptr<TTable> table = std::make_unique<TTable>(nullptr);
    std::unique_ptr<TDataSource> source = std::make_unique<TDataSource>(nullptr);
};

TEST_F(DataSetTest, OpensWithTheTableFieldsInOrder) {
    table->Open();
    std::vector<String> names;
    for (int i = 0; i < table->FieldCount(); ++i) names.push_back(table->Fields(i)->DisplayLabel());
    EXPECT_EQ(names, (std::vector<String>{"Nr", "Firma", "Adgang", "BrugerID", "Kode", "Notater", "Hjemmeside"}));
    // Field lookup ignores case, and an unknown name throws rather than returning null.
    EXPECT_EQ(table->FieldByName("firma")->DataType(), ftString);
    EXPECT_EQ(table->FieldByName("Firma")->Size(), 60);
    EXPECT_TRUE(table->FieldByName("Notater")->IsBlob());
    EXPECT_TRUE(table->FieldByName("Nr")->ReadOnly());
    EXPECT_THROW(table->FieldByName("Nope"), EDatabaseError);
    EXPECT_EQ(table->RecordCount(), 0);
    // An empty table is at both Eof and Bof, and its fields read as empty text and 0.
    EXPECT_TRUE(table->Eof() && table->Bof());
    EXPECT_EQ(table->FieldByName("Firma")->AsString(), "");
    EXPECT_EQ(table->FieldByName("Nr")->AsInteger(), 0);
}

TEST_F(DataSetTest, NavigationFlagsFollowTheUsualRules) {
    table->Open();
    AddCompanies({"A", "B", "C"});
    EXPECT_EQ(Walk(), (std::vector<String>{"A", "B", "C"}));
    // Next on the last record reports the end and stays there.
    EXPECT_TRUE(table->Eof());
    EXPECT_EQ(table->FieldByName("Firma")->AsString(), "C");
    table->Prior();
    EXPECT_FALSE(table->Eof());
    // RecNo counts from 1: Prior from C gives 2.
    EXPECT_EQ(table->RecNo(), 2);
    table->First();
    EXPECT_TRUE(table->Bof());
    table->Prior();
    EXPECT_TRUE(table->Bof());
    // From the first of three records only two moves are possible, and MoveBy returns the distance
    // actually moved.
    EXPECT_EQ(table->MoveBy(5), 2);
    EXPECT_TRUE(table->Eof());
    table->Last();
    EXPECT_EQ(table->FieldByName("Firma")->AsString(), "C");
}

TEST_F(DataSetTest, EditingATableWithoutRecordsStartsANewOne) {
    int afterInsert = 0;
    table->AfterInsert = [&](TDataSet* dataSet) {
        EXPECT_EQ(dataSet, table.get());
        ++afterInsert;
    };
    table->Open();
    // Edit on an empty table switches to insert and runs AfterInsert once.
    table->Edit();
    EXPECT_EQ(table->State(), dsInsert);
    EXPECT_EQ(afterInsert, 1);
    table->FieldByName("Firma")->SetAsString("First");
    table->Post();
    EXPECT_EQ(table->State(), dsBrowse);
    EXPECT_EQ(table->RecordCount(), 1);
    // The counter numbers the first record 1.
    EXPECT_EQ(table->FieldByName("Nr")->AsInteger(), 1);
    table->Edit();
    EXPECT_EQ(table->State(), dsEdit);
}

TEST_F(DataSetTest, CancelDeleteAndTwoRecordsWithOneCompany) {
    table->Open();
    // Two records with the same company are allowed.
    AddCompanies({"Same", "Same", "Other"});
    EXPECT_EQ(table->RecordCount(), 3);
    table->First();
    table->Edit();
    table->FieldByName("Kode")->SetAsString("1234");
    EXPECT_EQ(table->FieldByName("Kode")->AsString(), "1234");
    // Cancel drops the unposted Kode.
    table->Cancel();
    EXPECT_EQ(table->FieldByName("Kode")->AsString(), "");
    table->Next();
    table->Delete();
    EXPECT_EQ(Walk(), (std::vector<String>{"Same", "Other"}));
    // An insert cancelled before posting adds no record.
    table->Insert();
    table->Cancel();
    EXPECT_EQ(table->RecordCount(), 2);
}

TEST_F(DataSetTest, FieldErrorsNameTheProblem) {
    table->Open();
    // Setting a field outside edit or insert throws.
    EXPECT_THROW(table->FieldByName("Firma")->SetAsString("x"), EDatabaseError);  // not editing
    table->Append();
    try {
        table->FieldByName("Firma")->SetAsString(String(61, 'x'));
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Value too long for field Firma (at most 60 characters)");
    }
    // Nr stays read-only even while appending.
    EXPECT_THROW(table->FieldByName("Nr")->SetAsInteger(5), EDatabaseError);
    table->Cancel();
    // After the cancel the table is empty, so there is nothing to delete.
    EXPECT_THROW(table->Delete(), EDatabaseError);
}

TEST_F(DataSetTest, BookmarksReturnToTheirRecord) {
    table->Open();
    AddCompanies({"A", "B", "C", "D"});
    table->First();
    table->Next();
    // The mark is on B, record 2.
    TBookmark mark = table->GetBookmark();
    table->Last();
    table->Prior();
    table->Delete();  // C goes; B stays where the bookmark says
    table->GotoBookmark(mark);
    EXPECT_EQ(table->FieldByName("Firma")->AsString(), "B");
    table->Delete();
    // Once B is deleted the mark is invalid and GotoBookmark throws, while FreeBookmark still
    // clears it.
    EXPECT_FALSE(table->BookmarkValid(mark));
    EXPECT_THROW(table->GotoBookmark(mark), EDatabaseError);
    table->FreeBookmark(mark);
    EXPECT_FALSE(mark.Valid());
}

// The search of the main window: controls off, from the first record to the
// end reading Firma, back to the bookmark when nothing matches.
TEST_F(DataSetTest, DisabledControlsHearOneChangeAtTheEnd) {
    table->Open();
    AddCompanies({"A", "B", "C"});
    table->First();
    RecordingLink link;
    // Attaching the link adds "active".
    link.SetDataSource(source.get());
    table->DisableControls();
    const TBookmark mark = table->GetBookmark();
    for (table->First(); !table->Eof(); table->Next()) table->FieldByName("Firma")->DisplayText();
    table->GotoBookmark(mark);
    EXPECT_TRUE(table->ControlsDisabled());
    table->EnableControls();
    // The walk and the return to the bookmark send nothing while disabled, and EnableControls
    // sends one "changed".
    EXPECT_EQ(link.Events, (std::vector<String>{"active", "changed"}));
}

TEST_F(DataSetTest, LinksHearStateChangesAndGiveTheirDataBeforeAPost) {
    table->Open();
    AddCompanies({"A"});
    RecordingLink link;
    link.SetDataSource(source.get());
    // Drops the "active" that attaching added.
    link.Events.clear();
    EXPECT_TRUE(link.Edit());
    link.PendingFirma = "Typed";
    // Modified makes the coming Post call UpdateData before writing.
    link.Modified();
    table->Post();
    EXPECT_EQ(table->FieldByName("Firma")->AsString(), "Typed");
    // UpdateData's SetAsString causes "record Firma" before the state returns to browsing.
    EXPECT_EQ(link.Events, (std::vector<String>{"editing", "update", "record Firma", "browsing", "changed"}));
    link.Events.clear();
    table->Close();
    EXPECT_EQ(link.Events, (std::vector<String>{"inactive"}));
    table->Open();
    // A disabled source makes its links inactive without closing the table.
    source->SetEnabled(false);
    EXPECT_FALSE(link.Active());
}

TEST_F(DataSetTest, AGridWindowFollowsTheCurrentRecordAndShowsTheNewRow) {
    table->Open();
    AddCompanies({"A", "B", "C", "D", "E"});
    RecordingLink grid;
    // A window of three rows, as a grid shows.
    grid.SetBufferCount(3);
    grid.SetDataSource(source.get());
    table->First();
    EXPECT_EQ(grid.FirstRow(), 1);
    grid.Events.clear();
    // Moving from A to D scrolls the window one row, to B, C, D. ActiveRecord counts from 0 within
    // the window, so D is 2.
    table->MoveBy(3);
    EXPECT_EQ(grid.Events, (std::vector<String>{"scrolled 1"}));
    EXPECT_EQ(grid.FirstRow(), 2);
    EXPECT_EQ(grid.ActiveRecord(), 2);
    EXPECT_EQ(grid.RecordCount(), 3);
    table->Insert();  // before D
    TField* firma = table->FieldByName("Firma");
    firma->SetAsString("New");
    // The unposted row counts as a row and sits before D. A row past the end reads as empty.
    EXPECT_EQ(table->RowCount(), 6);
    std::vector<String> rows;
    for (int row = 1; row <= table->RowCount(); ++row) rows.push_back(table->RowText(row, firma));
    EXPECT_EQ(rows, (std::vector<String>{"A", "B", "C", "New", "D", "E"}));
    EXPECT_EQ(table->RowText(7, firma), "");
    table->Post();
    // The table is ordered by the counter, so the new record (Nr 6) moves to the end and the
    // window shifts to rows 4 to 6.
    EXPECT_EQ(table->RecNo(), 6);  // keyed on the counter: the new record comes last
    EXPECT_EQ(grid.FirstRow(), 4);
}

TEST_F(DataSetTest, MemosReadAndWriteThroughBlobStreams) {
    table->Open();
    table->Append();
    TField* notes = table->FieldByName("Notater");
    {
        std::unique_ptr<TStream> out(table->CreateBlobStream(notes, bmWrite));
        const String text(1000, 'n');
        out->WriteBuffer(text.data(), text.size());
    }
    table->Post();
    EXPECT_EQ(notes->DisplayText(), "(MEMO)");
    std::unique_ptr<TStream> in(table->CreateBlobStream(notes, bmRead));
    String chunk(255, '\0');
    // A read of 255 bytes returns all 255, and the stream reports the full 1000.
    EXPECT_EQ(in->Read(chunk.data(), chunk.size()), 255u);
    EXPECT_EQ(in->Size(), 1000);
    // A write stream outside edit or insert throws.
    EXPECT_THROW(std::unique_ptr<TStream>(table->CreateBlobStream(notes, bmWrite)), EDatabaseError);
}

TEST_F(DataSetTest, ClosingReleasesTheFilesForRewriting) {
    table->Open();
    AddCompanies({"A"});
    table->Close();
    const String db = folder.File("PinCode.DB");
    auto bytes = test::ReadBytes(db);
    // Rewriting works only because Close released the file.
    test::WriteBytes(db, bytes);  // possible only while nothing holds the file
    table->Open();
    EXPECT_EQ(table->RecordCount(), 1);
}

TEST_F(DataSetTest, AliasesNameTheDataFolder) {
    const String aliases = folder.File("Aliases.ini");
    // Sets a global resolver, which is cleared at the end so other tests are unaffected.
    SetAliasResolver(std::make_shared<TIniAliasResolver>(aliases));
    table->SetDatabaseName("Vaultrix");
    try {
        table->Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        // An alias missing from the file names itself in the error.
        EXPECT_EQ(e.Message(), "Unknown database alias: Vaultrix");
    }
    WriteAlias(aliases, "Vaultrix", folder.Name());
    table->SetTableName("Config.DB");
    table->Open();
    EXPECT_EQ(table->FieldByName("Sprog")->AsInteger(), -1);
    // The table name cannot change while the table is open.
    EXPECT_THROW(table->SetTableName("Other"), EDatabaseError);
    SetAliasResolver(nullptr);
}

TEST_F(DataSetTest, FormDescriptionsConfigureTablesAndSources) {
    // Registration makes TTable and TDataSource findable by class name, as a form reader needs.
    RegisterTableClasses();
    const TClassInfo* cls = FindClass("TTable");
    ASSERT_NE(cls, nullptr);
    ASSERT_NE(cls->CreateComponent, nullptr);
    std::unique_ptr<TComponent> made(cls->CreateComponent(nullptr));
    SetStrProp(made.get(), &RequireProp(made.get(), "DatabaseName"), folder.Name() + "/");
    SetStrProp(made.get(), &RequireProp(made.get(), "TableName"), "Meridon.DB");
    // Setting Active to 1 opens the table.
    SetOrdProp(made.get(), &RequireProp(made.get(), "Active"), 1);
    auto* password = static_cast<TTable*>(made.get());
    EXPECT_EQ(password->FieldByName("Password")->AsString(), "kiwi");
    ASSERT_NE(FindClass("TDataSource"), nullptr);
    SetObjectProp(source.get(), &RequireProp(source.get(), "DataSet"), password);
    EXPECT_EQ(source->State(), dsBrowse);
    made.reset();
    // Destroying the table clears the source's DataSet.
    EXPECT_EQ(source->DataSet(), nullptr);
}

}  // namespace
}  // namespace vx
