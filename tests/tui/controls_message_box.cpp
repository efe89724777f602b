// Message boxes: size and layout from the text, titles, buttons and the answers they give.
#include <string>
#include <vector>

#include "controls_support.h"
#include "tui/message_box.h"

namespace {

class MessageBoxTest : public ControlsTest {
  protected:
    // messageBox returns only when the box has closed, so keys and checkpoints must be queued
    // before the call. The exit request is withdrawn first because some tests open several boxes
    // in one application.
    uint16_t ask(std::string_view text, uint16_t options) {
        app->requestExit(false);
        return messageBox(text, options);
    }
};

TEST_F(MessageBoxTest, IsSizedToItsTextAndCentredOnTheDesktop) {
    checkpoint([&] {
        // The box exists only while messageBox runs, so the checkpoint has to reach it through the
        // desktop.
        TView* box = desk().current;  // the running message box
        // A failed ASSERT leaves only this lambda, which is enough to keep the lines below from
        // using a null box.
        ASSERT_NE(box, nullptr);
        // Each text line has 37 characters; two blank columns and the frame on either side make 37
        // + 6 = 43. Two text lines and six other rows make 8.
        EXPECT_EQ(box->size, (TPoint{43, 8}));
        EXPECT_EQ(box->origin, (TPoint{(desk().size.x - 43) / 2, (desk().size.y - 8) / 2}));
        std::vector<std::string> rows;
        for (int y = 0; y < 8; ++y)
            rows.push_back(cells(box, 0, y, 43));
        // The text is broken at the two spaces between its sentences, and they are not drawn.
        EXPECT_EQ(rows, (std::vector<std::string>{
                            "╔═[■]══════════ Information ══════════════╗",
                            "║                                         ║",
                            "║  There are no teams in this directory.  ║",
                            "║  Change directories or add a new team.  ║",
                            "║                                         ║",
                            "║                   OK   ▄                ║",
                            "║                 ▀▀▀▀▀▀▀▀                ║",
                            "╚═════════════════════════════════════════╝",
                        }));
        EXPECT_EQ(attrAt(box, 21, 5), 0x2F);  // OK has the focus
        EXPECT_EQ(attrAt(box, 20, 5), 0x2E);  // its hot letter
    });
    key(kbEnter);
    EXPECT_EQ(ask("There are no teams in this directory.  Change directories or add a new team.",
                  mfInformation | mfOKButton),
              cmOK);
}

TEST_F(MessageBoxTest, CentresEveryLineOfItsText) {
    checkpoint([&] {
        TView* box = desk().current;
        // The longer line has 42 characters and sets the width, 42 + 6 = 48. The shorter has 36,
        // so it is indented by (42 - 36) / 2 = 3 columns more.
        EXPECT_EQ(cells(box, 0, 2, 48), "║     A player cannot be added.  This team     ║");
        EXPECT_EQ(cells(box, 0, 3, 48), "║  already has the maximum number of players.  ║");
    });
    ask("A player cannot be added.  This team already has the maximum number of players.",
        mfInformation | mfOKButton);
}

struct SizeCase {
    const char* text;
    uint16_t options;
    TPoint size;
};

TEST_F(MessageBoxTest, Sizes) {
    // Width is the longest text line plus 6: "Invalid date.  Please reenter." has 30 characters
    // and gives 36. Height is the number of text lines plus 6. By its text alone "Ok." would need
    // 9 columns and "Short." 12, so there the minimum and the row of buttons decide.
    const std::vector<SizeCase> cases = {
        {"Invalid date.  Please reenter.", mfError | mfOKButton, {36, 7}},
        {"Enter a team name or Cancel.", mfError | mfOKButton, {34, 7}},
        {"Ok.", mfError | mfOKButton, {30, 7}},  // never narrower than 30
        {"The file name \"A\" already exists.  Replace?", mfWarning | mfYesNoCancel, {49, 7}},
        {"Short.", mfWarning | mfYesNoCancel, {40, 7}},  // wide enough for three buttons
        {"This player was only partially added!  Fix the source of the error, remove the "
         "player, and add the player again.",
         mfWarning | mfOKButton,
         {43, 9}},  // three balanced lines
    };
    for (const SizeCase& c : cases) {
        TPoint s = messageBoxSize(c.text, c.options);
        EXPECT_EQ(s.x, c.size.x) << c.text;
        EXPECT_EQ(s.y, c.size.y) << c.text;
    }
}

struct AnswerCase {
    const char* name;
    uint16_t options;
    std::vector<uint16_t> keys;
    uint16_t answer;
};

TEST_F(MessageBoxTest, Answers) {
    // The first button starts with the focus, so Tab reaches the second, and Shift+Tab wraps round
    // to the last, where Space presses it. Letters work without Alt and in either case. Esc
    // answers cmCancel even when the box has no Cancel button.
    const std::vector<AnswerCase> cases = {
        {"Yes by its letter", mfWarning | mfYesNoCancel, {'y'}, cmYes},
        {"No by its letter", mfWarning | mfYesNoCancel, {'N'}, cmNo},
        {"Cancel by its letter", mfWarning | mfYesNoCancel, {'c'}, cmCancel},
        {"Enter answers with the first button", mfWarning | mfYesNoCancel, {kbEnter}, cmYes},
        {"Tab then Enter", mfWarning | mfYesNoCancel, {kbTab, kbEnter}, cmNo},
        {"Esc is Cancel", mfWarning | mfYesNoCancel, {kbEsc}, cmCancel},
        {"Alt+letter", mfWarning | mfYesNoCancel, {kbAltN}, cmNo},
        {"OK of OK and Cancel", mfWarning | mfOKCancel, {kbEnter}, cmOK},
        {"Cancel of OK and Cancel", mfWarning | mfOKCancel, {kbShiftTab, ' '}, cmCancel},
        {"Esc without a Cancel button", mfInformation | mfOKButton, {kbEsc}, cmCancel},
        {"Yes and No: Esc", mfConfirmation | mfYesButton | mfNoButton, {kbEsc}, cmCancel},
        {"Yes and No: Right Enter",
         mfConfirmation | mfYesButton | mfNoButton,
         {kbTab, kbEnter},
         cmNo},
        {"other keys do nothing", mfError | mfOKButton, {'x', kbDown, kbEnter}, cmOK},
    };
    for (const AnswerCase& c : cases) {
        keys(c.keys);
        EXPECT_EQ(ask("Replace the file?", c.options), c.answer) << c.name;
    }
}

struct TitleCase {
    uint16_t kind;
    const char* title;
};

TEST_F(MessageBoxTest, TitlesByKind) {
    const std::vector<TitleCase> cases = {{mfInformation, " Information "},
                                          {mfError, " Error "},
                                          {mfWarning, " Warning "},
                                          {mfConfirmation, " Confirm "}};
    for (const TitleCase& c : cases) {
        // Queued before ask, which runs it within this turn of the loop, so the reference to c is
        // still valid.
        checkpoint([&] { EXPECT_NE(screen().find(c.title), std::string::npos) << c.title; });
        ask("Message.", c.kind | mfOKButton);
    }
}

}  // namespace
