// Test fixture: an application on a headless terminal, with helpers to script input and read the
// screen.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "tui/headless_terminal.h"
#include "tui/menu_view.h"
#include "tui/program.h"
#include "tui/status_line.h"

class TuiTest : public ::testing::Test {
  protected:
    // The standard layout: the desktop on lines 1 to 23, no menu bar and no status line.
    explicit TuiTest(TPoint size = {80, 25}, int colors = 16) : size_(size), colors_(colors) {
        makeApp<TApplication>(&TProgram::initStatusLine, &TProgram::initMenuBar,
                              &TProgram::initDeskTop);
    }
    ~TuiTest() override { app.reset(); }

    // Replaces the application by an App built on a fresh terminal: App(terminal, args...).
    template <class App, class... Args>
    App& makeApp(Args&&... args) {
        app.reset();
        auto t = std::make_unique<HeadlessTerminal>(size_, colors_);
        term = t.get();
        auto a = std::make_unique<App>(std::move(t), std::forward<Args>(args)...);
        App& made = *a;
        app = std::move(a);
        return made;
    }

    TDeskTop& desk() { return *TProgram::deskTop; }

    // Script.
    void key(uint16_t keyCode) { term->key(keyCode); }
    void keys(std::initializer_list<uint16_t> keyCodes) { term->keys(keyCodes); }
    void type(std::string_view text) { term->type(text); }
    void click(TPoint where, bool doubleClick = false) { term->click(where, doubleClick); }
    void checkpoint(std::function<void()> check) { term->checkpoint(std::move(check)); }

    // Runs the application's loop until the script is used up (or the program quits).
    void run() { app->run(); }
    // Runs view modally on the desktop until it ends or the script is used up.
    uint16_t exec(TView* view) {
        app->requestExit(false);
        return desk().execView(view);
    }
    // Paints the screen as it stands.
    void redraw() {
        TProgram::markDirty();
        app->redraw();
    }

    // Screen.
    std::string line(int y) const { return term->line(y); }
    std::string screen() const { return term->screenText(); }
    std::string text(int x, int y, int width) const { return term->text(x, y, width); }
    uint8_t attr(int x, int y) const { return term->attr(x, y); }
    uint8_t charAt(int x, int y) const { return term->charAt(x, y); }

    std::unique_ptr<TProgram> app;
    HeadlessTerminal* term = nullptr;

  private:
    TPoint size_;
    int colors_;
};
