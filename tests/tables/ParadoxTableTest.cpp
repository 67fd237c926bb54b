// The engine's tables on disk: records in key order across many blocks,
// memos of every size, files that survive reopening, errors, and the journal.
#include "tables/DatabaseError.h"
#include "tables/Journal.h"
#include "tables/ParadoxTable.h"
#include "tests/support/TestSupport.h"

#include <cstring>
#include <map>
#include <random>

namespace vx::paradox {
namespace {

using test::ReadBytes;
using test::TestFolder;
using test::WriteBytes;

// The records of tables made from this schema are kept ordered by Name, as the tests below expect;
// Notes is a memo field, so such a table has a .MB file beside its .DB, which the memo tests read.
TableSchema KeyedSchema() {
    return {{{"Name", fldAlpha, 20}, {"Count", fldLong, 4}, {"Small", fldShort, 2}, {"Flag", fldLogical, 1},
             {"Notes", fldMemo, 20}},
            1};
}

// Builds a change set for all five fields with only Name and Count set, and Notes only when notes
// is non-empty; the other entries stay unset, so an insert leaves Small and Flag null.
FieldChanges Row(const String& name, int64_t count, const String& notes = "") {
    FieldChanges values(5);
    values[0] = Value::Of(name);
    values[1] = Value::Of(count);
    if (!notes.empty()) values[4] = Value::Of(notes);
    return values;
}

// Reads the first field of every record in position order, which for this keyed table is the key
// order the tests compare against.
std::vector<String> Names(const Table& table) {
    std::vector<String> names;
    for (int pos = 0; pos < table.RecordCount(); ++pos) names.push_back(table.Text(pos, 0));
    return names;
}

TEST(ParadoxTable, KeepsKeyOrderThroughSplitsAndDeletesAcrossReopening) {
    TestFolder folder;
    const String db = folder.File("Keyed.DB");
    Table::Create(db, KeyedSchema());
    std::map<String, int64_t> model;
    // A fixed seed makes the 600 draws, and so the repeated keys skipped below, the same on every
    // run.
    std::mt19937 random(7);
    {
        Table table(db);
        // The inserts between BeginBatch and EndBatch form one batch; the deletes that follow go
        // one at a time.
        table.BeginBatch();
        for (int i = 0; i < 600; ++i) {
            const String name = "k" + std::to_string(random() % 100000);
            // Drawn keys can repeat; skipping them keeps the model and the table in step, since
            // the table refuses a second record with the same key.
            if (model.count(name)) continue;
            model[name] = i;
            table.Insert(Row(name, i));
        }
        table.EndBatch();
        // Delete every third record, one post each.
        int n = 0;
        // n counts the visits while it walks the model in key order, so n = 0, 3, 6 picks the
        // first, fourth and seventh key; erase returns the next iterator, so only the skipping
        // branch advances it by hand.
        for (auto it = model.begin(); it != model.end(); ++n) {
            if (n % 3) {
                ++it;
                continue;
            }
            bool found = false;
            // Positions shift after each delete, so the record is found again by scanning for its
            // key instead of by a remembered position.
            for (int pos = 0; pos < table.RecordCount() && !found; ++pos)
                if (table.Text(pos, 0) == it->first) {
                    table.Delete(pos);
                    found = true;
                }
            ASSERT_TRUE(found);
            it = model.erase(it);
        }
    }
    // Opened again after the first table is closed, so the order and counts come from what reached
    // the files.
    Table table(db);
    std::vector<String> expected;
    for (const auto& [name, count] : model) expected.push_back(name);
    EXPECT_EQ(Names(table), expected);
    // Count was stored as the loop index i, so each surviving key must still carry the value the
    // model recorded for it.
    for (int pos = 0; pos < table.RecordCount(); ++pos) EXPECT_EQ(table.Number(pos, 1), model[table.Text(pos, 0)]);
}

TEST(ParadoxTable, ChangingTheKeyMovesTheRecord) {
    TestFolder folder;
    const String db = folder.File("Move.DB");
    Table::Create(db, KeyedSchema());
    Table table(db);
    for (const char* name : {"b", "d", "f"}) table.Insert(Row(name, 1));
    FieldChanges rename(5);
    rename[0] = Value::Of(String("z"));
    // Renaming b to z makes it sort after f, so Update reports its new position 2.
    EXPECT_EQ(table.Update(0, rename), 2);
    EXPECT_EQ(Names(table), (std::vector<String>{"d", "f", "z"}));
    rename[0] = Value::Of(String("d"));
    // The key d is already taken, so giving it to the record at position 2 is refused, as is a
    // second f; the last check shows neither attempt left a trace.
    EXPECT_THROW(table.Update(2, rename), EDatabaseError);
    EXPECT_THROW(table.Insert(Row("f", 2)), EDatabaseError);
    EXPECT_EQ(Names(table), (std::vector<String>{"d", "f", "z"}));
}

TEST(ParadoxTable, EmptyFieldsReadAsNothing) {
    TestFolder folder;
    const String db = folder.File("Empty.DB");
    Table::Create(db, KeyedSchema());
    Table table(db);
    FieldChanges values(5);
    values[0] = Value::Of(String("only"));
    table.Insert(values);
    // Only Name was set, so Count, Small, Flag and Notes each read as null, empty text and zero.
    for (int field = 1; field < 5; ++field) {
        EXPECT_TRUE(table.IsNull(0, field));
        EXPECT_EQ(table.Text(0, field), "");
        EXPECT_EQ(table.Number(0, field), 0);
    }
    // Zero is a value and not null, so Count stops reading as null; Flag set to 1 reads back as
    // the text True.
    values[1] = Value::Of(int64_t(0));
    values[3] = Value::Of(int64_t(1));
    table.Update(0, values);
    EXPECT_FALSE(table.IsNull(0, 1));
    EXPECT_EQ(table.Text(0, 3), "True");
}

TEST(ParadoxTable, MemosOfEverySizeSurviveChangesAndReopening) {
    TestFolder folder;
    const String db = folder.File("Memo.DB");
    Table::Create(db, KeyedSchema());
    // Eight memo sizes from 1 to 70000 bytes; record i gets sizes[i] when inserted.
    const std::vector<size_t> sizes = {1, 10, 11, 100, 2048, 2049, 9000, 70000};
    // The text repeats 23 characters starting at seed, so its contents depend on both size and
    // seed and a memo read from the wrong place shows as a mismatch.
    auto text = [](size_t size, char seed) {
        String s(size, ' ');
        for (size_t i = 0; i < size; ++i) s[i] = char(seed + i % 23);
        return s;
    };
    {
        Table table(db);
        for (size_t i = 0; i < sizes.size(); ++i) table.Insert(Row("m" + std::to_string(i), 0, text(sizes[i], 'a')));
        // Replace every memo by one of another size, freeing the old space.
        for (size_t i = 0; i < sizes.size(); ++i) {
            FieldChanges values(5);
            // Record i takes the size from the other end of the list: record 0 gets 70000 bytes
            // and record 7 gets 1, and the seed changes from 'a' to 'A'.
            values[4] = Value::Of(text(sizes[sizes.size() - 1 - i], 'A'));
            table.Update(int(i), values);
        }
        // Deleting position 0 removes m0, which now holds 70000 bytes; the others move up one,
        // which the check below reads with i - 1.
        table.Delete(0);
    }
    // The memo file's length, taken with the table closed, is the mark the last update must not
    // exceed.
    const auto sizeAfterChanges = ReadBytes(folder.File("Memo.MB")).size();
    {
        Table table(db);
        ASSERT_EQ(table.RecordCount(), int(sizes.size()) - 1);
        // Position i - 1 now holds record m<i>, whose memo was replaced by sizes[7 - i] bytes
        // seeded with 'A'.
        for (size_t i = 1; i < sizes.size(); ++i) EXPECT_EQ(table.Text(int(i) - 1, 4), text(sizes[sizes.size() - 1 - i], 'A'));
        // Freed blocks are used again.
        FieldChanges values(5);
        // Position 0 is m1, holding 9000 bytes; 70000 bytes fit in the space freed when m0 with
        // its 70000-byte memo was deleted, so the memo file must keep its length.
        values[4] = Value::Of(text(70000, 'x'));
        table.Update(0, values);
    }
    EXPECT_EQ(ReadBytes(folder.File("Memo.MB")).size(), sizeAfterChanges);
}

TEST(ParadoxTable, RefusesValuesThatDoNotFit) {
    TestFolder folder;
    const String db = folder.File("Fit.DB");
    Table::Create(db, KeyedSchema());
    Table table(db);
    // Each case puts one value just past its field's limit and gives the exact message expected.
    struct Case {
        int field;
        Value value;
        const char* message;
    } cases[] = {
        {0, Value::Of(String(21, 'x')), "Value too long for field Name (at most 20 characters)"},
        {1, Value::Of(int64_t(2147483648LL)), "Value out of range for field Count: 2147483648"},
        {2, Value::Of(int64_t(-32768)), "Value out of range for field Small: -32768"},
    };
    // Row supplies valid Name and Count, then the case overwrites one field; an insert that
    // succeeds fails the test, naming the expected message.
    for (const Case& c : cases) {
        FieldChanges values = Row("a", 1);
        values[std::size_t(c.field)] = c.value;
        try {
            table.Insert(values);
            ADD_FAILURE() << c.message;
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    // No refused insert may leave a record behind.
    EXPECT_EQ(table.RecordCount(), 0);
    // The limits themselves are accepted: 20 characters, 2147483647, and -32767 for Small where
    // -32768 was refused.
    FieldChanges fits = Row(String(20, 'x'), 2147483647);
    fits[2] = Value::Of(int64_t(-32767));
    table.Insert(fits);
    EXPECT_EQ(table.Number(0, 2), -32767);
}

TEST(ParadoxTable, AutoIncrementNumbersNewRecordsFromTheHighestValue) {
    TestFolder folder;
    const String db = folder.File("Auto.DB");
    // Nr is filled in automatically by the table and is the key; Name is plain text.
    Table::Create(db, {{{"Nr", fldAutoInc, 4}, {"Name", fldAlpha, 10}}, 1});
    {
        Table table(db);
        // Nr is left out, so the table numbers each of the three records itself.
        for (int i = 0; i < 3; ++i) table.Insert({std::nullopt, Value::Of(String("n"))});
        // The last record is deleted, yet after reopening the next record still gets 4, so
        // deleting does not hand its number out again.
        table.Delete(2);
    }
    Table table(db);
    table.Insert({std::nullopt, Value::Of(String("n"))});
    EXPECT_EQ(table.Number(2, 0), 4);
    // Giving Nr a value of one's own is refused.
    EXPECT_THROW(table.Insert({Value::Of(int64_t(9)), std::nullopt}), EDatabaseError);
}

TEST(ParadoxTable, MissingTableAndMissingMemoFileAreClearErrors) {
    TestFolder folder;
    const String db = folder.File("Gone.DB");
    try {
        Table table(db);
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Table does not exist: " + db);
    }
    Table::Create(db, KeyedSchema());
    // With the memo file gone, opening a table whose schema has a memo field is a corrupt-table
    // error, not a missing-table one.
    std::filesystem::remove(folder.File("Gone.MB"));
    EXPECT_THROW(Table table(db), ECorruptTable);
    // The index holds nothing the data lacks: a missing one is made again.
    Table::Create(folder.File("Index.DB"), {{{"Name", fldAlpha, 10}}, 1});
    std::filesystem::remove(folder.File("Index.PX"));
    // The temporary table takes one insert and closes at the end of the statement; the .PX file
    // exists again afterwards.
    Table(folder.File("Index.DB")).Insert({Value::Of(String("a"))});
    EXPECT_TRUE(std::filesystem::exists(folder.File("Index.PX")));
}

TEST(ParadoxTable, DamagedFilesAreCorruptTables) {
    TestFolder folder;
    const String db = folder.File("Bad.DB");
    Table::Create(db, KeyedSchema());
    {
        Table table(db);
        // Fifty records with 300-byte memos fill the data file past offset 0x800 + 4 and give the
        // memo file blocks to damage.
        for (int i = 0; i < 50; ++i) table.Insert(Row("r" + std::to_string(i), i, String(300, 'm')));
    }
    const std::vector<uint8_t> good = ReadBytes(db);
    struct Damage {
        const char* what;
        std::size_t offset;
        uint8_t value;
    } damages[] = {
        {"file type", 0x04, 9},       {"block size", 0x05, 5},      {"record size", 0x00, 0x31},
        {"field count", 0x21, 0},     {"first block", 0x0E, 0x40},  {"record count", 0x06, 0x99},
        {"block count in block", 0x800 + 4, 0x77},                  {"next block", 0x800, 0x33},
    };
    // Each damage changes one byte of a good copy, so that byte alone must cause the error; its
    // label is printed if opening succeeds.
    for (const Damage& d : damages) {
        std::vector<uint8_t> bad = good;
        bad[d.offset] = d.value;
        WriteBytes(db, bad);
        EXPECT_THROW(Table table(db), ECorruptTable) << d.what;
    }
    // Files cut to 0, 10 or 0x800 bytes, or one byte short of the full length, must each be
    // refused too.
    for (std::size_t size : {std::size_t(0), std::size_t(10), std::size_t(0x800), good.size() - 1}) {
        WriteBytes(db, std::vector<uint8_t>(good.begin(), good.begin() + std::ptrdiff_t(size)));
        EXPECT_THROW(Table table(db), ECorruptTable) << size;
    }
    // The good data file comes back so only the memo damage is tested: opening works, and the
    // error comes when the memo is read.
    WriteBytes(db, good);
    std::vector<uint8_t> memo = ReadBytes(folder.File("Bad.MB"));
    memo[4096] = 7;  // the first memo block's type
    WriteBytes(folder.File("Bad.MB"), memo);
    Table table(db);
    EXPECT_THROW(table.Text(0, 4), ECorruptTable);
}

#ifdef _WIN32
// A second Table on the same file while the first is still open is refused with the in-use
// message.
TEST(ParadoxTable, ATableInUseCannotBeOpenedAgain) {
    TestFolder folder;
    const String db = folder.File("Busy.DB");
    Table::Create(db, KeyedSchema());
    Table first(db);
    try {
        Table second(db);
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Table is in use by another program: " + db);
    }
}
#endif

// A post interrupted after its journal reached the disk: opening the table
// completes it; a journal cut short is thrown away.
TEST(ParadoxTable, OpeningReplaysACompleteJournalAndDropsATornOne) {
    TestFolder folder;
    const String db = folder.File("Crash.DB");
    Table::Create(db, KeyedSchema());
    // The temporary Table inserts one record and closes at the end of the statement, so original
    // holds what reached the disk.
    Table(db).Insert(Row("before", 1));
    const std::vector<uint8_t> original = ReadBytes(db);

    // The DataFile works on a copy of the bytes, so the change below stays in memory and the file
    // on disk still says before.
    DataFile data(original, db);
    std::vector<uint8_t> record(data.Record(0), data.Record(0) + data.Header().RecordSize);
    // Writes "after" with a terminating zero over the start of the first field, 6 bytes in all.
    std::memcpy(record.data(), "after\0", 6);
    data.Replace(0, record.data());
    // BuildJournal turns the changed image into journal bytes; an empty journal would make the
    // rest of the test meaningless.
    const std::vector<uint8_t> journal = BuildJournal({{nullptr, &data.Image()}});
    ASSERT_FALSE(journal.empty());

    // All but the last byte makes a torn journal: opening must ignore it, keep before and delete
    // the journal.
    WriteBytes(folder.File("Crash.JNL"), std::vector<uint8_t>(journal.begin(), journal.end() - 1));
    EXPECT_EQ(Table(db).Text(0, 0), "before");
    EXPECT_FALSE(std::filesystem::exists(folder.File("Crash.JNL")));

    // The whole journal: opening applies it, so the record reads after, and the journal is deleted
    // too.
    WriteBytes(folder.File("Crash.JNL"), journal);
    EXPECT_EQ(Table(db).Text(0, 0), "after");
    EXPECT_FALSE(std::filesystem::exists(folder.File("Crash.JNL")));
}

}  // namespace
}  // namespace vx::paradox
