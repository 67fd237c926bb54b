// A language source with the program's four languages, whose files live in
// the test's own temporary folder and are written by each test as it needs.
#pragma once

#include "framework/portable/Streams.h"
#include "framework/portable/SysUtils.h"
#include "localization/QLocalSource.h"

#include <gtest/gtest.h>

#include <memory>

namespace vx::test {

inline void WriteWholeFile(const String& name, const String& text) {
    TFileStream file(name, fmCreate);
    file.WriteBuffer(text.data(), text.size());
}

inline String ReadWholeFile(const String& name) {
    TMemoryStream content;
    content.LoadFromFile(name);
    return String(reinterpret_cast<const char*>(content.Memory()), std::size_t(content.Size()));
}

class LanguageFixture : public ::testing::Test {
protected:
    static constexpr const char* kLanguages[] = {"English", "Norsk", "Svensk", "Deutsch"};
    enum { Dansk = -1, English = 0, Norsk = 1, Svensk = 2, Deutsch = 3 };

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        prefix_ = ::testing::TempDir() + "loc_" + info->test_suite_name() + "_" + info->name() + "_";
        for (const char* language : kLanguages) DeleteFile(File(language));
        owner = std::make_unique<TComponent>(nullptr);
        owner->SetName("Form1");
        source = new TQLanguageSource(owner.get());
        source->SetName("QLanguageSource1");
        source->SetOriginalName("Dansk");
        for (const char* language : kLanguages) source->Languages()->Add(String(language) + "=" + File(language));
    }

    // The file of a language, by its display name.
    String File(const char* language) const { return prefix_ + language + ".lng"; }
    void WriteLanguage(const char* language, const String& text) { WriteWholeFile(File(language), text); }

    std::unique_ptr<TComponent> owner;  // the main window
    TQLanguageSource* source = nullptr;

private:
    String prefix_;
};

}  // namespace vx::test
