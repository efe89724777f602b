// Hot letters over every dialog the program builds, each opened as a user opens it: no letter
// presses one control when the user means another.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/commands.h"
#include "state/season.h"
#include "stats_test_support.h"
#include "tui/button.h"
#include "tui/cluster.h"
#include "tui/dialog.h"
#include "tui/hot_key_text.h"
#include "tui/label.h"

namespace {

// Alt with a hot letter reaches its control from anywhere in the dialog, whichever control has
// the focus: buttons, labels and the items of every cluster alike. So no letter may appear
// twice in one dialog, or Alt would reach another control than the one the user sees.
std::vector<std::string> hotLetterClashes(const TDialog& dialog) {
    std::map<char, std::string> taken;
    std::vector<std::string> clashes;
    auto claim = [&](char letter, const std::string& owner) {
        if (letter == 0) return;
        const auto [at, fresh] = taken.emplace(letter, owner);
        if (!fresh) clashes.push_back(std::string(1, letter) + ": " + at->second + " / " + owner);
    };
    for (TView* view : dialog.subviews()) {
        if (auto* button = dynamic_cast<TButton*>(view))
            claim(THotKeyText(button->title).hotChar(), "button " + button->title);
        else if (auto* label = dynamic_cast<TLabel*>(view))
            claim(THotKeyText(label->text).hotChar(), "label " + label->text);
        else if (auto* cluster = dynamic_cast<TCluster*>(view))
            for (const THotKeyText& item : cluster->strings)
                claim(item.hotChar(), "item " + item.plain());
    }
    return clashes;
}

class HotLettersTest : public StatsEntryTest {
  protected:
    // Script: the dialog in front has this title and no clashing hot letters.
    void expectUniqueLetters(const std::string& title) {
        checkpoint([title] {
            TDialog* d = frontDialog();
            ASSERT_NE(d, nullptr) << "not open: " << title;
            EXPECT_EQ(d->title, title);
            EXPECT_EQ(hotLetterClashes(*d), std::vector<std::string>{}) << title;
            opened.push_back(d->title);
        });
    }
    void menu(uint16_t altKey, char item) {
        term->key(altKey);
        term->type(std::string(1, item));
    }
    void command(uint16_t code) { term->event(messageEvent(evCommand, code)); }

    static std::vector<std::string> opened;
};

std::vector<std::string> HotLettersTest::opened;

// The report options that lead on to every later dialog: the file name, the marking lists and
// the rating weights.
void chooseFileSelectedAndRating() {
    gameReport tg = programSeason().settings.getGmRpt();
    gameReportWords words = tg.words();
    words[tgWord::screen] = 0;
    words[tgWord::printer] = 0;
    words[tgWord::file] = 1;
    words[tgWord::players] = 2;  // Select...
    words[tgWord::rating] = 1;
    tg.words() = words;
    programSeason().settings.setGmRpt(tg);
    TSGReport tsg = programSeason().settings.getTSGRpt();
    tsgReportWords seasonWords = tsg.words();
    seasonWords[tsgWord::screen] = 1;
    seasonWords[tsgWord::printer] = 0;
    seasonWords[tsgWord::file] = 0;
    seasonWords[tsgWord::games] = 4;  // Select...
    tsg.words() = seasonWords;
    programSeason().settings.setTSGRpt(tsg);
}

TEST_F(HotLettersTest, NoDialogGivesTwoControlsOneLetter) {
    openGame({playerName("Adams", "Bob"), playerName("Baker", "Al")},
             {10, 8, 12, 9, 8, 11, 10, 10, 0, 0, 40, 38});
    ASSERT_NE(programSeason().game->setPlayerRec(playerName("Adams", "Bob"),
                                                 {4, 2, 1, 6, 3, 2, 2, 1, 3, 2, 1, 1, 1, 0, 0, 4}),
              writeResult::failed);
    ASSERT_EQ(programSeason().team.setDataEntered(playerName("Adams", "Bob")),
              writeResult::written);
    chooseFileSelectedAndRating();
    opened.clear();

    const std::pair<char, const char*> teamDialogs[] = {{'S', "Select Team"},
                                                        {'E', "Edit Team Name"},
                                                        {'A', "Add Team"},
                                                        {'R', "Remove Team"},
                                                        {'C', "Change Directory"}};
    for (const auto& [item, title] : teamDialogs) {
        menu(kbAltT, item);
        expectUniqueLetters(title);
        term->key(kbEsc);
    }
    const std::pair<char, const char*> gameDialogs[] = {{'S', "Select Game"},
                                                        {'E', "Edit Game"},
                                                        {'A', "Add Game to Schedule"},
                                                        {'R', "Remove Game"}};
    for (const auto& [item, title] : gameDialogs) {
        menu(kbAltG, item);
        expectUniqueLetters(title);
        term->key(kbEsc);
    }
    menu(kbAltG, 'R');
    term->key(kbEnter);
    expectUniqueLetters("Warning");  // the removal question: OK and Cancel
    term->key(kbEsc);

    menu(kbAltP, 'A');
    expectUniqueLetters("Add Player to Roster");
    term->key(kbEsc);
    menu(kbAltP, 'R');
    expectUniqueLetters("Remove Player from Roster");
    term->key(kbEsc);
    menu(kbAltP, 'E');
    expectUniqueLetters("Edit Player Name");
    term->key(kbEnter);
    expectUniqueLetters("Edit Player Name");
    term->key(kbEsc);

    const std::pair<char, const char*> entryDialogs[] = {
        {'G', "Enter Game Score"}, {'O', "Enter Opponent Stats"}, {'T', "Enter Stats by Team"}};
    for (const auto& [item, title] : entryDialogs) {
        menu(kbAltE, item);
        expectUniqueLetters(title);
        term->key(kbEsc);
    }
    menu(kbAltE, 'P');
    expectUniqueLetters("Enter Stats by Player");  // the player list
    term->key(kbEnter);
    expectUniqueLetters("Enter Stats by Player");  // the player's numbers
    term->key(kbEsc);

    menu(kbAltR, 'G');
    expectUniqueLetters("Game Report Options");
    term->key(kbAltO);
    expectUniqueLetters("Report File Name");
    term->type("game.txt");
    term->key(kbEnter);
    expectUniqueLetters("Select Players for Report");
    term->keys({kbIns, kbEnter});
    expectUniqueLetters("Enter Rating Values");
    term->key(kbEsc);
    menu(kbAltR, 'S');
    expectUniqueLetters("Team Season Games Report Options");
    term->key(kbAltO);
    expectUniqueLetters("Select Games for Report");
    term->key(kbEsc);
    command(cmTeamSeasonReport);
    expectUniqueLetters("Team Season Players Report Options");
    term->key(kbEsc);
    menu(kbAltR, 'P');
    expectUniqueLetters("Player Season Report");  // the player list
    term->key(kbEnter);
    expectUniqueLetters("Player Season Report Options");
    term->key(kbEsc);
    run();

    EXPECT_EQ(opened.size(), 28u) << "every dialog was reached";
}

}  // namespace
