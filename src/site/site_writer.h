// Writing the web site: every page made, each file replaced atomically only when its bytes
// change, and the pages of games and players no longer there removed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/game_file.h"
#include "data/report_mgr.h"
#include "data/team_file.h"
#include "site/html_text.h"

// One file of the site, by its name in the site's folder.
struct siteFile {
    std::string name;
    std::string content;
};

// The files of the team's season site: index.html, site.css, sort.js, a page per game and per
// player.
std::vector<siteFile> makeSite(const teamFile& team, gameFileMgr& games,
                               const ratingRecord& weights);

// What a writing of the site did.
struct siteWriteResult {
    int written = 0;     // files new or changed
    int unchanged = 0;   // files left as they were (the same bytes)
    int removed = 0;     // stale pages removed
    std::string failed;  // the file that could not be written or removed; empty when all went
};

// True for a name the site gives its game and player pages.
bool isSitePageName(std::string_view name);

// Writes `files` into `folder` (made when missing), leaving a file whose bytes are already
// these untouched, then removes the site's pages in it that `files` does not hold. Stops at
// the first failure.
siteWriteResult writeSite(const std::filesystem::path& folder, const std::vector<siteFile>& files);
