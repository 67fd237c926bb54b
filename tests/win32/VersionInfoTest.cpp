#include "framework/win32/VersionInfo.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(VersionInfo, ReadsTheRunningProgramsBlock) {
    auto version = ReadFileVersion();
    ASSERT_TRUE(version.has_value());
    EXPECT_EQ(version->Major, 6);
    EXPECT_EQ(version->Minor, 1);
    EXPECT_EQ(version->Release, 2);
    EXPECT_EQ(version->Build, 3);
}

TEST(VersionInfo, AFileWithoutABlockHasNone) {
    EXPECT_FALSE(ReadFileVersion("C:\\no\\such\\file.exe").has_value());
}

}  // namespace
}  // namespace vx
