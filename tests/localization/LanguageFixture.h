// A language source with the program's four languages, whose files live in
// the test's own folder and are written by each test as it needs.
#pragma once

#include "framework/portable/Streams.h"
#include "framework/portable/SysUtils.h"
#include "localization/QLocalSource.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace vx::test {

class LanguageFixture : public ::testing::Test {
    // Made first and removed last, after the source has closed its file.
    TestFolder folder_;

protected:
    static constexpr const char* kLanguages[] = {"English", "Norsk", "Svensk", "Deutsch"};
    enum { Dansk = -1, English = 0, Norsk = 1, Svensk = 2, Deutsch = 3 };

    void SetUp() override {
        owner = std::make_unique<TComponent>(nullptr);
        owner->SetName("Form1");
        source = new TQLanguageSource(owner.get());
        source->SetName("QLanguageSource1");
        source->SetOriginalName("Dansk");
        for (const char* language : kLanguages) source->Languages()->Add(String(language) + "=" + File(language));
    }

    // The file of a language, by its display name.
    String File(const char* language) const { return folder_.File(String(language) + ".lng"); }
    void WriteLanguage(const char* language, const String& text) { WriteText(File(language), text); }

    std::unique_ptr<TComponent> owner;  // the main window
    TQLanguageSource* source = nullptr;
};

}  // namespace vx::test
