// A fresh folder under the test temporary folder for each test, removed
// afterwards, and small helpers for table files.
#pragma once

#include "framework/portable/Exception.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace vx::test {

// Each test gets its own folder under the gtest temporary folder, named from its suite and test
// name.
class TableFolder {
public:
    TableFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::path(::testing::TempDir()) /
                (std::string("vx_tables_") + info->test_suite_name() + "_" + info->name());
        // Anything left from an earlier run of the same test is removed first, so each test starts
        // with an empty folder.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        name_ = path_.string();
    }
    ~TableFolder() {
        // The error_code overload keeps a failing removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // The folder, without trailing separator.
    const String& Name() const { return name_; }
    String File(const String& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
    String name_;
};

inline std::vector<uint8_t> ReadBytes(const String& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    // Reads the whole file; a file that cannot be opened gives an empty vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const String& fileName, const std::vector<uint8_t>& bytes) {
    // trunc replaces the whole file, so a shorter vector leaves a shorter file.
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace vx::test
