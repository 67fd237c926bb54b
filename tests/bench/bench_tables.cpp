// The table engine on a register of 100,000 records (every tenth with
// notes): opening the table, walking every record, posting one change, and
// the search walk of the "Find firma" field (controls off, first record to
// the end, each Firma upper-cased and searched for a key that is not there).
#include "framework/portable/AnsiText.h"
#include "tables/Table.h"
#include "tables/VaultrixTables.h"
#include "tests/bench/BenchRegister.h"

#include <benchmark/benchmark.h>


namespace {

using namespace vx;

constexpr int kRecords = 100000;

// The register, made once for all benchmarks and removed at exit.
const bench::TBenchRegister& Register() {
    static const bench::TBenchRegister made("vx_bench_tables", kRecords,
                                            [](int i) { return "Firma " + std::to_string(i * 7919 % kRecords); });
    return made;
}

std::unique_ptr<TTable> OpenRegister() {
    auto table = std::make_unique<TTable>(nullptr);
    table->SetDatabaseName(Register().DatabaseName());
    table->SetTableName(kRecordTableFile);
    table->Open();
    return table;
}

void BM_Open(benchmark::State& state) {
    Register();  // made before the clock starts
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
