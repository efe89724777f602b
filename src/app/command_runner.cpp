#include "app/command_runner.h"

#include <cstdio>

#include "app/check_command.h"
#include "app/export_command.h"
#include "app/report_command.h"
#include "app/site_command.h"

namespace {

constexpr std::string_view versionText = "courtbook 1.0\n";

int usage(std::string& out, std::string_view text) {
    out += text;
    return exitDone;
}

// Writes `text` whole to `stream`; false when it could not.
bool writeAll(std::FILE* stream, const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
           std::fflush(stream) == 0;
}

// Runs the command line; `processEnds` when the process ends after it.
int run(const commandLine& line, std::string& out, std::string& err, bool processEnds) {
    if (!line.error.empty()) {
        err += line.error + '\n';
        return exitUsage;
    }
    switch (line.command) {
        case commandKind::program:
            return exitUsage;
        case commandKind::help:
            return usage(out, programUsage());
        case commandKind::version:
            return usage(out, versionText);
        case commandKind::report:
            if (line.commandHelp) return usage(out, reportUsage());
            return processEnds ? runReportCommandThenEnd(line.report, out, err)
                               : runReportCommand(line.report, out, err);
        case commandKind::check:
            if (line.commandHelp) return usage(out, checkUsage());
            return runCheckCommand(line.folder, out, err);
        case commandKind::exportSeason:
            if (line.commandHelp) return usage(out, exportUsage());
            return runExportCommand(line.folder, out, err);
        case commandKind::site:
            if (line.commandHelp) return usage(out, siteUsage());
            return runSiteCommand(line.folder, out, err);
    }
    return exitUsage;
}

}  // namespace

bool startsProgram(const commandLine& line) {
    return line.error.empty() && line.command == commandKind::program;
}

int runCommand(const commandLine& line, std::string& out, std::string& err) {
    return run(line, out, err, false);
}

// Its messages go out before its output, as they came first. No C++ standard stream is used,
// so that a command does not pay for setting them up.
int runWithoutTerminal(const commandLine& line) {
    std::string out;
    std::string err;
    int status = run(line, out, err, true);
    writeAll(stderr, err);
    if (!writeAll(stdout, out) && status == exitDone) status = exitTold;
    return status;
}
