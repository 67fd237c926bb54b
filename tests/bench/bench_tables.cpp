// The table engine on a register of 100,000 records (every tenth with
// notes): opening the table, walking every record, posting one change, and
// the search walk of the "Find firma" field (controls off, first record to
// the end, each Firma upper-cased and searched for a key that is not there).
#include "framework/portable/AnsiText.h"
#include "tables/Table.h"
#include "tables/VaultrixTables.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

using namespace vx;

constexpr int kRecords = 100000;

// The folder with the register, made once for all benchmarks and removed at exit.
struct Register {
    String Folder;

    Register() {
        const auto path = std::filesystem::temp_directory_path() / ("vx_bench_tables_" + std::to_string(getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        Folder = path.string();
        CreateVaultrixTables(Folder);
        paradox::Table table((path / kRecordTableFile).string());
        table.BeginBatch();
        for (int i = 0; i < kRecords; ++i) {
            paradox::FieldChanges values(7);
            values[1] = paradox::Value::Of("Firma " + std::to_string(i * 7919 % kRecords));
            values[2] = paradox::Value::Of(String("Netbank"));
            values[3] = paradox::Value::Of("bruger" + std::to_string(i));
            values[4] = paradox::Value::Of(std::to_string(1000 + i % 9000));
            if (i % 10 == 0) values[5] = paradox::Value::Of(String(200, 'n'));
            values[6] = paradox::Value::Of("https://www.example.com/" + std::to_string(i));
            table.Insert(values);
        }
        table.EndBatch();
    }
    ~Register() { std::filesystem::remove_all(Folder); }
};

const String& RegisterFolder() {
    static const Register made;
    return made.Folder;
}

std::unique_ptr<TTable> OpenRegister() {
    auto table = std::make_unique<TTable>(nullptr);
    table->SetDatabaseName(RegisterFolder() + "/");
    table->SetTableName(kRecordTableFile);
    table->Open();
    return table;
}

void BM_Open(benchmark::State& state) {
    RegisterFolder();
    for (auto _ : state) {
        auto table = OpenRegister();
        benchmark::DoNotOptimize(table->RecordCount());
    }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

void BM_WalkAllRecords(benchmark::State& state) {
    auto table = OpenRegister();
    const char* names[] = {"Firma", "Adgang", "BrugerID", "Kode", "Hjemmeside"};
    std::vector<TField*> fields;
    for (const char* name : names) fields.push_back(table->FieldByName(name));
    for (auto _ : state) {
        std::size_t characters = 0;
        table->DisableControls();
        for (table->First(); !table->Eof(); table->Next())
            for (TField* field : fields) characters += field->AsString().size();
        table->EnableControls();
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_WalkAllRecords)->Unit(benchmark::kMillisecond);

void BM_PostOneRecord(benchmark::State& state) {
    auto table = OpenRegister();
    table->MoveBy(kRecords / 2);
    int code = 0;
    for (auto _ : state) {
        table->Edit();
        table->FieldByName("Kode")->SetAsString(std::to_string(++code));
        table->Post();
    }
}
BENCHMARK(BM_PostOneRecord)->Unit(benchmark::kMillisecond);

void BM_SearchWalk(benchmark::State& state) {
    auto table = OpenRegister();
    TField* firma = table->FieldByName("Firma");
    const String key = "NO SUCH COMPANY";
    for (auto _ : state) {
        bool found = false;
        table->DisableControls();
        TBookmark mark = table->GetBookmark();
        table->First();
        while (true) {
            if (AnsiUpperCase(firma->Text()).find(key) != String::npos) {
                found = true;
                break;
            }
            if (table->Eof()) break;
            table->Next();
        }
        if (!found) table->GotoBookmark(mark);
        table->FreeBookmark(mark);
        table->EnableControls();
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_SearchWalk)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
