// The site's files: written atomically and only when changed, stale pages removed, a failed
// write told, every data text escaped, page names safe.
#include "site/site_writer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "data/file_faults.h"
#include "site/html_text.h"
#include "site/site_season.h"

namespace fs = std::filesystem;

namespace {

class SiteTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "courtbook-site-XXXXXX").string();
        // mkdtemp() writes the name it made over the six Xs, so it needs the string's own writable
        // buffer.
        dir_ = mkdtemp(pattern.data());
    }
    void TearDown() override {
        // Clears a fault that was armed but not met, so that it can't strike in the next test.
        clearFaults();
        fs::remove_all(dir_);
    }

    std::map<std::string, fs::file_time_type> times() const {
        std::map<std::string, fs::file_time_type> t;
        for (const auto& entry : fs::directory_iterator(dir_))
            t[entry.path().filename().string()] = entry.last_write_time();
        return t;
    }

    fs::path dir_;
};

// The order counts: tests change entries 0 and 2 by index and keep the first three to drop the
// second game and the player.
const std::vector<siteFile> firstRun = {
    {"index.html", "<p>season</p>"},  {"site.css", "body{}"},
    {"game-t001g001.html", "one"},    {"game-t001g002.html", "two"},
    {"player-adams-bob.html", "bob"},
};

TEST_F(SiteTest, ASecondRunWithNothingChangedRewritesNothing) {
    siteWriteResult r = writeSite(dir_, firstRun);
    EXPECT_EQ(r.written, 5);
    EXPECT_EQ(r.failed, "");
    const auto before = times();
    // The same bytes: not one file touched, not even its time.
    r = writeSite(dir_, firstRun);
    EXPECT_EQ(r.written, 0);
    EXPECT_EQ(r.unchanged, 5);
    EXPECT_EQ(times(), before);
    // One page changed: only it is written.
    std::vector<siteFile> changed = firstRun;
    changed[2].content = "one, with its score";
    r = writeSite(dir_, changed);
    EXPECT_EQ(r.written, 1);
    EXPECT_EQ(r.unchanged, 4);
}

TEST_F(SiteTest, PagesOfRemovedGamesAndPlayersGoOtherFilesStay) {
    writeSite(dir_, firstRun);
    std::ofstream(dir_ / "notes.html") << "the coach's own page";
    std::ofstream(dir_ / "game-notes.txt") << "not a page of ours";
    fs::create_directory(dir_ / "game-old.html");  // a folder is never removed
    // Drops the last two pages. What goes must be a regular file with a game or player name ending
    // in .html: notes.html has no such prefix, game-notes.txt has another ending, and
    // game-old.html is a folder.
    std::vector<siteFile> fewer(firstRun.begin(), firstRun.begin() + 3);
    const siteWriteResult r = writeSite(dir_, fewer);
    EXPECT_EQ(r.removed, 2);
    EXPECT_FALSE(fs::exists(dir_ / "game-t001g002.html"));
    EXPECT_FALSE(fs::exists(dir_ / "player-adams-bob.html"));
    EXPECT_TRUE(fs::exists(dir_ / "notes.html"));
    EXPECT_TRUE(fs::exists(dir_ / "game-notes.txt"));
    EXPECT_TRUE(fs::is_directory(dir_ / "game-old.html"));
}

TEST_F(SiteTest, AFailedWriteIsToldAndLeavesTheOldPageWhole) {
    writeSite(dir_, firstRun);
    std::vector<siteFile> changed = firstRun;
    changed[0].content = "<p>new season</p>";
    // Only index.html differs and unchanged pages need no write, so the one armed fault falls on
    // it. The new text goes to a file with a TEMP name first, and that file must be gone
    // afterwards too.
    failNext(fileOp::write, ENOSPC);
    const siteWriteResult r = writeSite(dir_, changed);
    EXPECT_EQ(r.failed, "index.html");
    std::ifstream in(dir_ / "index.html");
    const std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, "<p>season</p>");
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_FALSE(entry.path().filename().string().starts_with("TEMP")) << entry.path();
}

TEST_F(SiteTest, AFolderThatIsAFileIsTold) {
    std::ofstream(dir_ / "site") << "a file where the folder should be";
    EXPECT_EQ(writeSite(dir_ / "site", firstRun).failed, (dir_ / "site").string());
}

TEST(SiteText, EveryDataTextIsEscapedOnce) {
    htmlText out;
    // raw() passes its text through, text() escapes it. The ampersands that escaping puts in must
    // not be escaped a second time.
    out.raw("<td>").text("<b>x</b> O'Neil & \"Co\"").raw("</td>");
    EXPECT_EQ(out.str(), "<td>&lt;b&gt;x&lt;/b&gt; O&#39;Neil &amp; &quot;Co&quot;</td>");
}

TEST(SiteText, EveryByteShowsAsOnTheScreen) {
    // Code page 437 letters as their Unicode forms, control bytes as their symbols.
    EXPECT_EQ(siteText("M\x81ller \x01\x7f\x09"), "M\u00fcller \u263a\u2302\u25cb");
    htmlText out;
    out.text("\x94<");
    EXPECT_EQ(out.str(), "\u00f6&lt;");
}

TEST(SiteText, PageNamesAreSafeAndUnique) {
    // The cases share this list and run in order: the third takes player-o-neil-co-al.html, so the
    // fourth, which comes down to the same letters, gets -2.
    std::vector<std::string> taken = {"index.html"};
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Adams, Bob", "player-adams-bob.html"},
        {"<b>x</b>, ", "player-b-x-b.html"},
        {"O'Neil & \"Co\", Al", "player-o-neil-co-al.html"},
        {"O Neil Co, Al", "player-o-neil-co-al-2.html"},
        {"\x81\x94, \x9a", "player.html"},  // no ASCII letter at all
        {"../../etc, x", "player-etc-x.html"},
    };
    // Runs of other characters become one hyphen, with none left at the ends: ../../etc, x gives
    // etc-x, so the dots and slashes of a name don't reach the path.
    for (const auto& [name, page] : cases)
        EXPECT_EQ(pageName("player", name, taken), page) << name;
}

}  // namespace
