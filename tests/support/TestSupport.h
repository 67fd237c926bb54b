// What the tests share, so that no test keeps a copy of its own.
//
//   TestFolder          a fresh folder for the running test in the build tree, removed afterwards
//   ReadBytes ...       whole files as bytes or as text
//   BytesOf, TextOf     the content of a memory stream
//   HexOf               bytes as a form description writes them
//   TBinaryCapture      what an object writes under one binary property name
#pragma once

#include "framework/portable/Persistent.h"
#include "framework/portable/Streams.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace vx::test {

// ---- a folder of the test's own ---------------------------------------------

// "<current folder>/test-temp/<suite>.<test>", made empty for the running
// test and removed with this object. CTest runs every test in the build
// tree's tests folder, so nothing lands in the system's temporary folder and
// two tests never share a file.
class TestFolder {
public:
    TestFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        String name = String(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (c == '/' || c == '\\') c = '_';  // parameterised tests are named "Suite/0"
        path_ = std::filesystem::current_path() / "test-temp" / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        name_ = path_.string();
    }
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    // The folder, without a trailing separator.
    const String& Name() const { return name_; }
    // A name inside the folder.
    String File(const String& name) const { return name_ + kPathDelimiter + name; }

private:
    std::filesystem::path path_;
    String name_;
};

// ---- whole files ------------------------------------------------------------

inline std::vector<uint8_t> BytesOf(TMemoryStream& stream) {
    return std::vector<uint8_t>(stream.Memory(), stream.Memory() + stream.Size());
}

inline String TextOf(TMemoryStream& stream) {
    return String(reinterpret_cast<const char*>(stream.Memory()), std::size_t(stream.Size()));
}

inline std::vector<uint8_t> ReadBytes(const String& fileName) {
    TMemoryStream content;
    content.LoadFromFile(fileName);
    return BytesOf(content);
}

inline String ReadText(const String& fileName) {
    TMemoryStream content;
    content.LoadFromFile(fileName);
    return TextOf(content);
}

inline void WriteBytes(const String& fileName, const void* data, std::size_t size) {
    TFileStream file(fileName, fmCreate);
    file.WriteBuffer(data, size);
}

inline void WriteBytes(const String& fileName, const std::vector<uint8_t>& bytes) {
    WriteBytes(fileName, bytes.data(), bytes.size());
}

inline void WriteText(const String& fileName, const String& text) { WriteBytes(fileName, text.data(), text.size()); }

// ---- bytes as text ----------------------------------------------------------

// Two upper-case hex digits a byte, as a form description's {...} value.
inline String HexOf(const uint8_t* data, std::size_t size) {
    String hex;
    for (std::size_t i = 0; i < size; ++i) {
        hex += "0123456789ABCDEF"[data[i] >> 4];
        hex += "0123456789ABCDEF"[data[i] & 15];
    }
    return hex;
}

inline String HexOf(const std::vector<uint8_t>& bytes) { return HexOf(bytes.data(), bytes.size()); }
inline String HexOf(TMemoryStream& stream) { return HexOf(stream.Memory(), std::size_t(stream.Size())); }

// ---- binary properties ------------------------------------------------------

// Asks the object for its binary properties as the form writer does and
// keeps what it writes under one name.
class TBinaryCapture : public TFiler {
public:
    TBinaryCapture(TPersistent& object, const String& name) : name_(name) { object.DefineProperties(*this); }
    void DefineBinaryProperty(const String& name, TStreamProc, TStreamProc write, bool hasData) override {
        if (name != name_) return;
        Defined = true;
        HasData = hasData;
        write(Bytes);
    }
    // What it wrote, as a form description holds it.
    String Hex() { return HexOf(Bytes); }

    bool Defined = false;  // the object has a property of that name
    bool HasData = false;  // and said it has something to store
    TMemoryStream Bytes;   // what it wrote, whether it had data or not

private:
    String name_;
};

}  // namespace vx::test
