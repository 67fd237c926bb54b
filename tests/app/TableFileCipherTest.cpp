// The program's rule for its enciphered files: never transform a file twice
// in the same direction, encipher at the end only what the login reached,
// and survive a replacement that broke off.
#include "app/EncryptIt.h"
#include "app/TableFileCipher.h"
#include "framework/portable/Streams.h"
#include "framework/portable/SysUtils.h"
#include "tables/VaultrixTables.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

using test::ReadBytes;
using test::TestFolder;
using test::WriteBytes;

const std::vector<String> kPasswordFiles = PasswordTableFiles();

// A data folder as it is between runs: every file but the settings enciphered.
struct RestingFolder {
    TestFolder folder;
    std::vector<std::vector<uint8_t>> plain, stored;
    RestingFolder() {
        CreateVaultrixTables(folder.Name());
        for (const String& name : EncipheredTableFiles()) {
            plain.push_back(ReadBytes(folder.File(name)));
            EncipherFile(folder.File(name), folder.File(name), kTableFileKey);
            stored.push_back(ReadBytes(folder.File(name)));
        }
    }
    std::vector<std::vector<uint8_t>> Now() const {
        std::vector<std::vector<uint8_t>> now;
        for (const String& name : EncipheredTableFiles()) now.push_back(ReadBytes(folder.File(name)));
        return now;
    }
};

TEST(TableFileCipher, ALoginAndAnEndRestoreTheStoredBytes) {
    RestingFolder data;
    TTableFileCipher run(data.folder.Name(), kTableFileKey);
    run.Decipher(EncipheredTableFiles());
    EXPECT_EQ(data.Now(), data.plain);
    // A repeated OK after a failure deciphers nothing twice.
    run.Decipher(EncipheredTableFiles());
    EXPECT_EQ(data.Now(), data.plain);
    run.Encipher(EncipheredTableFiles());
    EXPECT_EQ(data.Now(), data.stored);
    run.Encipher(EncipheredTableFiles());
    EXPECT_EQ(data.Now(), data.stored);
}

TEST(TableFileCipher, ARunThatNeverLoggedInTouchesNothing) {
    RestingFolder data;
    // Left plain by a run that crashed: the next run that ends without a
    // login leaves it so, the next login takes it as it is.
    DecipherFile(data.folder.File("Meridon.DB"), data.folder.File("Meridon.DB"), kTableFileKey);
    const auto before = data.Now();
    TTableFileCipher cancelled(data.folder.Name(), kTableFileKey);
    cancelled.Encipher(EncipheredTableFiles());
    EXPECT_EQ(data.Now(), before);

    TTableFileCipher next(data.folder.Name(), kTableFileKey);
    next.Decipher(kPasswordFiles);
    EXPECT_EQ(data.Now()[0], data.plain[0]);
    EXPECT_EQ(data.Now()[1], data.plain[1]);
    EXPECT_FALSE(next.Reached("PinCode.DB"));
    next.Encipher(EncipheredTableFiles());
    EXPECT_EQ(data.Now(), data.stored);
}

TEST(TableFileCipher, AFileOfNoTableIsRefusedAndLeftAlone) {
    RestingFolder data;
    const std::vector<uint8_t> foreign(300, 0x5A);
    WriteBytes(data.folder.File("PinCode.PX"), foreign);
    TTableFileCipher run(data.folder.Name(), kTableFileKey);
    EXPECT_THROW(run.Decipher(EncipheredTableFiles()), EFileCipherError);
    EXPECT_EQ(ReadBytes(data.folder.File("PinCode.PX")), foreign);
    EXPECT_EQ(data.Now()[2], data.plain[2]);  // the files before it are done

    DeleteFile(data.folder.File("PinCode.PX"));
    EXPECT_THROW(run.Decipher({"PinCode.PX"}), EFOpenError);
}

TEST(TableFileCipher, ABrokenOffReplacementIsFinished) {
    TestFolder folder;
    const String file = folder.File("Meridon.DB"), pending = ReplacementName(file);
    WriteBytes(pending, {1, 2, 3});
    FinishReplacement(file);  // renamed over nothing: the new content stands
    EXPECT_EQ(ReadBytes(file), (std::vector<uint8_t>{1, 2, 3}));
    WriteBytes(pending, {9});
    FinishReplacement(file);  // the old file is whole: the new one goes
    EXPECT_EQ(ReadBytes(file), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_FALSE(FileExists(pending));
}

}  // namespace
}  // namespace vx
