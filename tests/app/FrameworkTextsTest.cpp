// The framework's texts in the program's five languages.
#include "app/FrameworkTexts.h"
#include "app/LanguageTexts.h"
#include "framework/portable/AnsiText.h"
#include "framework/portable/SysUtils.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace vx {

using namespace literals;
namespace {

using T = TFrameworkText;
// The five language indexes that most of these tests walk through.
constexpr int kLanguages[] = {liDansk, liEnglish, liNorsk, liSvensk, liDeutsch};

class FrameworkTextsTest : public ::testing::Test {
protected:
    // The texts are reset after each test, so a language applied in one test does not carry over
    // into the next.
    void TearDown() override { ResetFrameworkTexts(); }
};

TEST_F(FrameworkTextsTest, EveryLanguageHasEveryText) {
    for (int language : kLanguages)
        for (int i = 0; i < kFrameworkTextCount; ++i)
            EXPECT_FALSE(Trim(FrameworkTextIn(language, T(i))).empty()) << language << " " << i;
}

TEST_F(FrameworkTextsTest, TheSentencesAreTheirLanguagesOwn) {
    // These two sentences must differ in each of the 20 ordered pairs of distinct languages.
    for (T sentence : {T::DeleteRecordQuestion, T::NoSearchToContinue})
        for (int a : kLanguages)
            for (int b : kLanguages)
                if (a != b) {
                    EXPECT_NE(FrameworkTextIn(a, sentence), FrameworkTextIn(b, sentence)) << a << " " << b;
                }
    // Danish says everything its own way; only "OK" is the same word.
    for (int i = 0; i < kFrameworkTextCount; ++i)
        if (T(i) != T::ButtonOK) {
            EXPECT_NE(FrameworkTextIn(liDansk, T(i)), FrameworkTextIn(liEnglish, T(i))) << i;
        }
    EXPECT_NE(FrameworkTextIn(liDansk, T::NoSearchToContinue).find("søg"_cp), String::npos);
    EXPECT_NE(FrameworkTextIn(liDansk, T::ButtonHelp).find("æ"_cp), String::npos);
}

// The letter after "&", lower case; 0 for a caption without an access key.
char AccessKey(const String& caption) {
    const std::size_t amp = caption.find('&');
    // Answers 0 both without an "&" and when "&" is the last character; otherwise the one byte
    // after it, in lower case.
    return amp == String::npos || amp + 1 == caption.size() ? 0 : LowerCase(caption.substr(amp + 1, 1))[0];
}

TEST_F(FrameworkTextsTest, TheButtonsOfOneBoxHaveDifferentAccessKeys) {
    // The button sets a message box can have, each also with a help button.
    const std::vector<std::vector<T>> boxes = {
        {T::ButtonOK, T::ButtonCancel},  {T::ButtonAbort, T::ButtonRetry, T::ButtonIgnore},
        {T::ButtonYes, T::ButtonNo, T::ButtonCancel}, {T::ButtonYes, T::ButtonNo},
        {T::ButtonRetry, T::ButtonCancel}, {T::ButtonCancel, T::ButtonTryAgain, T::ButtonContinue}};
    // Each button set is tested in every language with Help added. A caption may hold at most one
    // "&", captions without a key are skipped, and no two buttons of one box may share a key.
    for (int language : kLanguages)
        for (std::vector<T> box : boxes) {
            // box is a copy made for each iteration, so adding Help leaves boxes unchanged.
            box.push_back(T::ButtonHelp);
            std::map<char, String> taken;
            for (T button : box) {
                const String caption = FrameworkTextIn(language, button);
                EXPECT_LE(std::count(caption.begin(), caption.end(), '&'), 1) << caption;
                const char key = AccessKey(caption);
                if (key == 0) continue;
                const auto [at, fresh] = taken.emplace(key, caption);
                EXPECT_TRUE(fresh) << language << ": " << caption << " and " << at->second;
            }
        }
}

TEST_F(FrameworkTextsTest, ApplyingPutsTheLanguageInPlace) {
    for (int language : {liEnglish, liNorsk, liSvensk, liDeutsch, liDansk}) {
        // Each language is applied in turn, and every current framework text must then equal that
        // language's text.
        ApplyFrameworkTexts(language);
        for (int i = 0; i < kFrameworkTextCount; ++i)
            EXPECT_EQ(FrameworkText(T(i)), FrameworkTextIn(language, T(i))) << language << " " << i;
    }
    // An index the program does not have is Danish, as the base language.
    ApplyFrameworkTexts(7);
    // 7 is none of the five language indexes, so the expected text is the Danish one.
    EXPECT_EQ(FrameworkText(T::DeleteRecordQuestion), FrameworkTextIn(liDansk, T::DeleteRecordQuestion));
}

}  // namespace
}  // namespace vx
