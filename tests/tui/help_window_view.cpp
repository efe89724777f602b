/*
 * Drives a help window with scripted keys and clicks and compares its topic, selection, text and
 * colours with what the source should give. Each test opens the window on the desktop, queues
 * input and checkpoints, and then calls exec; the queued steps run in order inside the window's
 * modal loop. A checkpoint therefore sees the state left by the input queued before it, while code
 * written after exec sees the end result. The screen position of the viewer is stored by open and
 * used by all cell lookups.
 */
#include <string>

#include "tui/help_window.h"
#include "tui_test_support.h"

namespace {

// An application that appends the help window's eight colours, as the program does.
class HelpApp : public TApplication {
  public:
    using TApplication::TApplication;
    const TPalette& getPalette() const override {
        static const TPalette palette(standardPalette(apColor),
                                      {0x37, 0x3F, 0x3A, 0x13, 0x13, 0x30, 0x3E, 0x1E});
        return palette;
    }
};

// These three repeat the sixth, seventh and eighth colours that HelpApp appends and must change
// together with them.
constexpr uint8_t normalText = 0x30;
constexpr uint8_t keyword = 0x3E;
constexpr uint8_t selectedKeyword = 0x1E;

// The index holds three references, numbered 0 to 2 in reading order: Players, Games and the one
// at the end of the long line. Games has none, and Players has one leading back.
const char* const helpSource =
    ".topic 57\n"
    "Index\n"
    "Topics: {Players:30} and {Games:22}.\n"
    "This line is longer than the window is wide, so it wraps before {the reference:30}.\n"
    ".topic 30\n"
    "Players\n"
    "Back to the {index:57}.\n"
    ".topic 22\n"
    "Games\n"
    "Nothing more.\n";

class HelpWindowTest : public TuiTest {
  protected:
    HelpWindowTest() { makeApp<HelpApp>(); }
    void TearDown() override {
        TView::destroy(window);
        // One test calls TearDown itself between two windows and the framework calls it again
        // afterwards; the reset keeps the same window from being destroyed twice.
        window = nullptr;
    }

    // Opens the window on the desktop; (x0, y0) is the viewer's first cell on the screen.
    void open(const THelpFile& file, uint16_t context) {
        window = new THelpWindow(&file, context);
        desk().insert(window);
        // Screen coordinates depend on the owners, so they are read after the window is on the
        // desktop.
        x0 = window->viewer->makeGlobal({0, 0}).x;
        y0 = window->viewer->makeGlobal({0, 0}).y;
    }
    // The code page 437 text of viewer row y (trailing blanks dropped).
    std::string row(int y) const {
        std::string text;
        for (int x = 0; x < window->viewer->size.x; ++x)
            text += static_cast<char>(charAt(x0 + x, y0 + y));
        // On a blank row the search returns npos, and npos + 1 wraps to 0, which gives an empty
        // string.
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }

    THelpWindow* window = nullptr;
    int x0 = 0;
    int y0 = 0;
};

TEST_F(HelpWindowTest, FollowsCrossReferencesAndGoesBack) {
    const THelpFile file(helpSource);
    open(file, 57);
    // This only queues a check. The inner lambda runs later, during exec, so it copies the
    // arguments; references to them would dangle by then.
    auto expectTopic = [this](uint16_t context, const char* title, int selected) {
        checkpoint([=, this] {
            EXPECT_EQ(window->viewer->topicContext(), context);
            EXPECT_EQ(row(0), title);
            EXPECT_EQ(row(1), "");
            EXPECT_EQ(window->viewer->selectedRef(), selected) << title;
        });
    };
    checkpoint([this] {
        EXPECT_EQ(row(2), "Topics: Players and Games.");
        EXPECT_EQ(attr(x0, y0 + 2), normalText);
        // "Topics: " is eight cells wide, so Players starts at 8, and Games at 8 + 7 + 5 = 20.
        EXPECT_EQ(attr(x0 + 8, y0 + 2), selectedKeyword) << "the first reference starts selected";
        EXPECT_EQ(attr(x0 + 20, y0 + 2), keyword);
        EXPECT_NE(screen().find("Help"), std::string::npos);
    });
    expectTopic(57, "Index", 0);
    key(kbTab);
    checkpoint([this] {
        EXPECT_EQ(attr(x0 + 8, y0 + 2), keyword);
        EXPECT_EQ(attr(x0 + 20, y0 + 2), selectedKeyword);
    });
    key(kbEnter);
    // A topic without references reports -1 as its selection.
    expectTopic(22, "Games", -1);
    key(kbAltF1);
    // Going back restores the selection as well as the topic: Games, number 1, was selected when
    // it was followed.
    expectTopic(57, "Index", 1);
    keys({kbShiftTab, kbShiftTab, kbShiftTab});  // 0, last (2), 1
    expectTopic(57, "Index", 1);
    keys({kbShiftTab, kbEnter});
    expectTopic(30, "Players", 0);
    // Enter follows the link from Players to the index, so two steps back pass through Players and
    // end at the first index page.
    keys({kbEnter, kbAltF1, kbAltF1});
    expectTopic(57, "Index", 0);
    key(kbAltF1);  // nothing before the first topic
    expectTopic(57, "Index", 0);
    key(kbEsc);
    bool stillOpen = false;
    // This checkpoint is queued behind Esc, so it runs only if the loop is still alive.
    checkpoint([&] { stillOpen = true; });
    EXPECT_EQ(exec(window), cmCancel);
    EXPECT_FALSE(stillOpen) << "Esc ended the window's modal loop";
}

TEST_F(HelpWindowTest, TheCloseControlEndsTheWindow) {
    const THelpFile file(helpSource);
    open(file, 57);
    const TPoint corner = window->makeGlobal({0, 0});
    click({corner.x + 3, corner.y});
    bool stillOpen = false;
    checkpoint([&] { stillOpen = true; });
    EXPECT_EQ(exec(window), cmCancel);
    EXPECT_FALSE(stillOpen);
}

TEST_F(HelpWindowTest, AClickSelectsAReferenceAndADoubleClickFollowsIt) {
    const THelpFile file(helpSource);
    open(file, 57);
    // Games covers cells 20 to 24, so this hits its second letter. Further down, cell 2 lies in
    // plain text and cell 9 in Players.
    click({x0 + 21, y0 + 2});
    checkpoint([this] {
        EXPECT_EQ(window->viewer->selectedRef(), 1);
        EXPECT_EQ(window->viewer->topicContext(), 57);
    });
    click({x0 + 2, y0 + 2}, true);  // not on a reference
    checkpoint([this] { EXPECT_EQ(window->viewer->topicContext(), 57); });
    click({x0 + 9, y0 + 2}, true);
    checkpoint([this] { EXPECT_EQ(window->viewer->topicContext(), 30); });
    exec(window);
}

TEST_F(HelpWindowTest, WrapsLongLinesAtBlanksWithoutSplittingAReference) {
    const THelpFile file(helpSource);
    open(file, 57);
    checkpoint([this] {
        ASSERT_EQ(window->viewer->size.x, 46);
        // This row is 44 cells long; adding " so" would make 47, one more than the viewer holds.
        EXPECT_EQ(row(3), "This line is longer than the window is wide,");
        EXPECT_EQ(row(4), "so it wraps before the reference.");
        EXPECT_EQ(attr(x0 + 19, y0 + 4), keyword);
        EXPECT_EQ(attr(x0 + 31, y0 + 4), keyword);
        EXPECT_EQ(attr(x0 + 32, y0 + 4), normalText);
    });
    keys({kbTab, kbTab});
    checkpoint([this] {
        EXPECT_EQ(attr(x0 + 19, y0 + 4), selectedKeyword);
        // The new size is checked in a separate checkpoint, so the window can redraw in between.
        window->growTo(40, 18);  // a narrower window wraps again
    });
    checkpoint([this] {
        ASSERT_EQ(window->viewer->size.x, 36);
        EXPECT_EQ(row(3), "This line is longer than the window");
        // At 27 cells the row has room for " the" within 36, but that blank is inside the
        // reference and so is no place to break.
        EXPECT_EQ(row(4), "is wide, so it wraps before");
        EXPECT_EQ(row(5), "the reference.") << "the reference is kept whole";
        EXPECT_EQ(attr(x0, y0 + 5), selectedKeyword);
        EXPECT_EQ(attr(x0 + 12, y0 + 5), selectedKeyword);
        EXPECT_EQ(attr(x0 + 13, y0 + 5), normalText);
    });
    exec(window);
}

TEST_F(HelpWindowTest, TruncatedFilesAndUnknownContextsShowWhatThereIs) {
    const std::string source = helpSource;
    // Ten characters from "Back to" end in the middle of "the", which drops the reference and the
    // whole of topic 22.
    const THelpFile truncated(source.substr(0, source.find("Back to") + 10));
    open(truncated, 30);
    checkpoint([this] {
        EXPECT_EQ(row(0), "Players");
        EXPECT_EQ(row(2), "Back to th");
    });
    key(kbEnter);  // no reference: nothing to follow
    checkpoint([this] { EXPECT_EQ(window->viewer->topicContext(), 30); });
    exec(window);
    // The first window has to go before open overwrites the pointer to it.
    TearDown();

    open(truncated, 22);
    checkpoint([this] {
        EXPECT_EQ(row(0), "No help available");
        EXPECT_EQ(row(2), "No help is available for this item.");
    });
    exec(window);
}

}  // namespace
