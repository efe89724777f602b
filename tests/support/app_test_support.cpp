/*
 * Gives each test its own scratch directory, makes it the current one, and drives the application
 * there through a scripted headless terminal. Tests queue checkpoints and keys first, and the
 * checks run later, when the application reaches them. The program's season is shared between
 * tests, so what a test opened is dropped again at the end.
 */
#include "support/app_test_support.h"

#include <fstream>
#include <random>

#include "reports/file_viewer.h"
#include "state/season.h"
#include "support/dialog_support.h"
#include "tui/dialog.h"
#include "tui/help_window.h"

namespace {

// Contexts the test help file has topics for.
constexpr uint16_t helpContexts[] = {0, 1, 11, 20, 57};

}  // namespace

void RecordingStatApp::getEvent(TEvent& event) {
    // The base class fetches first, so only an event that is still a command when it returns is
    // recorded.
    StatApp::getEvent(event);
    if (event.what == evCommand) commands.push_back(event.message.command);
}

void AppTest::SetUp() {
    startDir = std::filesystem::current_path();
    // The sum has eleven digits starting with 1, and substr drops that 1: a random value of 42
    // gives "0000000042".
    std::random_device rd;
    // A name of one length every run (ten digits), so that a screen showing it can be masked.
    const std::string number = std::to_string(10000000000ULL + rd()).substr(1);
    dir = std::filesystem::temp_directory_path() / ("courtbook_app_" + number);
    std::filesystem::create_directories(dir);
    // Resolves symbolic links, which needs the directory to exist already.
    dir = std::filesystem::canonical(dir);
    std::filesystem::current_path(dir);
    programSeason().helpDir = dir;
    programSeason().teams.markDirty();
}

void AppTest::TearDown() {
    // The application, games and team file go first, and the current directory is left before it
    // is removed.
    app.reset();
    programSeason().game.reset();
    programSeason().games.reset();
    programSeason().team.closeTeamFile();
    reportWindow = nullptr;
    std::filesystem::current_path(startDir);
    programSeason().teams.markDirty();
    std::filesystem::remove_all(dir);
}

void AppTest::expectMessage(const std::string& title, const std::string& text, uint16_t key) {
    // Captures the strings by value because the check runs after this function has returned.
    checkpoint([this, title, text] {
        TDialog* box = frontDialog();
        ASSERT_NE(box, nullptr) << "no message box open, expected: " << text;
        const std::string shown = messageText(*box);
        messages.push_back(box->title + ": " + shown);
        EXPECT_EQ(box->title, title) << text;
        EXPECT_EQ(shown, text);
        EXPECT_TRUE(onScreen(" " + title + " ")) << title;
        // Looks for the first 20 characters only, since onScreen searches row by row and misses
        // text wrapped onto a second row.
        EXPECT_TRUE(onScreen(text.substr(0, 20))) << text;
    });
    term->key(key);
}

RecordingStatApp& AppTest::start(TPoint size, int colors) {
    app.reset();  // the framework knows one application at a time
    auto terminal = std::make_unique<HeadlessTerminal>(size, colors);
    // Keeps a plain pointer before the move hands the terminal over.
    term = terminal.get();
    app = std::make_unique<RecordingStatApp>(std::move(terminal));
    return *app;
}

std::string AppTest::rawLine(int y) const {
    return rawText(0, y, term->size().x);
}

std::string AppTest::rawText(int x, int y, int n) const {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += static_cast<char>(term->charAt(x + i, y));
    return s;
}

bool AppTest::onScreen(const std::string& text) const {
    for (int y = 0; y < term->size().y; ++y) {
        if (rawLine(y).find(text) != std::string::npos) return true;
    }
    return false;
}

std::string helpTitle(uint16_t context) {
    return "Topic number " + std::to_string(context);
}

void AppTest::writeHelpFile(const std::filesystem::path& where) const {
    std::ofstream out(where / "HELP.HLP");
    for (uint16_t context : helpContexts) {
        out << ".topic " << context << "\n" << helpTitle(context) << "\nSome text.\n";
    }
}

int AppTest::helpWindows() const {
    int n = 0;
    for (TView* v : app->subviews()) {
        if (dynamic_cast<THelpWindow*>(v) != nullptr) ++n;
    }
    return n;
}
