// A register of records in a temporary folder, for the benchmarks that
// need a real record table: made by the table engine, removed at exit.
// Every tenth record has notes; the company names come from the caller.
#pragma once

#include "tables/ParadoxTable.h"
#include "tables/VaultrixTables.h"

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace vx::bench {

class TBenchRegister {
public:
    TBenchRegister(const String& name, int records, const std::function<String(int)>& firmaOf) {
        const auto path = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        folder_ = path.string();
        CreateVaultrixTables(folder_);
        paradox::Table table((path / kRecordTableFile).string());
        table.BeginBatch();
        for (int i = 0; i < records; ++i) {
            paradox::FieldChanges values(7);
            values[1] = paradox::Value::Of(firmaOf(i));
            values[2] = paradox::Value::Of(String("Netbank"));
            values[3] = paradox::Value::Of("bruger" + std::to_string(i));
            values[4] = paradox::Value::Of(std::to_string(1000 + i % 9000));
            if (i % 10 == 0) values[5] = paradox::Value::Of(String(200, 'n'));
            values[6] = paradox::Value::Of("https://www.example.com/" + std::to_string(i));
            table.Insert(values);
        }
        table.EndBatch();
    }
    ~TBenchRegister() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TBenchRegister(const TBenchRegister&) = delete;
    TBenchRegister& operator=(const TBenchRegister&) = delete;

    // With a trailing separator, as a table's database name.
    String DatabaseName() const { return folder_ + "/"; }

private:
    String folder_;
};

}  // namespace vx::bench
