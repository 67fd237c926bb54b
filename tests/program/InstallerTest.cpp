// The installer, run silently into a folder of the test prefix: it puts the
// program and its files in place, makes the data folder only when there is
// none, and its uninstaller leaves the register alone.
#include "framework/portable/AnsiText.h"
#include "tests/program/ProgramDriver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace vx::test {
namespace {

const String kInstallFolder = "C:\\vx-installer-test\\";

String DataFile(const String& name) { return ProgramDataFolder() + name; }

bool Exists(const String& path) { return GetFileAttributesW(AnsiToWide(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

std::vector<char> Bytes(const String& path) {
    std::ifstream in(AnsiToWide(path).c_str(), std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

void RemoveRegister() {
    for (const char* name : {"PinCode.DB", "PinCode.PX", "PinCode.MB", "Meridon.DB", "Meridon.PX", "Config.DB"})
        DeleteFileW(AnsiToWide(DataFile(name)).c_str());
}

DWORD Install() {
    return RunTool("\"" + BinFolder() + "..\\installer\\" VX_INSTALLER_NAME "\" /S /D=" +
                   kInstallFolder.substr(0, kInstallFolder.size() - 1));
}

TEST(Installer, InstallsTheProgramAndKeepsAnExistingRegister) {
    // A register in use: the installer must not touch it.
    ASSERT_TRUE(ResetDataFolder());
    std::ofstream(AnsiToWide(DataFile("PinCode.DB")).c_str(), std::ios::app) << "records of the user";
    const std::vector<char> records = Bytes(DataFile("PinCode.DB"));

    ASSERT_EQ(Install(), 0u);
    for (const char* file : {"Vaultrix.exe", "vaultrix-data.exe", "mxskin30.skn", "English.lng", "Deutsch.lng",
                             "Help\\Dansk\\index.html", "Help\\Tysk\\index.html", "Uninstall.exe"})
        EXPECT_TRUE(Exists(kInstallFolder + file)) << file;
    EXPECT_EQ(Bytes(DataFile("PinCode.DB")), records);

    // Without a data folder it makes one, ready for the first login.
    RemoveRegister();
    ASSERT_EQ(Install(), 0u);
    EXPECT_TRUE(Exists(DataFile("Meridon.PX")));
    EXPECT_TRUE(Exists(DataFile("Config.DB")));

    ASSERT_EQ(RunTool("\"" + kInstallFolder + "Uninstall.exe\" /S _?=" +
                      kInstallFolder.substr(0, kInstallFolder.size() - 1)),
              0u);
    EXPECT_FALSE(Exists(kInstallFolder + "Vaultrix.exe"));
    EXPECT_TRUE(Exists(DataFile("PinCode.DB")));
    RemoveRegister();
}

}  // namespace
}  // namespace vx::test
