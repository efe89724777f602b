#include "report_text/report_file.h"

#include <algorithm>

#include "data/atomic_file.h"
#include "text/cp437.h"

bool writeReportFile(std::string_view text, const std::string& fileName) {
    // Written beside the target and renamed over it: a failure leaves an old file as it was.
    // Plain ASCII text, the common case, is written as it is.
    if (isAscii(text)) return replaceFile(fileName, text) == replaceOutcome::done;
    return replaceFile(fileName, cp437ToUtf8String(text)) == replaceOutcome::done;
}

std::string standardOutputForm(std::string_view reportText, reportForm form) {
    std::string text = cp437ToUtf8String(reportText);
    if (form == reportForm::csv) return text;
    std::erase(text, '\r');
    return text;
}

bool nextReportLine(std::string_view& text, std::string_view& line) {
    if (text.empty()) return false;
    const std::size_t end = std::min(text.find('\n'), text.size());
    line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    text.remove_prefix(std::min(end + 1, text.size()));
    return true;
}
