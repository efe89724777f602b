// The screen's fixed views: current team and game on the bottom line, the titled background.
#pragma once

#include <string>
#include <string_view>

#include "tui/desk_top.h"
#include "tui/view.h"

// A one-line view of a label and a name, drawn in the status line's normal colour.
class TNameView : public TView {
  public:
    // Shows `label` followed by the first 22 characters of `name`.
    void update(std::string_view name);
    void draw() override;
    const std::string& text() const { return text_; }

  protected:
    TNameView(const TRect& bounds, std::string_view label);

  private:
    std::string label_;
    std::string text_;
};

// "| Team: " and the current team's name.
class TTeamView : public TNameView {
  public:
    explicit TTeamView(const TRect& bounds);
    ~TTeamView() override;
};

// " Game: " and the current game's opponent.
class TGameView : public TNameView {
  public:
    explicit TGameView(const TRect& bounds);
    ~TGameView() override;
};

// The bottom-line views of the current team and game (owned by the application); null while
// no application exists.
extern TTeamView* teamView;
extern TGameView* gameView;

// The desktop's shaded floor with the program's title, version and a notice line.
class TTitleBackground : public TBackground {
  public:
    TTitleBackground(const TRect& bounds, char aPattern);
    void draw() override;

    // The desktop's background factory.
    static TBackground* create(TRect bounds);
};
