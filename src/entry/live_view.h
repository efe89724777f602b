// Enter > Live Game: the full-screen live view of the current game, and Player > Numbers.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "live/jersey_numbers.h"
#include "live/live_game.h"
#include "tui/group.h"

class TDeskTop;
class TInputLine;
class gameFile;
class season;

// The live view: score line, our box score, the team and opponent lines, the last plays and
// the command line, where each typed line and Enter is one play.
class TLiveView : public TGroup {
  public:
    // `live` must be begun on the season's current game, which is rewritten after every play.
    TLiveView(const TRect& bounds, liveGame& live, season& s);

    void draw() override;
    void handleEvent(TEvent& event) override;
    const TPalette& getPalette() const override;
    void changeBounds(const TRect& bounds) override;

    // The message line's text (a refusal, or what the last line did).
    const std::string& message() const { return message_; }
    // The play chosen in the list (Up, Down); none while none is.
    std::optional<std::uint32_t> selectedPlay() const;

  private:
    struct layout {
        int boxTop = 0, boxRows = 0;  // player lines
        int playsTop = 0, playsRows = 0, playsLeft = 0, playsWidth = 0;
        int commandRow = 0, messageRow = 0;  // the message takes the last two rows
    };
    layout arrange() const;
    void placeCommandLine();
    int commandEnd() const;
    bool onlyCommandLinePainted() const;
    void submit();
    void takeBack(std::uint32_t number);
    void afterChange(const liveGame::outcome& result, const std::string& done);
    void moveSelection(int delta);
    void refreshRoster();
    void markPlayersWithData();

    void drawScoreLines(int width);
    void drawBox(const layout& l);
    void drawPlays(const layout& l);
    void drawBottom(const layout& l);

    // True when a row from `top` (to `bottom`, excluded) is being repainted.
    bool painting(int top, int bottom = -1) const {
        return top < painted_.second && (bottom < 0 ? top + 1 : bottom) > painted_.first;
    }

    std::pair<int, int> painted_{0, 0};
    liveGame& live_;
    season& season_;
    gameFile& game_;
    jerseyNumbers numbers_;
    std::vector<rosterPlayer> roster_;
    TInputLine* commandLine_ = nullptr;
    std::string message_;
    int selected_ = -1;                     // index into the plays in force; -1: none
    std::optional<std::uint32_t> editing_;  // the play the command line replaces
};

// Enter > Live Game: opens the current game live (asking first where a box entered by the
// dialogs would be set aside or started from) and runs the live view until Esc.
void enterLiveGame(TDeskTop* deskTop, season& s);

// Player > Numbers: gives players of the roster their jersey numbers, one after another.
void editJerseyNumbers(TDeskTop* deskTop, season& s);
