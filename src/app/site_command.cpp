/*
 * Turns a team's folder into a static web site from the command line: the context resolves the
 * folders and opens the team, the games and the rating weights are read, and writeSite does the
 * output. Entering the folder, opening the team and writing the site each have their own early
 * return on failure.
 */
#include "app/site_command.h"

#include "app/command_context.h"
#include "data/game_file.h"
#include "data/report_mgr.h"
#include "data/team_file.h"
#include "site/site_writer.h"

int runSiteCommand(const folderArguments& arguments, std::string& out, std::string& err) {
    commandContext context("site", err);
    const std::filesystem::path folder = context.fromStart(arguments.out);
    if (!context.enter(arguments.dir)) return context.usage("no folder '" + arguments.dir + "'");
    teamFile team;
    // Zero means the team is open; any other value is already the exit status.
    if (const int status = context.openTeam(arguments.team, team)) return status;
    gameFileMgr games(team.dir(), team.fileName(), gameFileMgr::keeping::asRead);
    // The rating weights the reports of the folder use.
    const reportMgr settings(team.dir() / settingsFileName, reportMgr::access::readOnly);
    const siteWriteResult result = writeSite(folder, makeSite(team, games, settings.getRteRec()));
    // A name in `failed` ends the command without the counts.
    if (!result.failed.empty()) {
        err += "Unable to write the web site file " + result.failed + ".  Check the disk.\n";
        return exitTold;
    }
    out += "courtbook site: " + folder.string() + ": " + std::to_string(result.written) +
           " written, " + std::to_string(result.unchanged) + " unchanged, " +
           std::to_string(result.removed) + " removed\n";
    return exitDone;
}
