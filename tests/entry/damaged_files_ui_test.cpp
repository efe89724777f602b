// A damaged team file met through the Team and Player commands: told, opened with what could
// be read, kept whole before the next change.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/damaged_files.h"
#include "entry/roster_commands.h"
#include "entry/team_commands.h"
#include "state/season.h"
#include "team_roster_support.h"
#include "tui/dialog.h"

namespace {

using DamagedFileUiTest = CommandTest;

// Builds the warning expected when a damaged file is opened. `line` is where reading stopped: "x
// 0" as the seventh line of the file gives 7.
std::string damagedMessage(int line) {
    return "The file TEAM001.CBT is damaged: it could be read only up to line " +
           std::to_string(line) +
           ".  What was read is used; before the file is next changed, its original is kept as "
           "TEAM001.CBT.damaged.";
}

const std::string adams = "Wildcats\r\nAdams\r\nBob\r\n1 1\r\n";

// `players` carries both number and noun, "1 player" or "2 players", because the wording changes
// with the count.
std::string askRewrite(int line, const std::string& players) {
    return "The file TEAM001.CBT could be read only up to line " + std::to_string(line) +
           ", so this change writes it with the " + players +
           " read and leaves out what could not be read.  The original stays kept as "
           "TEAM001.CBT.damaged.  Change the team anyway?";
}

TEST_F(DamagedFileUiTest, EachKindIsReadToldKeptAndNeverCutShortByTheNextPlayerAdd) {
    struct damageCase {
        const char* kind;
        std::string bytes;
        int stopLine;  // 0: reads whole
        std::vector<std::string> rosterAfterAdd;
    };
    // Reading ends at the first bad line: Clark's record after Baker's is well formed but is lost
    // too, so only Adams and the added Zed remain. The last two cases read whole and expect no
    // warning, no question and no kept copy.
    const damageCase cases[] = {
        {"bad number",
         adams + "Baker\r\nAl\r\nx 0\r\nClark\r\nCy\r\n1 0\r\n",
         7,
         {"Adams, Bob", "Zed, "}},
        {"bad flag",
         adams + "Baker\r\nAl\r\n1 7\r\nClark\r\nCy\r\n1 0\r\n",
         7,
         {"Adams, Bob", "Zed, "}},
        {"junk", adams + "\x01\x02junk", 5, {"Adams, Bob", "Zed, "}},
        {"byte-order mark", "\xEF\xBB\xBF" + adams, 0, {"Adams, Bob", "Zed, "}},
        {"CR-only line ends",
         "Wildcats\rAdams\rBob\r1 1\rBaker\rAl\r1 0\r",
         0,
         {"Adams, Bob", "Baker, Al", "Zed, "}},
    };
    for (const damageCase& c : cases) {
        SCOPED_TRACE(c.kind);
        // The season outlives a pass, so the open team, the remembered damage and the kept copy of
        // the last case must go first. A copy left by the junk case would fail the byte-order mark
        // case, which expects none.
        programSeason().team.closeTeamFile();
        forgetDamagedFiles();
        std::filesystem::remove(dir / "TEAM001.CBT.damaged");
        {
            // The block closes the stream, so the bytes are on disk before a command reads them.
            // Binary mode keeps the line ends as given.
            std::ofstream out(dir / "TEAM001.CBT", std::ios::binary);
            out << c.bytes;
        }
        programSeason().teams.markDirty();

        // Keys and expected messages are queued here and used up when the command below runs, so
        // they must stand in the order the dialogs appear.
        term->key(kbEnter);  // the only team listed
        if (c.stopLine != 0) expectMessage("Warning", damagedMessage(c.stopLine));
        selectTeam(TProgram::deskTop, programSeason());
        ASSERT_EQ(programSeason().team.teamName(), "Wildcats");

        // Queued ahead of the name because the question comes before the dialog for the new
        // player.
        if (c.stopLine != 0) expectMessage("Warning", askRewrite(c.stopLine, "1 player"));
        term->type("Zed");  // a last name only: the dialog's first field
        term->key(kbEnter);
        term->key(kbEsc);
        addPlayer(TProgram::deskTop, programSeason());

        EXPECT_EQ(fileBytes(dir / "TEAM001.CBT.damaged"), c.stopLine != 0 ? c.bytes : "");
        EXPECT_EQ(std::filesystem::exists(dir / "TEAM001.CBT.damaged"), c.stopLine != 0);
        // A fresh teamFile reads from disk, so the names are those addPlayer wrote, not those the
        // season holds in memory.
        teamFile reread;
        ASSERT_TRUE(reread.openTeamFile("TEAM001.CBT"));
        std::vector<std::string> names;
        for (const auto& entry : reread.roster())
            names.push_back(entry.fullName());
        EXPECT_EQ(names, c.rosterAfterAdd);
        EXPECT_FALSE(isDamaged(dir / "TEAM001.CBT"));
    }
}

// A roster of 12 with a bad number in its third entry reads as 2 players: no change writes the
// file with those 2 before the user has said so, and the original stays kept.
TEST_F(DamagedFileUiTest, AChangeThatWouldLeaveOutPlayersAsksFirst) {
    std::string bytes = "Wildcats\r\n";
    for (char c = 'A'; c < 'A' + 12; ++c)
        bytes += std::string(1, c) + "dams\r\nBob\r\n" + (c == 'C' ? "1 x" : "1 0") + "\r\n";
    {
        std::ofstream out(dir / "TEAM001.CBT", std::ios::binary);
        out << bytes;
    }
    programSeason().teams.markDirty();
    term->key(kbEnter);
    expectMessage("Warning", damagedMessage(10));
    selectTeam(TProgram::deskTop, programSeason());
    ASSERT_EQ(programSeason().team.roster().size(), 2u);

    // Cancelled: nothing is written, and no command dialog opens.
    const std::function<void(TDeskTop*, season&)> commands[] = {addPlayer, editTeamName,
                                                                editPlayerName, removePlayer};
    // A refusal is not remembered: each command asks again. The copy is made only once a change is
    // agreed to, so none exists yet.
    for (const auto& command : commands) {
        expectMessage("Warning", askRewrite(10, "2 players"), kbEsc);
        command(TProgram::deskTop, programSeason());
        EXPECT_EQ(fileBytes(dir / "TEAM001.CBT"), bytes);
        EXPECT_FALSE(std::filesystem::exists(dir / "TEAM001.CBT.damaged"));
    }

    // Agreed: the file is written with what was read, the original kept; asked no more.
    expectMessage("Warning", askRewrite(10, "2 players"));
    term->type("Zed");
    term->key(kbEnter);
    term->type("Yost");
    term->key(kbEnter);
    term->key(kbEsc);
    addPlayer(TProgram::deskTop, programSeason());
    // Two players were added, yet the copy still holds all 12 original entries: the shortened file
    // must not replace it.
    EXPECT_EQ(fileBytes(dir / "TEAM001.CBT.damaged"), bytes);
    // Yost stands before Zed although added after, since the roster is written in name order.
    EXPECT_EQ(fileBytes(dir / "TEAM001.CBT"),
              "Wildcats\r\nAdams\r\nBob\r\n1 0\r\nBdams\r\nBob\r\n1 0\r\nYost\r\n\r\n1 0\r\n"
              "Zed\r\n\r\n1 0\r\n");
    // Runs while the dialog is open. The title shows that the command went straight to its dialog,
    // without the question.
    checkpoint([&] {
        ASSERT_NE(frontDialog(), nullptr);
        EXPECT_EQ(frontDialog()->title, "Edit Team Name");
    });
    term->key(kbEsc);
    editTeamName(TProgram::deskTop, programSeason());
}

TEST_F(DamagedFileUiTest, AnEmptyTeamFileIsListedByItsFileNameAndSaysWhyItCannotBeOpened) {
    makeTeam("Lions");
    { std::ofstream(dir / "TEAM002.CBT", std::ios::binary); }
    programSeason().teams.markDirty();
    // Both texts are 11 characters wide: "Lions" is padded with six blanks, while the file name
    // fills the width.
    checkpoint([&] {
        // Listed by its file name, in name order with the teams.
        EXPECT_EQ(rawText(18, 8, 11), "Lions      ");
        EXPECT_EQ(rawText(18, 9, 11), "TEAM002.CBT");
    });
    // The letter moves the list from Lions to TEAM002.CBT, and Enter then tries to open it.
    term->type("T");
    term->key(kbEnter);
    expectMessage(
        "Error",
        "The file TEAM002.CBT holds no team name, so it cannot be opened as a team.  It is "
        "listed by its file name so that it can be removed.");
    selectTeam(TProgram::deskTop, programSeason());
    EXPECT_FALSE(programSeason().team.teamExists());
    EXPECT_EQ(teamViewText(), "| Team: NONE");
}

}  // namespace
