// The messages whose language follows the three-text rule.
#include "app/LanguageTexts.h"
#include "framework/portable/AnsiText.h"
#include "framework/portable/SysUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace vx {

using namespace literals;
namespace {

// The message's pieces: what stands before the path, and the three
// paragraphs after it (backup; hidden folders, then how to see them).
struct DataLocationPieces {
    String heading, backup, hidden, howTo;
};

DataLocationPieces SplitDataLocation(const String& text, const String& path) {
    DataLocationPieces p;
    const std::size_t at = text.find(path);
    if (at == String::npos) return p;
    p.heading = text.substr(0, at);
    const String rest = text.substr(at + path.size());
    const std::size_t hidden = rest.find("\n\r\n\r"), howTo = rest.find("\n\r", hidden + 4);
    if (hidden == String::npos || howTo == String::npos) return p;
    p.backup = rest.substr(0, hidden);
    p.hidden = rest.substr(hidden + 4, howTo - hidden - 4);
    p.howTo = rest.substr(howTo + 2);
    return p;
}

// The words of a text, lower case, split at everything that is not a letter.
std::vector<String> Words(const String& text) {
    std::vector<String> words(1);
    for (char c : LowerCase(text)) {
        if (std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0xC0) words.back() += c;
        else if (!words.back().empty()) words.emplace_back();
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

bool HasAnyWord(const String& text, std::initializer_list<const char*> candidates) {
    const std::vector<String> words = Words(text);
    for (const char* candidate : candidates)
        if (std::find(words.begin(), words.end(), Utf8ToAnsi(candidate)) != words.end()) return true;
    return false;
}

TEST(LanguageTexts, DataLocationPlacesThePathAndItsParagraphs) {
    const String folder = "C:\\ProgramData";
    const String path = "\n\r\n\rC:\\ProgramData\\Meridon\\Vaultrix\\Data\n\r\n\r";
    for (int language = liDansk; language <= liDeutsch; ++language) {
        SCOPED_TRACE(language);
        const String text = DataLocationText(language, folder);
        // The path stands once, alone between empty lines, after the heading's colon.
        ASSERT_EQ(text.find(path), text.rfind(path));
        const DataLocationPieces p = SplitDataLocation(text, path);
        ASSERT_FALSE(p.heading.empty());
        EXPECT_EQ(TrimRight(p.heading).back(), ':');
        EXPECT_EQ(p.heading.find('\n'), String::npos);
        EXPECT_EQ(p.backup.back(), '!');
        EXPECT_EQ(p.backup.find('\n'), String::npos);
        EXPECT_EQ(p.hidden.find('\n'), String::npos);
        EXPECT_EQ(p.howTo.back(), '.');
        EXPECT_EQ(p.howTo.find('\n'), String::npos);
        // The option to turn on is quoted as Windows names it.
        EXPECT_EQ(std::count(p.howTo.begin(), p.howTo.end(), '"'), 2);
    }
    EXPECT_EQ(DataLocationText(4, folder), "");
    EXPECT_EQ(DataLocationText(-2, folder), "");
}

TEST(LanguageTexts, DataLocationIsEnglishGermanOrDanish) {
    const String folder = "C:\\ProgramData";
    const String danish = DataLocationText(liDansk, folder);
    EXPECT_EQ(DataLocationText(liNorsk, folder), danish);
    EXPECT_EQ(DataLocationText(liSvensk, folder), danish);
    EXPECT_EQ(danish.substr(0, 38), "Data for dette program er placeret i: ");

    // Words that give Danish away, and letters that only Danish and German have.
    const auto danishWords = {"dette", "det", "er", "du", "og", "mapper", "filer", "skal", "disse",
                              "så", "nogle", "som", "mod", "vigtigt", "placeret", "markeret", "skjulte"};
    const auto germanWords = {"die", "der", "und", "ist", "sind", "zu", "dieses", "diesen", "dateien", "ordner"};
    const String english = DataLocationText(liEnglish, folder), german = DataLocationText(liDeutsch, folder);
    EXPECT_FALSE(HasAnyWord(english, danishWords));
    EXPECT_FALSE(HasAnyWord(english, germanWords));
    EXPECT_TRUE(std::all_of(english.begin(), english.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    EXPECT_FALSE(HasAnyWord(german, danishWords));
    EXPECT_EQ(german.find_first_of("æøåÆØÅ"_cp), String::npos);
    EXPECT_TRUE(HasAnyWord(german, germanWords));
    EXPECT_TRUE(HasAnyWord(danish, danishWords));
}

TEST(LanguageTexts, ImportantInformationIsOneDanishText) {
    const String& text = ImportantInformation();
    EXPECT_EQ(text.substr(0, 22), "VIGTIG INFORMATION\n\r\n\r");
    EXPECT_NE(text.find("Meridon Software."), String::npos);
    EXPECT_NE(text.find("Når du installerer"_cp), String::npos);
}

}  // namespace
}  // namespace vx
