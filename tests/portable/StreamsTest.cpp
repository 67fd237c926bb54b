/*
 * Checks TMemoryStream and TFileStream. Read and Seek answer how far they got, while ReadBuffer
 * and WriteBuffer raise EReadError and EWriteError when they fall short. Writing past the end
 * fills the gap with zeros, and SetSize pulls the position back inside. Further tests cover
 * CopyFrom, file open and create errors whose messages name the file and the reason, Windows share
 * modes, and the class information. test::TextOf reads a stream's whole content for comparison.
 */
#include "framework/portable/Streams.h"
#include "framework/portable/SysUtils.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(StreamsTest, MemoryStreamReadsWritesAndSeeks) {
    TMemoryStream s;
    s.WriteBuffer("hello", 5);
    EXPECT_EQ(s.Position(), 5);

    struct Case { int64_t offset; TSeekOrigin origin; int64_t position; };
    // Each seek starts from position 2: soCurrent 2 gives 4, and soEnd -2 of 5 bytes gives 3.
    const Case seeks[] = {{1, soBeginning, 1}, {2, soCurrent, 4}, {-2, soEnd, 3}, {0, soEnd, 5}};
    for (const Case& c : seeks) {
        s.SetPosition(2);
        EXPECT_EQ(s.Seek(c.offset, c.origin), c.position);
        EXPECT_EQ(s.Position(), c.position);
    }

    char buffer[8] = {};
    s.SetPosition(3);
    EXPECT_EQ(s.Read(buffer, sizeof buffer), 2u) << "a short read answers what it got";
    EXPECT_EQ(String(buffer, 2), "lo");
    // At the end, Read answers 0 instead of raising.
    EXPECT_EQ(s.Read(buffer, 1), 0u);

    // Writing at 7 in a 5-byte stream makes it 8 bytes long.
    s.SetPosition(7);
    s.WriteBuffer("!", 1);
    EXPECT_EQ(test::TextOf(s), String("hello\0\0!", 8)) << "a gap is filled with zeros";

    s.SetSize(2);
    EXPECT_EQ(s.Position(), 2) << "position moves back to the new end";
    EXPECT_EQ(test::TextOf(s), "he");
    s.Clear();
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(s.Position(), 0);
}

// From position 1 only 2 of the 3 wanted bytes are left, so ReadBuffer raises where Read would
// answer 2.
TEST(StreamsTest, ShortBuffersRaise) {
    TMemoryStream s;
    s.WriteBuffer("abc", 3);
    s.SetPosition(1);
    char buffer[4];
    try {
        s.ReadBuffer(buffer, 3);
        FAIL() << "no exception";
    } catch (const EReadError& e) {
        EXPECT_STREQ(e.what(), "Stream read error");
    }
    // A position before the start makes WriteBuffer raise.
    s.SetPosition(-1);
    EXPECT_THROW(s.WriteBuffer("x", 1), EWriteError);
}

TEST(StreamsTest, CopyFrom) {
    TMemoryStream source;
    source.WriteBuffer("0123456789", 10);
    source.SetPosition(4);

    TMemoryStream part;
    // Copies from the source's current position 4, which leaves the source at 7.
    EXPECT_EQ(part.CopyFrom(source, 3), 3);
    EXPECT_EQ(test::TextOf(part), "456");

    TMemoryStream whole;
    EXPECT_EQ(whole.CopyFrom(source, 0), 10) << "0 copies all from the start";
    EXPECT_EQ(test::TextOf(whole), "0123456789");

    source.SetPosition(8);
    // From position 8 only 2 bytes remain, fewer than the 5 asked for.
    EXPECT_THROW(part.CopyFrom(source, 5), EReadError);
}

TEST(StreamsTest, FileStreamRoundTrip) {
    const test::TestFolder folder;
    const String name = folder.File("vx_streams_round_trip.bin");
    {
        TFileStream file(name, fmCreate);
        file.WriteBuffer("abcdef", 6);
        file.SetPosition(1);
        char c;
        file.ReadBuffer(&c, 1);
        EXPECT_EQ(c, 'b');
        // The write lands right after the 'b' just read, giving "abXdef", and leaves the position
        // at 3.
        file.WriteBuffer("X", 1);  // reading then writing on one file
        EXPECT_EQ(file.Size(), 6);
        EXPECT_EQ(file.Position(), 3);
        EXPECT_EQ(file.FileName(), name);
    }
    {
        TFileStream file(name, fmOpenReadWrite);
        // Shrinking to 4 leaves "abXd", and writing at the end adds "Z".
        file.SetSize(4);
        EXPECT_EQ(file.Size(), 4);
        file.Seek(0, soEnd);
        file.WriteBuffer("Z", 1);
    }
    TMemoryStream loaded;
    loaded.LoadFromFile(name);
    EXPECT_EQ(test::TextOf(loaded), "abXdZ");

    loaded.SaveToFile(name);
    TFileStream reader(name, fmOpenRead | fmShareDenyNone);
    char buffer[8];
    EXPECT_EQ(reader.Read(buffer, sizeof buffer), 5u);
    // A file opened for reading refuses writes with EWriteError.
    EXPECT_THROW(reader.WriteBuffer("x", 1), EWriteError);
}

TEST(StreamsTest, FileErrorsNameTheFile) {
    const test::TestFolder folder;
    const String missing = folder.File("vx_streams_missing.bin");
    DeleteFile(missing);
    try {
        TFileStream file(missing, fmOpenRead);
        FAIL() << "no exception";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(String(e.what()), "Cannot open file \"" + missing + "\". The file does not exist.");
    }

    const String badDir = folder.File("vx_streams_no_such_dir/file.bin");
    try {
        TFileStream file(badDir, fmCreate);
        FAIL() << "no exception";
    } catch (const EFCreateError& e) {
        // Only the text up to the reason is fixed, since the reason depends on the system.
        EXPECT_EQ(String(e.what()).rfind("Cannot create file \"" + badDir + "\". ", 0), 0u) << e.what();
    }

    // Opening a folder as a file raises as well.
    EXPECT_THROW(TFileStream(folder.Name(), fmOpenRead), EFOpenError)
        << "a directory is no file";
}

TEST(StreamsTest, ExclusiveShareModeLocksOthersOut) {
    const test::TestFolder folder;
#ifndef _WIN32
    // Ends the test as skipped on other platforms, before the file is created.
    GTEST_SKIP() << "share modes exist on Windows only";
#else
    const String name = folder.File("vx_streams_locked.bin");
    TFileStream holder(name, fmCreate | fmShareExclusive);
    try {
        TFileStream second(name, fmOpenRead | fmShareDenyNone);
        FAIL() << "no exception";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(String(e.what()), "Cannot open file \"" + name + "\". The file is in use by another process.");
    }
#endif
}

TEST(StreamsTest, ClassInformation) {
    TMemoryStream memory;
    EXPECT_EQ(memory.ClassName(), "TMemoryStream");
    // InheritsFrom follows the class chain up to TObject.
    EXPECT_TRUE(memory.InheritsFrom(TStream::StaticClassInfo()));
    EXPECT_TRUE(memory.InheritsFrom(TObject::StaticClassInfo()));
}

}  // namespace
}  // namespace vx
