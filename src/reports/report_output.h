// Report output: a report's text served to the printer, the report window and a named file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/report_mgr.h"
#include "report_text/report_file.h"
#include "report_text/report_text.h"

class TDeskTop;

// The destinations chosen by a report's destination words (Screen, Printer, File).
struct reportDestinations {
    bool screen = false;
    bool printer = false;
    bool file = false;

    template <class Words>
    static reportDestinations of(const Words& words) {
        return {words[destinationWord::screen] == 1, words[destinationWord::printer] == 1,
                words[destinationWord::file] == 1};
    }
};

// Serves the report's text (code page 437, every line ended by CR LF) to the printer, to a
// new report window titled `title` (replacing any open one), and to `fileName`, in that order;
// a failure at one destination is reported and the next one is still served. The File
// destination with an empty name writes nothing and says so. The text stays in memory: only the
// named file is written. A file name ending in ".csv" (in any case) gets `csv`, the report's tables
// as CSV.
void makeReport(TDeskTop* deskTop, std::string_view title, reportDestinations to,
                const std::string& fileName, std::string_view text, std::string_view csv = {});

// Makes the report of `kind` over `selection` with `options` (the form the file name asks for)
// and serves it as makeReport does; where there is no report to make, tells the user why.
void makeReport(TDeskTop* deskTop, std::string_view title, reportDestinations to,
                const std::string& fileName, reportKind kind, reportOptions options,
                const reportSelection& selection);

// True when the File destination writes the CSV form: chosen, with a name ending in ".csv".
bool fileWantsCsv(reportDestinations to, const std::string& fileName);

// Shows the " One moment please." notice on the desktop (drawn at once) while `make` runs.
void showNoticeWhile(TDeskTop* deskTop, const std::function<void()>& make);

// The "Report File Name" dialog. Returns cmOK for an empty name (no file) or a name that can
// be created, cmYes when the user agreed to replace an existing file, cmCancel when
// cancelled. `fileName` receives the name as typed (relative to the working directory),
// converted from code page 437 to the file system's encoding.
uint16_t getFileName(TDeskTop* deskTop, std::string& fileName);

// Sends the report to the printer: each line without its line end followed by bytes 10 and
// 13, then one byte 12. The printer is the device or file named by COURTBOOK_PRINTER
// (appended to), else the system's spooler "lp" fed on its standard input. Failures are
// reported in a message box.
void printReport(std::string_view text);

// Writes the report to `fileName` in UTF-8, keeping its line ends; a failure is reported in
// a message box.
void copyReport(std::string_view text, const std::string& fileName);
