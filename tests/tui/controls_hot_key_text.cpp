/*
 * Checks how a text with tildes around its hot part is split into plain text, into normal and hot
 * segments and into one hot character, upper-cased if a letter, and how a typed character is
 * matched against it.
 */
#include <gtest/gtest.h>

#include "tui/hot_key_text.h"

namespace {

// index counts in the plain text, with the tildes left out: "Abbr ~K~ey" gives 5. Without a hot
// character, hot is 0 and index is -1.
struct HotKeyCase {
    const char* source;
    const char* plain;
    char hot;
    int index;
    size_t segments;
};

TEST(HotKeyText, ParsesSegmentsAndHotCharacter) {
    const HotKeyCase cases[] = {
        {"~O~K", "OK", 'O', 0, 2},
        {"E~x~it", "Exit", 'X', 1, 3},
        {"File...", "File...", 0, -1, 1},
        {"~F~ile...", "File...", 'F', 0, 2},
        {"", "", 0, -1, 0},
        {"Abbr ~K~ey", "Abbr Key", 'K', 5, 3},
        {"~~x", "x", 0, -1, 1},
        {"Alt-~3~", "Alt-3", '3', 4, 2},
    };
    for (const auto& c : cases) {
        THotKeyText t(c.source);
        EXPECT_EQ(t.plain(), c.plain) << c.source;
        EXPECT_EQ(t.hotChar(), c.hot) << c.source;
        EXPECT_EQ(t.hotIndex(), c.index) << c.source;
        EXPECT_EQ(t.segments().size(), c.segments) << c.source;
    }
}

TEST(HotKeyText, SegmentsAlternateBetweenNormalAndHot) {
    THotKeyText t("E~x~it");
    ASSERT_EQ(t.segments().size(), 3u);
    EXPECT_EQ(t.segments()[0].text, "E");
    EXPECT_FALSE(t.segments()[0].hot);
    EXPECT_EQ(t.segments()[1].text, "x");
    EXPECT_TRUE(t.segments()[1].hot);
    EXPECT_EQ(t.segments()[2].text, "it");
    EXPECT_FALSE(t.segments()[2].hot);
}

TEST(HotKeyText, HotCharacterMatchesEitherCase) {
    THotKeyText t("~c~ancel");
    EXPECT_TRUE(t.isHotChar('c'));
    EXPECT_TRUE(t.isHotChar('C'));
    EXPECT_FALSE(t.isHotChar('a'));
    // hotChar() is 0 for a text without one, yet 0 must not match it.
    EXPECT_FALSE(THotKeyText("none").isHotChar(0));
}

}  // namespace
