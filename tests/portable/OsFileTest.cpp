/*
 * Checks OsFile, which opens a file by an OsOpen mode and an OsShare mode and reports a failure as
 * an OsError with an errno-style Code and a SystemCode. Each test works inside its own TestFolder,
 * and ReadAll reads a whole open file through Size, Seek and Read. Further tests cover the free
 * functions for durable writes, renames, folders, environment variables and known folders. Share
 * modes are checked on Windows only; elsewhere the same cases must open without refusal.
 */
#include "framework/portable/OsFile.h"

#include "framework/portable/SysUtils.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace vx {
namespace {

using test::ReadText;
using test::TestFolder;
using test::WriteText;

// Sizes the text to the file, reads from the start and shrinks the text to what Read answered; the
// position is left after the last byte read.
String ReadAll(OsFile& file) {
    String text(std::size_t(file.Size()), '\0');
    file.Seek(0, OsSeek::Begin);
    text.resize(file.Read(text.data(), text.size()));
    return text;
}

TEST(OsFileTest, OpensByModeAndTellsWhyItCouldNot) {
    const TestFolder folder;
    const String existing = folder.File("existing.bin");
    const String missing = folder.File("missing.bin");
    WriteText(existing, "old");

    struct Case { const char* what; String name; OsOpen open; bool opens; String content; };
    // Read and ReadWrite need an existing file, while Create empties one that exists. The folder
    // name holds both '\\' and '/', so a folder on the way is missing whichever separator the
    // platform uses.
    const Case cases[] = {
        {"read an existing file", existing, OsOpen::Read, true, "old"},
        {"read and write an existing file", existing, OsOpen::ReadWrite, true, "old"},
        {"create over an existing file", existing, OsOpen::Create, true, ""},
        {"read a missing file", missing, OsOpen::Read, false, ""},
        {"write a missing file", missing, OsOpen::ReadWrite, false, ""},
        {"create in a missing folder", folder.File("no\\such/folder.bin"), OsOpen::Create, false, ""},
        {"read a folder", folder.Name(), OsOpen::Read, false, ""},
    };
    for (const Case& c : cases) {
        OsFile file(c.name, c.open, OsShare::DenyNone);
        ASSERT_EQ(file.IsOpen(), c.opens) << c.what;
        if (c.opens)
            EXPECT_EQ(ReadAll(file), c.content) << c.what;
        else
            EXPECT_NE(file.Error().Code, 0) << c.what;
    }
    EXPECT_EQ(OsFile(missing, OsOpen::Read, OsShare::DenyNone).Error().Code, ENOENT);
    EXPECT_FALSE(FileExists(missing)) << "opening never creates a file it only reads or writes";
}

TEST(OsFileTest, ReadsWritesSeeksAndTruncates) {
    const TestFolder folder;
    OsFile file(folder.File("data.bin"), OsOpen::Create, OsShare::Exclusive);
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Write("hello world", 11), 11u);
    EXPECT_EQ(file.Size(), 11);
    // Seeking 5 back from the end of 11 bytes lands at 6, the start of "world".
    EXPECT_EQ(file.Seek(-5, OsSeek::End), 6);

    char word[5] = {};
    EXPECT_EQ(file.Read(word, 5), 5u);
    EXPECT_EQ(String(word, 5), "world");
    // Writing right after reading, with no seek of the caller's in between.
    EXPECT_EQ(file.Seek(0, OsSeek::Begin), 0);
    EXPECT_EQ(file.Read(word, 1), 1u);
    // The write lands at position 1, right after the byte that was read, so "hello" becomes
    // "hEllo".
    EXPECT_EQ(file.Write("E", 1), 1u);
    EXPECT_EQ(file.Seek(0, OsSeek::Current), 2);

    // Cuts the file to "hEll".
    EXPECT_TRUE(file.Truncate(4));
    EXPECT_EQ(file.Seek(0, OsSeek::Current), 2) << "truncating leaves the position alone";
    EXPECT_EQ(ReadAll(file), "hEll");
    EXPECT_TRUE(file.Truncate(6));
    EXPECT_EQ(ReadAll(file), String("hEll\0\0", 6)) << "a longer file is filled with zeros";
    // A negative size is refused.
    EXPECT_FALSE(file.Truncate(-1));
    EXPECT_TRUE(file.FlushToDisk());
    EXPECT_FALSE(file.Failed());
    // A position before the start is refused with -1.
    EXPECT_EQ(file.Seek(-1, OsSeek::Begin), -1);
}

TEST(OsFileTest, MovedFileStaysOpenOnce) {
    const TestFolder folder;
    OsFile first(folder.File("moved.bin"), OsOpen::Create, OsShare::Exclusive);
    // The moved-from object no longer holds the file, so the file is closed only once; the size of
    // 1 after moving back shows that both objects meant the same file.
    OsFile second(std::move(first));
    EXPECT_FALSE(first.IsOpen());
    ASSERT_TRUE(second.IsOpen());
    EXPECT_EQ(second.Write("x", 1), 1u);
    first = std::move(second);
    EXPECT_TRUE(first.IsOpen());
    EXPECT_EQ(first.Size(), 1);
}

TEST(OsFileTest, ShareModesHoldOffOtherOpenersOnWindowsOnly) {
    const TestFolder folder;
    const String name = folder.File("shared.bin");
    WriteText(name, "x");
    struct Case { OsShare held; OsOpen second; bool refusedOnWindows; };
    // On Windows, Exclusive refuses even readers, DenyWrite refuses only a second opener that
    // wants to write, and DenyNone refuses nobody.
    const Case cases[] = {
        {OsShare::Exclusive, OsOpen::Read, true},
        {OsShare::DenyWrite, OsOpen::Read, false},
        {OsShare::DenyWrite, OsOpen::ReadWrite, true},
        {OsShare::DenyNone, OsOpen::ReadWrite, false},
    };
    for (const Case& c : cases) {
        // holder and other are destroyed at the end of each pass, so each case starts with the
        // file closed.
        const OsFile holder(name, OsOpen::Read, c.held);
        ASSERT_TRUE(holder.IsOpen());
        const OsFile other(name, c.second, OsShare::DenyNone);
#ifdef _WIN32
        const bool refused = c.refusedOnWindows;
#else
        const bool refused = false;
#endif
        EXPECT_EQ(!other.IsOpen(), refused) << int(c.held) << " " << int(c.second);
        // InUse must be true exactly when the open was refused, so a refusal is reported as a file
        // in use.
        EXPECT_EQ(other.Error().InUse(), refused) << int(c.held) << " " << int(c.second);
    }
}

TEST(OsFileTest, InUseMeansASharingOrLockViolation) {
    struct Case { OsError error; bool inUse; };
    // InUse needs EACCES together with a sharing or lock violation as SystemCode; the same system
    // code with ENOENT does not count.
    const Case cases[] = {
        {{EACCES, kErrorSharingViolation}, true},
        {{EACCES, kErrorLockViolation}, true},
        {{EACCES, 5}, false},  // ERROR_ACCESS_DENIED: a read-only file, not one in use
        {{EACCES, 0}, false},
        {{ENOENT, kErrorSharingViolation}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.error.InUse(), c.inUse) << c.error.Code << " " << c.error.SystemCode;
}

TEST(OsFileTest, WriteDurablyReplacesTheWholeFile) {
    const TestFolder folder;
    const String name = folder.File("durable.bin");
    WriteText(name, "a longer old content");
    OsError error;
    // The old 20 bytes are replaced whole, not overwritten at the front.
    EXPECT_EQ(WriteDurably(name, "new", 3, error), OsWriteFailure::None);
    EXPECT_EQ(ReadText(name), "new");

    // A missing folder makes the open step fail, and the error records ENOENT.
    EXPECT_EQ(WriteDurably(folder.File("missing") + kPathDelimiter + "x.bin", "new", 3, error), OsWriteFailure::Open);
    EXPECT_EQ(error.Code, ENOENT);
}

TEST(OsFileTest, RenameReplacesAndFoldersAreMadeOneAtATime) {
    const TestFolder folder;
    const String from = folder.File("from.txt"), to = folder.File("to.txt");
    WriteText(from, "new");
    WriteText(to, "old");
    // Renaming onto an existing file replaces it.
    EXPECT_TRUE(RenameFile(from, to));
    EXPECT_EQ(ReadText(to), "new");
    EXPECT_FALSE(FileExists(from));
    EXPECT_FALSE(RenameFile(from, to)) << "nothing to rename";
    EXPECT_EQ(ReadText(to), "new") << "a failed rename leaves the target alone";

    const String sub = folder.File("sub");
    // CreateFolder makes one level only.
    EXPECT_FALSE(CreateFolder(sub + kPathDelimiter + "deeper")) << "its parent is missing";
    EXPECT_TRUE(CreateFolder(sub));
    EXPECT_TRUE(CreateFolder(sub)) << "an existing folder is fine";
    // A trailing delimiter is accepted.
    EXPECT_TRUE(FolderExists(sub + kPathDelimiter));
    EXPECT_FALSE(FolderExists(to)) << "a file is no folder";
    EXPECT_FALSE(FileExists(sub)) << "a folder is no file";
    SyncFolder(sub);  // must not fail or throw for an existing folder
}

TEST(OsFileTest, NamesWhereFilesAreFound) {
    // A variable that is not set reads as an empty string.
    EXPECT_EQ(EnvironmentVariable("VX_SURELY_NOT_SET_ANYWHERE"), "");
    const TestFolder folder;
    // The names are compared as filesystem entries rather than as text, so an expanded spelling
    // that differs still passes.
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::path(ExpandFileName(folder.Name())), folder.Name()));
#ifdef _WIN32
    EXPECT_EQ(SharedDataFolder().back(), '\\');
#else
    EXPECT_EQ(SharedDataFolder(), "") << "no shared data folder outside Windows";
#endif
}

}  // namespace
}  // namespace vx
