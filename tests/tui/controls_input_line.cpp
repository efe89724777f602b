// The input line: typing, editing keys, selection, scrolling, focus and data transfer.
#include <cstring>
#include <string>
#include <vector>

#include "controls_support.h"
#include "tui/input_line.h"

namespace {

// cursor is an index into the text, 0 being before the first character; both it and the text are
// compared after the last key.
struct EditCase {
    const char* name;
    const char* initial;  // loaded with setData: the whole text selected
    std::vector<uint16_t> keys;
    const char* expected;
    int cursor;
};

class InputLineTest : public ControlsTest {
  protected:
    // A dialog holding one input line of the given length argument, 20 columns wide.
    TInputLine* lineIn(TDialog* d, int length = 11) {
        // length counts a terminating zero, so the default 11 holds 10 characters. The first and
        // last of the 20 columns are kept for the scroll arrows, which leaves 18 for text.
        auto* line = new TInputLine(TRect(2, 2, 22, 3), length);
        d->insert(line);
        return line;
    }
};

TEST_F(InputLineTest, EditingKeys) {
    // A loaded text starts wholly selected with the cursor at its end, which decides many results:
    // Shift+Left shrinks the selection of "Hello" from 0..5 to 0..4, so "!" replaces "Hell" and
    // leaves "!o". In the word case Ctrl+Right goes from 0 to 4, X makes "one Xtwo", Ctrl+Left
    // returns to 4 and Y makes "one YXtwo" with the cursor at 5. The literal with \xFF is split in
    // two because the hex escape would otherwise take in the b.
    const std::vector<EditCase> cases = {
        {"typing into an empty line", "", textKeys("abc"), "abc", 3},
        {"the first key replaces a loaded text", "Hello", textKeys("J"), "J", 1},
        {"End keeps the text", "Hello", std::vector<uint16_t>{kbEnd} + textKeys("!"), "Hello!", 6},
        {"Backspace at the end", "Hello", {kbEnd, kbBack, kbBack}, "Hel", 3},
        {"Backspace on a selection deletes it", "Hello", {kbBack}, "", 0},
        {"Del at the start", "Hello", {kbHome, kbDel}, "ello", 0},
        {"Del at the end does nothing", "Hello", {kbEnd, kbDel}, "Hello", 5},
        {"Left and Right", "Hello", std::vector<uint16_t>{kbHome, kbRight, kbRight} + textKeys("-"),
         "He-llo", 3},
        {"Left stops at the start", "ab",
         std::vector<uint16_t>{kbLeft, kbLeft, kbLeft, kbLeft} + textKeys("<"), "<ab", 1},
        {"Ins toggles overwrite", "Hello",
         std::vector<uint16_t>{kbHome, kbRight, kbIns} + textKeys("a") +
             std::vector<uint16_t>{kbIns} + textKeys("x"),
         "Haxllo", 3},
        {"overwrite at the end appends", "ab", std::vector<uint16_t>{kbEnd, kbIns} + textKeys("cd"),
         "abcd", 4},
        {"Shift+Right selects, typing replaces", "Hello",
         std::vector<uint16_t>{kbHome, kbShiftRight, kbShiftRight} + textKeys("J"), "Jllo", 1},
        {"Shift+Home from the end", "Hello", {kbEnd, kbLeft, kbShiftHome, kbDel}, "o", 0},
        {"Shift+End from the start", "Hello", {kbHome, kbRight, kbShiftEnd, kbBack}, "H", 1},
        {"Shift+Left shrinks a full selection", "Hello",
         std::vector<uint16_t>{kbShiftLeft} + textKeys("!"), "!o", 1},
        {"the line holds length - 1 characters", "", textKeys("abcdefghijklm"), "abcdefghij", 10},
        {"a full line takes no more in overwrite mode at the end", "abcdefghij",
         std::vector<uint16_t>{kbEnd, kbIns} + textKeys("k"), "abcdefghij", 10},
        {"WordStar keys move like arrows", "Hello",
         std::vector<uint16_t>{kbCtrlA, kbCtrlD} + textKeys("_"), "H_ello", 2},
        {"Ctrl+Right and Ctrl+Left move by words", "one two",
         std::vector<uint16_t>{kbHome, kbCtrlRight} + textKeys("X") +
             std::vector<uint16_t>{kbCtrlLeft} + textKeys("Y"),
         "one YXtwo", 5},
        {"Ctrl+Y clears the line", "Hello", std::vector<uint16_t>{kbEnd, kbCtrlY} + textKeys("a"),
         "a", 1},
        {"cp437 letters are typed", "", textKeys("Mu\x81ller"), "Mu\x81ller", 7},
        {"byte 0xFF is not taken", "",
         textKeys("a\xFF"
                  "b"),
         "ab", 2},
    };
    for (const EditCase& c : cases) {
        // A new dialog for each case keeps overwrite mode, selection and cursor from carrying over
        // to the next one.
        TDialog* d = dialog();
        TInputLine* il = lineIn(d);
        char rec[11] = {};
        // Copies at most 10 bytes into the zeroed 11, so a terminator is left even after
        // "abcdefghij", which fills the line.
        std::strncpy(rec, c.initial, sizeof rec - 1);
        d->setData(rec);
        keys(c.keys);
        checkpoint([&] {
            EXPECT_EQ(il->data, c.expected) << c.name;
            EXPECT_EQ(il->curPos, c.cursor) << c.name;
        });
        run(d);
        TView::destroy(d);
    }
}

TEST_F(InputLineTest, ShowsTheTextTheSelectionAndTheCursor) {
    TDialog* d = dialog();
    TInputLine* il = lineIn(d);
    // Five characters, five written zeros and the literal's own terminator make up the 11-byte
    // record of this line.
    d->setData("Hello\0\0\0\0\0");
    checkpoint([&] {
        EXPECT_EQ(il->selStart, 0);
        EXPECT_EQ(il->selEnd, 5);
        // Text begins in column 1, so character i stands in column i + 1 and the cursor after
        // "Hello" is in column 6.
        EXPECT_EQ(cells(il, 0, 0, 20), " Hello              ");
        EXPECT_EQ(attrAt(il, 1, 0), 0x2F);  // selected text
        EXPECT_EQ(attrAt(il, 6, 0), 0x1F);  // the rest of the line
        EXPECT_EQ(term->cursor(), at(il, {6, 0}));
        EXPECT_TRUE(term->cursorVisible());
    });
    key(kbHome);
    checkpoint([&] {
        // Home drops the selection as well as moving the cursor.
        EXPECT_EQ(attrAt(il, 1, 0), 0x1F);
        EXPECT_EQ(term->cursor(), at(il, {1, 0}));
    });
    run(d);
    TView::destroy(d);
}

TEST_F(InputLineTest, ScrollsWithArrowsAtTheEdges) {
    TDialog* d = dialog();
    TInputLine* il = lineIn(d, 31);  // 20 columns show 18 characters
    keys(textKeys("abcdefghijklmnopqrstuvwxyz"));
    checkpoint([&] {
        // Scrolled by 8, the line shows characters 8 to 25, i to z, in columns 1 to 18. The cursor
        // at 26 is then in column 1 + 26 - 8 = 19.
        EXPECT_EQ(il->firstPos, 26 - 18);  // the cursor after the last character
        EXPECT_EQ(cells(il, 0, 0, 20), "\u25c4ijklmnopqrstuvwxyz ");
        EXPECT_EQ(term->cursor(), at(il, {19, 0}));
    });
    key(kbHome);
    checkpoint([&] {
        EXPECT_EQ(il->firstPos, 0);
        EXPECT_EQ(cells(il, 0, 0, 20), " abcdefghijklmnopqr\u25ba");
    });
    run(d);
    TView::destroy(d);
}

TEST_F(InputLineTest, ReceivingTheFocusSelectsTheWholeText) {
    TDialog* d = dialog();
    TInputLine* first = lineIn(d);
    auto* second = new TInputLine(TRect(2, 4, 22, 5), 11);
    d->insert(second);
    // Two records of 11 bytes in insertion order: "one" and eight zeros fill the first, so "two"
    // starts at byte 11.
    char rec[22] = "one\0\0\0\0\0\0\0\0two";
    d->setData(rec);
    keys({kbTab});
    keys(textKeys("X"));  // replaces "two"
    keys({kbShiftTab});
    keys(textKeys("Y"));  // replaces "one"
    run(d);
    EXPECT_EQ(first->data, "Y");
    EXPECT_EQ(second->data, "X");
    TView::destroy(d);
}

TEST_F(InputLineTest, MouseClicksFocusPlaceTheCursorAndSelect) {
    TDialog* d = dialog();
    // Inserted first so that the other line starts without the focus and the first click has to
    // give it.
    lineIn(d);
    auto* second = new TInputLine(TRect(2, 4, 22, 5), 11);
    d->insert(second);
    char rec[22] = "one\0\0\0\0\0\0\0\0second";
    d->setData(rec);
    TPoint third = at(second, {3, 0});  // on the text's third character
    click(third);                       // focuses: the whole text selected
    checkpoint([&] {
        EXPECT_TRUE(second->getState(sfFocused));
        EXPECT_EQ(second->selEnd - second->selStart, 6);
    });
    click(third);  // now places the cursor
    checkpoint([&] {
        EXPECT_EQ(second->curPos, 2);
        EXPECT_EQ(second->selEnd, second->selStart);
    });
    click(third, true);  // a double click selects all
    checkpoint([&] { EXPECT_EQ(second->selEnd - second->selStart, 6); });
    run(d);
    TView::destroy(d);
}

TEST_F(InputLineTest, TransfersItsTextBufferOfLengthBytes) {
    TDialog* d = dialog();
    TInputLine* il = lineIn(d, 9);
    EXPECT_EQ(il->dataSize(), 9u);
    d->setData("12/25/93\0");
    EXPECT_EQ(il->data, "12/25/93");
    keys({kbEnd, kbBack});
    run(d);
    char out[10];
    // Filler that getData must overwrite in bytes 0 to 8 and leave alone in byte 9.
    std::memset(out, 'z', sizeof out);
    d->getData(out);
    // The text is now 7 characters long and the rest of the 9-byte record must be zeros; the
    // explicit length keeps them in the comparison.
    EXPECT_EQ(std::string(out, 9), std::string("12/25/9\0\0", 9));
    EXPECT_EQ(out[9], 'z');  // nothing written past the record
    TView::destroy(d);
}

TEST_F(InputLineTest, SetDataTakesNoMoreThanTheLineHolds) {
    TDialog* d = dialog();
    TInputLine* il = lineIn(d, 4);
    // Length 4 leaves room for 3 characters and the terminator, so d and what follows are dropped.
    d->setData("abcdef");  // not terminated within 4 bytes
    EXPECT_EQ(il->data, "abc");
    TView::destroy(d);
}

}  // namespace
