// Key and mouse decoding of terminal input, and double clicks and auto-repeat in the program.
#include <string>
#include <vector>

#include "tui/input_decoder.h"
#include "tui_test_support.h"

namespace {

// Tests the path from raw terminal bytes to events, in two layers. The InputDecoder tests call
// TInputDecoder::decode directly with bytes and an elapsed time; it fills in an event and returns
// how many bytes it used, where 0 means that more input is awaited. The ProgramMouse tests run the
// whole program on scripted mouse events and a scripted clock, because double clicks and
// auto-repeat depend on time. There a MouseLog view records what arrives, and the order of the log
// is the result.
struct KeyCase {
    const char* bytes;
    uint16_t keyCode;
    size_t used;
};

TEST(InputDecoder, KeysFromTheirSequences) {
    const KeyCase cases[] = {
        {"a", 'a', 1},
        {"\r", kbEnter, 1},
        {"\n", kbEnter, 1},
        {"\t", kbTab, 1},
        {"\x7f", kbBack, 1},
        {"\x08", kbBack, 1},
        {"\x01", kbCtrlA, 1},
        {"\x1a", kbCtrlZ, 1},
        {"\x1b[Z", kbShiftTab, 3},
        {"\x1b[A", kbUp, 3},
        {"\x1bOB", kbDown, 3},
        {"\x1b[D", kbLeft, 3},
        {"\x1b[C", kbRight, 3},
        {"\x1b[1;2D", kbShiftLeft, 6},
        {"\x1b[1;2C", kbShiftRight, 6},
        {"\x1b[1;5D", kbCtrlLeft, 6},
        {"\x1b[1;5C", kbCtrlRight, 6},
        {"\x1b[H", kbHome, 3},
        {"\x1b[1~", kbHome, 4},
        {"\x1bOF", kbEnd, 3},
        {"\x1b[4~", kbEnd, 4},
        {"\x1b[1;2H", kbShiftHome, 6},
        {"\x1b[1;2F", kbShiftEnd, 6},
        {"\x1b[5~", kbPgUp, 4},
        {"\x1b[6~", kbPgDn, 4},
        {"\x1b[5;5~", kbCtrlPgUp, 6},
        {"\x1b[6;5~", kbCtrlPgDn, 6},
        {"\x1b[2~", kbIns, 4},
        {"\x1b[3~", kbDel, 4},
        {"\x1bOP", kbF1, 3},
        {"\x1b[11~", kbF1, 5},
        {"\x1b[[A", kbF1, 4},
        {"\x1bOS", kbF4, 3},
        {"\x1b[15~", kbF5, 5},
        {"\x1b[17~", kbF6, 5},
        {"\x1b[21~", kbF10, 5},
        {"\x1b[1;3P", kbAltF1, 6},
        {"\x1bx", kbAltX, 2},
        {"\x1bX", kbAltX, 2},
        {"\x1b"
         "3",
         kbAlt0 + 3, 2},
        {"\xc3\xa9", 0x82, 2},         // é in UTF-8 is cp437 0x82
        {"\xe2\x96\x91", 0xB0, 3},     // ░
        {"\xe9x", 0x82, 1},            // not UTF-8: Latin-1 é
        {"\x1b[99~", kbNoKey, 5},      // unknown: used up, no key
        {"\xe2\x82\xac", kbNoKey, 3},  // € has no cp437 form
        {"\xc3\xb8", 'o', 2},          // ø has none either: its plain letter
        {"\xe2\x80\x9c", '"', 3},      // “ becomes a straight quote
        {"\xe3x", 'a', 1},             // not UTF-8: Latin-1 ã
    };
    // used matters as much as the key: for "\xe9x" it is 1, which leaves the x to be decoded as
    // the next key. An unknown sequence is used up whole but yields evNothing.
    for (const KeyCase& c : cases) {
        TEvent e;
        size_t used = TInputDecoder::decode(c.bytes, 0, e);
        // The message skips the first byte, which is ESC in most rows, so a failure does not send
        // a live escape sequence to the terminal.
        EXPECT_EQ(used, c.used) << c.bytes + 1;
        EXPECT_EQ(e.what, c.keyCode ? evKeyDown : evNothing) << c.bytes + 1;
        EXPECT_EQ(e.keyDown.keyCode, c.keyCode) << c.bytes + 1;
    }
}

// The same bytes give different results at 0 ms and at the delay. "\x1b[1;5" first waits with 0
// used; once late, a single byte goes as Esc and the other four stay in the input.
TEST(InputDecoder, EscapeWaitsForTheRestOfASequenceOnlyWithinTheDelay) {
    const int late = TInputDecoder::escDelayMs;
    struct Case {
        const char* bytes;
        int elapsed;
        size_t used;
        uint16_t keyCode;
    } cases[] = {
        {"\x1b", 0, 0, kbNoKey},   // may become Alt+letter or a sequence
        {"\x1b", late, 1, kbEsc},  // alone: Esc
        {"\x1b[", 0, 0, kbNoKey},  // an unfinished sequence
        {"\x1b[1;5", 0, 0, kbNoKey}, {"\x1b[1;5", late, 1, kbEsc},
        {"\xc3", 0, 0, kbNoKey},    // half a UTF-8 character
        {"\x1b\x1b", 0, 1, kbEsc},  // Esc Esc: two Escs
    };
    for (const Case& c : cases) {
        TEvent e;
        EXPECT_EQ(TInputDecoder::decode(c.bytes, c.elapsed, e), c.used) << c.bytes + 1;
        EXPECT_EQ(e.keyDown.keyCode, c.keyCode) << c.bytes + 1;
    }
}

// Reports count columns and rows from 1, events from 0, so 5;3 becomes (4, 2). In the "<" form the
// final letter tells press (M) from release (m). The older form adds 32 to each of its three
// bytes: a blank is button 0, "#" is 3, a release, and "!" is position 1, thus 0.
TEST(InputDecoder, MouseReports) {
    struct Case {
        const char* bytes;
        uint16_t what;
        uint8_t buttons;
        TPoint where;
    } cases[] = {
        {"\x1b[<0;5;3M", evMouseDown, mbLeftButton, {4, 2}},
        {"\x1b[<0;5;3m", evMouseUp, 0, {4, 2}},
        {"\x1b[<2;1;1M", evMouseDown, mbRightButton, {0, 0}},
        {"\x1b[<32;10;4M", evMouseMove, mbLeftButton, {9, 3}},
        {"\x1b[<64;7;8M", evMouseWheel, mbWheelUp, {6, 7}},
        {"\x1b[<65;7;8M", evMouseWheel, mbWheelDown, {6, 7}},
        {"\x1b[M !!", evMouseDown, mbLeftButton, {0, 0}},
        {"\x1b[M#!!", evMouseUp, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        TEvent e;
        EXPECT_EQ(TInputDecoder::decode(c.bytes, 0, e), std::string(c.bytes).size());
        EXPECT_EQ(e.what, c.what) << c.bytes + 1;
        EXPECT_EQ(e.mouse.buttons, c.buttons) << c.bytes + 1;
        EXPECT_EQ(e.mouse.where, c.where) << c.bytes + 1;
    }
}

TEST(InputDecoder, AnyInputDecodesWithoutGettingStuck) {
    // Every prefix of a mixed stream, decoded to the end after the delay, uses all bytes.
    const std::string stream = "a\x1b[<0;5;3M\x1b[1;5C\xc3\xa9\x1bx\x1b[M !!\x1b[[B\x1bO3P\x1b";
    // Cutting the stream at each length ends it in the middle of sequences and of a UTF-8
    // character as well as between them.
    for (size_t n = 0; n <= stream.size(); ++n) {
        std::string_view rest(stream.data(), n);
        while (!rest.empty()) {
            TEvent e;
            size_t used = TInputDecoder::decode(rest, TInputDecoder::escDelayMs, e);
            // Must be an ASSERT: with 0 bytes used the loop would go on forever. The next check
            // matters as well, since remove_prefix past the end is undefined.
            ASSERT_GT(used, 0u) << n;
            ASSERT_LE(used, rest.size());
            rest.remove_prefix(used);
        }
    }
}

// Notes the mouse events a view is given.
class MouseLog : public TView {
  public:
    // Assigns the mask instead of adding to it, so the view asks for mouse events alone.
    MouseLog() : TView({0, 0, 80, 23}) { eventMask = evMouse; }
    void handleEvent(TEvent& e) override {
        if (!(e.what & evMouse)) return;
        std::string s = e.what == evMouseDown   ? "down"
                        : e.what == evMouseUp   ? "up"
                        : e.what == evMouseAuto ? "auto"
                        : e.what == evMouseMove ? "move"
                                                : "wheel";
        // A double click shows as "down2", which lets the log tell it from a plain press.
        if (e.mouse.doubleClick) s += "2";
        log.push_back(s);
    }
    std::vector<std::string> log;
};

class ProgramMouse : public TuiTest {};

// The third press is on the same cell and still plain, because a double click uses up the pair.
// The fourth would pair with the third if it were not on another cell.
TEST_F(ProgramMouse, TwoQuickPressesOnOneCellAreADoubleClick) {
    auto* v = new MouseLog;
    desk().insert(v);
    term->setStepMs(50);
    click({3, 3});
    click({3, 3});  // within 300 ms: double
    click({3, 3});  // a third press starts anew
    click({4, 3});  // another cell
    run();
    EXPECT_EQ(v->log,
              (std::vector<std::string>{"down", "up", "down2", "up", "down", "up", "down", "up"}));
}

TEST_F(ProgramMouse, AHeldButtonRepeatsWhileNothingElseHappens) {
    auto* v = new MouseLog;
    desk().insert(v);
    // With no time passing per step, the waits below alone move the clock, and the number of
    // repeats is exact.
    term->setStepMs(0);
    term->mouse(evMouseDown, {3, 3});
    term->wait(100);  // within the first delay: nothing
    term->wait(400);
    term->wait(100);
    term->mouse(evMouseUp, {3, 3}, 0);
    term->wait(1000);  // released: no more
    run();
    EXPECT_EQ(v->log, (std::vector<std::string>{"down", "auto", "auto", "up"}));
}

}  // namespace
