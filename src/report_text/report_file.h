// A report's text delivered outside the screen: to a named file, or as standard output.
#pragma once

#include <string>
#include <string_view>

#include "report_text/report_format.h"

// Writes the report to `fileName` in UTF-8, keeping its line ends, replacing the file whole or
// leaving it as it was; false when the file cannot be written.
bool writeReportFile(std::string_view text, const std::string& fileName);

// The report's bytes as the text that goes to standard output: UTF-8, and for the text form
// LF line ends.
std::string standardOutputForm(std::string_view reportText, reportForm form);

// Takes the next line of a report of any length off the front of `text`, without its line
// end (LF or CR LF); a last line without a line end counts. False when `text` is empty.
bool nextReportLine(std::string_view& text, std::string_view& line);
