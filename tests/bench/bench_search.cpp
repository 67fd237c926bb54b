// The "Find firma" search on a register of 100,000 records: one Find per
// keystroke, for typed keys of one to three letters. The keys that match
// nothing walk every record and go back to where they started, the worst a
// keystroke can cost; the others stop at their first match.
#include "components/EasyFind.h"
#include "tables/Table.h"
#include "tests/bench/BenchRegister.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vx;

constexpr int kRecords = 100000;

// Company names from syllables without the letters q, x and z, so keys
// made of those are found nowhere.
String CompanyName(int i) {
    static const char* const parts[] = {"Nor", "dan", "Bank", "sen", "hav", "Tel", "Sko", "lin", "mark", "Fyn",
                                        "ber", "Post", "Ene", "gi", "Data", "By", "vej", "Jyl", "land", "Gru"};
    constexpr int kParts = sizeof parts / sizeof parts[0];
    unsigned n = unsigned(i) * 2654435761u;
    String name;
    for (int k = 0; k < 3; ++k, n /= kParts) name += parts[n % kParts];
    return name + " " + std::to_string(i);
}

const bench::TBenchRegister& Register() {
    static const bench::TBenchRegister made("vx_bench_search", kRecords, CompanyName);
    return made;
}

// The register open as the main window has it, with its search set up.
struct SearchSetup {
    TTable Table{nullptr};
    TDataSource Source{nullptr};
    TEasyFind Find{nullptr};

    SearchSetup() {
        Table.SetDatabaseName(Register().DatabaseName());
        Table.SetTableName(kRecordTableFile);
        Table.Open();
        Table.MoveBy(kRecords / 2);  // the user is somewhere in the middle
        Source.SetDataSet(&Table);
        Find.SetDataSource(&Source);
        Find.SetSearchField("Firma");
    }
};

// Arguments: the index of the key below.
const char* const kKeys[] = {"q", "qx", "qxz", "m", "ma", "mar", "4", "99", "777"};

void BM_FindPerKeystroke(benchmark::State& state) {
    SearchSetup setup;
    const String key = kKeys[state.range(0)];
    setup.Find.SetSearchKey(key);
    for (auto _ : state) setup.Find.Find();
    state.SetLabel("key \"" + key + "\" -> record " + std::to_string(setup.Table.RecNo()));
}
BENCHMARK(BM_FindPerKeystroke)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
