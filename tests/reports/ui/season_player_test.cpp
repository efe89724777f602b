/*
 * Opens the player season report by keyboard and prints the screen at three points; it states no
 * expectations, so its output is meant to be read.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "app/globals.h"
#include "reports/ui/season_report_fixture.h"

namespace {

using PlayerSeasonTest = SeasonReportTest;

TEST_F(PlayerSeasonTest, Explore) {
    makeSeason();
    start();
    term->key(kbAltR);
    checkpoint([&] { std::cout << term->screenText() << "\n"; });
    term->type("P");
    checkpoint([&] { std::cout << term->screenText() << "\n"; });
    term->keys({kbTab, kbTab, kbDown, kbEnter});
    checkpoint([&] { std::cout << term->screenText() << "\n"; });
    run();
}

}  // namespace
