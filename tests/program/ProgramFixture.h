// What the tests of the running program share: a data folder as the data
// tool leaves it before the first start, and the way in through the login.
#pragma once

#include "tables/VaultrixTables.h"
#include "tests/program/ProgramDriver.h"

#include <gtest/gtest.h>

namespace vx::test {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ResetDataFolder());
        stored = StoredFiles();
    }

    // Starts the program and waits for its login dialog.
    static HWND Start(const TProgram& program) {
        HWND login = WaitForLogin(program);
        EXPECT_NE(login, nullptr);
        return login;
    }

    // Logs in with the password; answers the important information when the register is empty.
    static HWND LogIn(const TProgram& program, const String& password, bool emptyRegister) {
        String information;
        HWND main = test::LogIn(program, password, emptyRegister ? &information : nullptr);
        if (emptyRegister) {
            EXPECT_EQ(information.substr(0, 18), "VIGTIG INFORMATION");
        }
        EXPECT_NE(main, nullptr);
        return main;
    }

    // The control at a point of the main window's client area.
    static HWND At(HWND main, int x, int y) { return ControlAt(main, x, y); }
    static HWND Firma(HWND main) { return MainControl(main, mcFirma); }
    static HWND Kode(HWND main) { return MainControl(main, mcKode); }
    static HWND SearchField(HWND main) { return MainControl(main, mcSearch); }
    static void Close(HWND window) { PressAltF4(window); }

    // The program ended by itself, normally, and left the register enciphered.
    static void ExpectEndedEnciphered(TProgram& program) {
        EXPECT_EQ(program.WaitForExit(), 0u);
        for (const String& name : EncipheredTableFiles()) EXPECT_FALSE(PlainTableFile(name)) << name;
        EXPECT_TRUE(PlainTableFile("Config.DB"));
    }

    // Deciphers the record table's files with the data tool, for a test
    // that reads what the program stored.
    static void DecipherRecordFiles() {
        for (const String& name : RecordTableFiles())
            RunTool("\"" + BinFolder() + "vaultrix-data.exe\" decipher \"" + ProgramDataFolder() + name + "\"");
    }

    std::vector<std::vector<uint8_t>> stored;
};

}  // namespace vx::test
