// The messages whose language follows the three-text rule.
#include "app/LanguageTexts.h"
#include "framework/portable/AnsiText.h"

#include <gtest/gtest.h>

namespace vx {

using namespace literals;
namespace {

TEST(LanguageTexts, DataLocationFollowsTheThreeTextRule) {
    const String folder = "C:\\ProgramData";
    const struct {
        int language;
        const char* heading;
        const char* backup;
    } cases[] = {
        {-1, "Data for dette program er placeret i: \n\r\n\r", "Det er meget vigtigt"},
        {0, "Data for this program are located in: \n\r\n\r", "It is very important"},
        {1, "Data for dette program er placeret i: \n\r\n\r", "Det er meget vigtigt"},
        {2, "Data for dette program er placeret i: \n\r\n\r", "Det er meget vigtigt"},
        {3, "Daten für dieser Program: \n\r\n\r", "Det er meget vigtigt"},
    };
    for (const auto& c : cases) {
        const String text = DataLocationText(c.language, folder);
        const String start = Utf8ToAnsi(c.heading) + "C:\\ProgramData\\Meridon\\Vaultrix\\Data\n\r\n\r" + c.backup;
        EXPECT_EQ(text.substr(0, start.size()), start) << c.language;
        EXPECT_NE(text.find("!\n\r\n\r"), String::npos) << c.language;
    }
    EXPECT_EQ(DataLocationText(4, folder), "");
    EXPECT_EQ(DataLocationText(-2, folder), "");
}

TEST(LanguageTexts, ImportantInformationIsOneDanishText) {
    const String& text = ImportantInformation();
    EXPECT_EQ(text.substr(0, 22), "VIGTIG INFORMATION\n\r\n\r");
    EXPECT_NE(text.find("Meridon Software."), String::npos);
    EXPECT_NE(text.find("Når du installerer"_cp), String::npos);
}

}  // namespace
}  // namespace vx
