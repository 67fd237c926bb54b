// Cross-check with pxlib, an independent implementation of the Paradox file
// format: tables the engine writes read the same in pxlib, and tables pxlib
// writes read the same in the engine.
#include "tables/ParadoxTable.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <random>

extern "C" {
#include <paradox.h>
}

// pxlib keeps some of its own allocations past PX_delete; they are not ours to find.
extern "C" const char* __lsan_default_suppressions() { return "leak:libpx.so"; }

namespace vx::paradox {
namespace {

using test::ReadBytes;
using test::TestFolder;
using test::WriteBytes;

void ReportPxlibError(pxdoc_t*, int type, const char* message, void*) {
    // The padded memo copy (see PaddedMemoCopy) draws this complaint, and only it.
    if (type != PX_Warning && !std::strstr(message, "not multiple of 4kB")) ADD_FAILURE() << "pxlib: " << message;
}

struct PxDoc {
    pxdoc_t* doc = PX_new2(ReportPxlibError, nullptr, nullptr, nullptr);
    ~PxDoc() {
        PX_close(doc);
        PX_delete(doc);
    }
};

// One record as text, field by field, the way both sides can state it.
using Record = std::vector<String>;

String MemoText(size_t size, int seed) {
    String text(size, ' ');
    for (size_t i = 0; i < size; ++i) text[i] = char('a' + (i * 7 + size_t(seed)) % 26);
    return text;
}

std::map<String, Record> EngineRecords(const String& db) {
    Table table(db);
    std::map<String, Record> records;
    for (int pos = 0; pos < table.RecordCount(); ++pos) {
        Record r;
        for (std::size_t f = 0; f < table.Fields().size(); ++f) r.push_back(table.Text(pos, int(f)));
        records[r[0]] = r;
    }
    return records;
}

// pxlib reads memo files only when they do not end exactly on a 4 KB
// boundary (it misreads the end of the file as a block header); Paradox's
// own files always do, so pxlib gets a copy with one byte more.
String PaddedMemoCopy(const TestFolder& folder, const String& mb) {
    std::vector<uint8_t> bytes = ReadBytes(mb);
    bytes.push_back(0);
    const String copy = folder.File("ForPxlib.MB");
    WriteBytes(copy, bytes);
    return copy;
}

std::map<String, Record> PxlibRecords(const String& db, const String& mb, const String& px) {
    PxDoc data;
    EXPECT_GE(PX_open_file(data.doc, db.c_str()), 0);
    if (!mb.empty()) EXPECT_GE(PX_set_blob_file(data.doc, mb.c_str()), 0);
    PxDoc index;
    if (!px.empty()) {
        EXPECT_GE(PX_open_file(index.doc, px.c_str()), 0);
        EXPECT_GE(PX_read_primary_index(index.doc), 0);
        EXPECT_GE(PX_add_primary_index(data.doc, index.doc), 0);
        index.doc = PX_new();  // the data document owns the index now
    }
    std::map<String, Record> records;
    const int fields = PX_get_num_fields(data.doc);
    for (int i = 0; i < PX_get_num_records(data.doc); ++i) {
        pxval_t** values = PX_retrieve_record(data.doc, i);
        if (!values) {
            ADD_FAILURE() << "pxlib cannot read record " << i;
            continue;
        }
        Record r;
        for (int f = 0; f < fields; ++f) {
            const pxfield_t* field = PX_get_field(data.doc, f);
            const pxval_t* v = values[f];
            if (v->isnull) r.push_back("");
            else if (field->px_ftype == pxfAlpha || field->px_ftype == pxfMemoBLOb)
                r.push_back(String(v->value.str.val, std::size_t(v->value.str.len)));
            else if (field->px_ftype == pxfLogical) r.push_back(v->value.lval ? "True" : "False");
            else r.push_back(std::to_string(v->value.lval));
        }
        records[r[0]] = r;
        for (int f = 0; f < fields; ++f) {
            if (values[f]->type == pxfAlpha || values[f]->type == pxfMemoBLOb) std::free(values[f]->value.str.val);
            std::free(values[f]);
        }
        std::free(values);
    }
    return records;
}

class PxlibCrossCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() { PX_boot(); }
    TestFolder folder;
};

TEST_F(PxlibCrossCheck, ReadsWhatTheEngineWritesThroughItsIndex) {
    const String db = folder.File("Engine.DB");
    Table::Create(db, {{{"Name", fldAlpha, 60}, {"Count", fldLong, 4}, {"Small", fldShort, 2},
                        {"Flag", fldLogical, 1}, {"Notes", fldMemo, 20}, {"Nr", fldAutoInc, 4}},
                       1});
    const size_t memoSizes[] = {0, 5, 10, 11, 200, 2048, 5000};
    std::mt19937 random(11);
    {
        Table table(db);
        table.BeginBatch();
        // Random keys split blocks; enough of them need a second index level.
        for (int i = 0; i < 3000; ++i) {
            FieldChanges values(6);
            values[0] = Value::Of("key" + std::to_string(random() % 1000000));
            values[1] = Value::Of(int64_t(i * 1000 - 7));
            values[2] = Value::Of(int64_t(i % 600 - 300));
            values[3] = Value::Of(int64_t(i % 2));
            if (size_t size = memoSizes[i % 7]) values[4] = Value::Of(MemoText(size, i));
            try {
                table.Insert(values);
            } catch (const EDatabaseError&) {  // a key drawn twice
            }
        }
        table.EndBatch();
        for (int pos = 0; pos < 40; ++pos) table.Delete(pos * 5);
        FieldChanges changed(6);
        changed[4] = Value::Of(MemoText(9000, 3));
        table.Update(10, changed);
    }
    const auto expected = EngineRecords(db);
    ASSERT_GT(expected.size(), 2900u);
    const auto seen = PxlibRecords(db, PaddedMemoCopy(folder, folder.File("Engine.MB")), folder.File("Engine.PX"));
    EXPECT_EQ(seen.size(), expected.size());
    EXPECT_TRUE(seen == expected);
}

// pxlib writes a table of every kind of field the engine knows.
void WriteWithPxlib(const String& db, const String& mb, int fileType, int records) {
    PxDoc out;
    auto* fields = static_cast<pxfield_t*>(std::malloc(sizeof(pxfield_t) * 5));  // pxlib frees it
    const struct {
        const char* name;
        char type;
        int size;
    } defs[] = {{"Name", pxfAlpha, 30}, {"Count", pxfLong, 4}, {"Small", pxfShort, 2}, {"Flag", pxfLogical, 1},
                {"Notes", pxfMemoBLOb, 25}};
    for (int f = 0; f < 5; ++f) fields[f] = {strdup(defs[f].name), defs[f].type, defs[f].size, 0};
    ASSERT_GE(PX_create_file(out.doc, fields, 5, db.c_str(), fileType), 0);
    if (fileType == pxfFileTypIndexDB) PX_set_value(out.doc, "numprimkeys", 1);
    ASSERT_GE(PX_set_blob_file(out.doc, mb.c_str()), 0);
    const size_t memoSizes[] = {0, 12, 100, 6000};
    for (int i = 0; i < records; ++i) {
        String name = "name" + std::to_string(1000 + i), memo = MemoText(memoSizes[i % 4], i);
        pxval_t values[5] = {};
        values[0].value.str = {name.data(), int(name.size())};
        values[1].value.lval = i - 50;
        values[2].value.lval = -i;
        values[3].value.lval = i % 2;
        values[4].isnull = memo.empty();
        values[4].value.str = {memo.data(), int(memo.size())};
        pxval_t* row[5] = {&values[0], &values[1], &values[2], &values[3], &values[4]};
        ASSERT_GE(PX_insert_record(out.doc, row), 0);
    }
}

TEST_F(PxlibCrossCheck, TheEngineReadsWhatPxlibWrites) {
    for (int fileType : {pxfFileTypNonIndexDB, pxfFileTypIndexDB}) {
        const String db = folder.File("Pxlib" + std::to_string(fileType) + ".DB");
        const String mb = folder.File("Pxlib" + std::to_string(fileType) + ".MB");
        WriteWithPxlib(db, mb, fileType, 300);
        const auto expected = PxlibRecords(db, mb, "");
        ASSERT_EQ(expected.size(), 300u);
        EXPECT_TRUE(EngineRecords(db) == expected) << fileType;
        // And the engine can go on with it.
        Table table(db);
        FieldChanges values(5);
        values[0] = Value::Of(String("zz-engine"));
        values[4] = Value::Of(MemoText(3000, 1));
        table.Insert(values);
        EXPECT_EQ(table.Text(table.RecordCount() - 1, 4), MemoText(3000, 1));
    }
}

}  // namespace
}  // namespace vx::paradox
