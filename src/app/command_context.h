// What a command without a terminal works in: its folder, and where the data layer's messages
// go.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "report_text/report_file.h"
#include "report_text/report_format.h"

class teamFile;
class teamFileMgr;

class commandContext {
  public:
    // Appends the data layer's messages to `err`, one line each, while the context lives.
    commandContext(std::string_view command, std::string& err);
    // Goes back to the directory the command started in; the messages go nowhere again.
    ~commandContext();
    commandContext(const commandContext&) = delete;
    commandContext& operator=(const commandContext&) = delete;

    // Makes `dir` the working directory (nothing for an empty one); false when there is no
    // such folder.
    bool enter(const std::string& dir);
    // `name` as seen from the directory the command started in.
    std::filesystem::path fromStart(const std::string& name) const;
    // The report file `typed` as seen from the start into `path`: exitDone, or exitTold (and
    // told) when it would replace one of the program's own files, as the File destination
    // refuses them.
    int outputPath(const std::string& typed, std::string& path);

    // Tells `what` as a usage error of the command; returns the usage exit status.
    int usage(const std::string& what);

    // Opens in `team` the team of the working directory that `choice` names: the N-th as
    // Select Team lists them for a number, else a team file name; the first when empty.
    // Returns exitDone, or the status of what was told instead.
    int openTeam(const std::string& choice, teamFile& team);
    // The same from the team lists `teams` already has (a run over many teams scans the
    // folder once).
    int openTeam(const std::string& choice, teamFile& team, teamFileMgr& teams);
    // openTeam from one listing of the working directory, which gives the names of the team's
    // game files (ascending) too, and with each team file read once.
    int openTeamAndGames(const std::string& choice, teamFile& team,
                         std::vector<std::string>& gameFileNames);

    // Writes `text` (code page 437, CR LF) to the file `path`, or appends its standard output
    // form to `out` when `path` is empty; tells `fileFailed` when the file cannot be written.
    // Returns the exit status.
    int deliver(std::string_view text, reportForm form, const std::string& path, std::string& out,
                std::string_view fileFailed);

  private:
    std::string command_;
    std::string& err_;
    std::filesystem::path start_;
    bool entered_ = false;
};
