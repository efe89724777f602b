// Static text: word wrapping, centred paragraphs, drawing.
#include <string>
#include <vector>

#include "controls_support.h"
#include "tui/static_text.h"

namespace {

// Checks word wrapping as a pure function and then the view that draws wrapped text. The first
// test feeds a table of texts and widths to wrapText, and shown() flattens the result so that it
// compares with plain strings. The second puts a TStaticText into a dialog and reads the screen
// cells back while the dialog runs.
struct WrapCase {
    const char* text;
    int width;
    std::vector<std::string> lines;  // each with its indent as leading blanks
};

// Turns the indent into leading blanks, so one string comparison checks both text and centring:
// "one two" in width 9 has indent (9 - 7) / 2 = 1 and becomes " one two".
std::vector<std::string> shown(const std::vector<TWrappedLine>& lines) {
    std::vector<std::string> out;
    for (const TWrappedLine& l : lines)
        out.push_back(std::string(l.indent, ' ') + l.text);
    return out;
}

TEST(WrapText, BreaksBetweenWordsAndCentresMarkedParagraphs) {
    const std::vector<WrapCase> cases = {
        {"Hello world", 20, {"Hello world"}},
        {"Hello world", 5, {"Hello", "world"}},
        {"Hello world", 11, {"Hello world"}},
        {"Hello   world", 7, {"Hello", "world"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"a abcdefghij", 4, {"a", "abcd", "efgh", "ij"}},
        {"one\ntwo", 10, {"one", "two"}},
        {"one\n\ntwo", 10, {"one", "", "two"}},
        {"\x03Hi", 6, {"  Hi"}},
        {"\x03one two three\nleft", 9, {" one two", "  three", "left"}},
        {"  indented", 20, {"  indented"}},
        {"", 10, {""}},
        {"Enter a team name or Cancel.", 12, {"Enter a team", "name or", "Cancel."}},
    };
    for (const WrapCase& c : cases)
        EXPECT_EQ(shown(wrapText(c.text, c.width)), c.lines) << c.text;
}

class StaticTextTest : public ControlsTest {};

TEST_F(StaticTextTest, DrawsItsWrappedLinesInItsColour) {
    TDialog* d = dialog();
    auto* text = new TStaticText(TRect(2, 2, 22, 5),
                                 "\x03Main Report Columns\nThe columns chosen are printed.");
    d->insert(text);
    // Runs inside run(d), while the dialog is on screen. The centred title has 19 characters in 20
    // columns, so its indent rounds down to 0 and the spare blank is at the right.
    checkpoint([&] {
        EXPECT_EQ(cells(text, 0, 0, 20), "Main Report Columns ");
        EXPECT_EQ(cells(text, 0, 1, 20), "The columns chosen  ");
        EXPECT_EQ(cells(text, 0, 2, 20), "are printed.        ");
        EXPECT_EQ(attrAt(text, 0, 0), 0x70);
    });
    run(d);
    TView::destroy(d);
}

}  // namespace
