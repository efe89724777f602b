#include "app/desktop_views.h"

namespace {

// The longest name the bottom-line views show.
constexpr std::size_t shownNameLength = 22;
// The status line's normal text colour in the application palette.
constexpr uint8_t nameViewColor = 2;
// The desktop colour of the application palette.
constexpr uint8_t backgroundColor = 1;

}  // namespace

TNameView::TNameView(const TRect& bounds, std::string_view label) : TView(bounds), label_(label) {
    growMode = gfGrowAll;  // keeps its distance from the right and bottom edges
}

void TNameView::update(std::string_view name) {
    text_ = label_;
    text_ += name.substr(0, shownNameLength);
    drawView();
}

void TNameView::draw() {
    const uint8_t color = static_cast<uint8_t>(getColor(nameViewColor));
    TDrawBuffer b;
    b.moveChar(0, ' ', color, size.x);
    b.moveStr(0, text_, color);
    writeLine(0, 0, size.x, 1, b);
}

TTeamView* teamView = nullptr;
TGameView* gameView = nullptr;

TTeamView::TTeamView(const TRect& bounds) : TNameView(bounds, "| Team: ") {}

TTeamView::~TTeamView() {
    if (teamView == this) teamView = nullptr;
}

TGameView::TGameView(const TRect& bounds) : TNameView(bounds, " Game: ") {}

TGameView::~TGameView() {
    if (gameView == this) gameView = nullptr;
}

TTitleBackground::TTitleBackground(const TRect& bounds, char aPattern)
    : TBackground(bounds, aPattern) {}

void TTitleBackground::draw() {
    TBackground::draw();
    writeStr(29, 7, "COURTBOOK", backgroundColor);
    writeStr(29, 9, "Version 1.0", backgroundColor);
    writeStr(18, 20, "Basketball team statistics for coaches", backgroundColor);
}

TBackground* TTitleBackground::create(TRect bounds) {
    return new TTitleBackground(bounds, TDeskTop::defaultBkgrnd);
}
