// The search matcher: substring search and the two-wildcard patterns.
#include "components/WildcardMatch.h"
#include "framework/portable/AnsiText.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

using namespace literals;

struct MatchCase {
    const char* Text;
    const char* Key;
    bool CaseSensitive;
    bool Wildcards;
    bool Expected;
};

class WildcardMatchTest : public ::testing::Test {
protected:
    static void Check(const std::vector<MatchCase>& cases, const TWildcards& wildcards = {}) {
        for (const MatchCase& c : cases)
            EXPECT_EQ(WildcardMatch(String(c.Text), String(c.Key), c.CaseSensitive, c.Wildcards, wildcards), c.Expected)
                << "text '" << c.Text << "' key '" << c.Key << "' case " << c.CaseSensitive << " wildcards "
                << c.Wildcards;
    }
};

TEST_F(WildcardMatchTest, WithoutWildcardsTheKeyIsLookedForAnywhere) {
    Check({
        {"Jyske Bank", "bank", false, false, true},
        {"Jyske Bank", "YSK", false, false, true},
        {"Jyske Bank", "bank", true, false, false},
        {"Jyske Bank", "Bank", true, false, true},
        {"Jyske Bank", "", false, false, false},  // an empty key never matches
        {"", "", false, false, false},
        {"Bank", "Banken", false, false, false},
        {"Jyske Bank", "%Bank", false, false, false},  // wildcards are plain characters here
        {"50%_rabat", "%_", false, false, true},
    });
}

TEST_F(WildcardMatchTest, NationalLettersCompareWithoutRegardToCase) {
    EXPECT_TRUE(WildcardMatch("Ærø Sparekasse"_cp, "æRØ"_cp, false, false));
    EXPECT_TRUE(WildcardMatch("Ærø Sparekasse"_cp, "ærø%"_cp, false, true));
    EXPECT_FALSE(WildcardMatch("Ærø Sparekasse"_cp, "ærø"_cp, true, false));
}

TEST_F(WildcardMatchTest, PatternsMatchTheWholeTextLeftToRight) {
    Check({
        {"anything", "%", false, true, true},
        {"", "%", false, true, true},
        {"", "", false, true, true},
        {"a", "", false, true, false},
        {"", "a", false, true, false},
        {"Bank", "bank", false, true, true},
        {"Banken", "bank", false, true, false},  // a literal must reach the end
        {"abc", "a_c", false, true, true},
        {"ac", "a_c", false, true, false},
        {"ab", "a__", false, true, false},  // the text must have a character for each
        {"Danske Bank", "danske%", false, true, true},
        {"Danske Bank", "DANSKE%", true, true, false},
        {"Danske Bank", "%bank", false, true, true},
        {"Danske Bank\r\n", "%bank", false, true, true},  // trailing control characters do not count
        {"Bank Nord", "%bank", false, true, false},
        {"Nordea Bank Danmark", "%bank%", false, true, true},
        {"Nordea Bank Danmark", "%bank_danmark", false, true, true},
        {"Nordea Bank Danmark", "_ordea%", false, true, true},
        {"abc", "%%", false, true, false},  // no literal between two wildcards
        {"abc", "%_c", false, true, false},
    });
}

// After a multi-character wildcard the literal is taken at its first
// occurrence and the rest never goes back to try a later one.
TEST_F(WildcardMatchTest, PatternsNeverBacktrack) {
    Check({
        {"xab ab c", "%ab_c", false, true, false},
        {"xab c", "%ab_c", false, true, true},
        {"ab ab c", "%ab c", false, true, true},  // a last literal only has to end the text
    });
}

TEST_F(WildcardMatchTest, WildcardsAreTheGivenSettingsWithTheMultiOneCutToFourCharacters) {
    Check(
        {
            {"Jyske Bank", "*+bank", false, true, true},
            {"Jyske Bank", "j?ske*+", false, true, true},
            {"Jyske Bank", "%bank", false, true, false},
        },
        TWildcards("*+", '?'));
    const TWildcards cut("#####", '?');
    EXPECT_EQ(cut.Multi, "####");
    EXPECT_TRUE(WildcardMatch("Jyske Bank", "####bank", false, true, cut));
    EXPECT_FALSE(WildcardMatch("Jyske Bank", "#####bank", false, true, cut));
}

// Keys and texts are compared in full, however long: a key is never cut
// to a shorter one that would match more.
TEST_F(WildcardMatchTest, LongKeysAndTextsAreComparedInFull) {
    const String prefix(300, 'y');
    const String text = String(70000, 'x') + prefix + "needle";
    EXPECT_TRUE(WildcardMatch(text, prefix + "NEEDLE", false, false));
    EXPECT_FALSE(WildcardMatch(text, prefix + "needles", false, false));
    EXPECT_FALSE(WildcardMatch(prefix + "q", prefix + "z", false, false));
    EXPECT_TRUE(WildcardMatch(text, "%" + prefix + "needle", false, true));
    EXPECT_FALSE(WildcardMatch(prefix + "q", prefix + "z", false, true));
}

}  // namespace
}  // namespace vx
