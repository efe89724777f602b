// A StatApp on a headless terminal, run in a fresh temporary directory per test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/stat_app.h"
#include "tui/event.h"
#include "tui/headless_terminal.h"

// Records every command event the application fetches.
class RecordingStatApp : public StatApp {
  public:
    using StatApp::StatApp;
    void getEvent(TEvent& event) override;

    std::vector<uint16_t> commands;
};

class AppTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the application on a terminal of the given size and colours.
    RecordingStatApp& start(TPoint size = {80, 25}, int colors = 16);
    void run() { app->run(); }
    void checkpoint(std::function<void()> check) { term->checkpoint(std::move(check)); }

    // The screen line as its raw cp437 bytes.
    std::string rawLine(int y) const;
    // The raw bytes of n cells from (x, y).
    std::string rawText(int x, int y, int n) const;
    // True when the text appears anywhere on the screen (raw cp437 bytes).
    bool onScreen(const std::string& text) const;
    // Script: a message box of this title ("Information", "Error", "Warning") shows exactly
    // this text; `key` answers it. Each message seen is kept in `messages` ("Title: text").
    void expectMessage(const std::string& title, const std::string& text, uint16_t key = kbEnter);

    // Writes a help file with a topic titled `title` for each context.
    void writeHelpFile(const std::filesystem::path& dir) const;
    // Number of help windows open in the application.
    int helpWindows() const;

    std::filesystem::path startDir;
    std::filesystem::path dir;
    HeadlessTerminal* term = nullptr;
    std::unique_ptr<RecordingStatApp> app;
    std::vector<std::string> messages;
};

// The title of the test help file's topic for a context.
std::string helpTitle(uint16_t context);
