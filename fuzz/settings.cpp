// Fuzzes the report settings reader: any file loads (marked damaged when it cannot be read to
// its end), and what it writes reads back whole and the same.
#include <cstdint>
#include <string>

#include "data/damaged_files.h"
#include "data/report_mgr.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzzDirectory() / "CBOPTS.RPT";
    const auto kept = fuzzDirectory() / "CBOPTS.RPT.damaged";
    startAfresh(kept);
    writeInput(path, asText(data, size));
    reportMgr loaded(path);
    const bool damaged = isDamaged(path);
    const std::string content = loaded.content();
    if (loaded.write() != 0) std::abort();
    if (damaged && readBytes(kept) != asText(data, size)) std::abort();
    if (reportMgr(path).content() != content || isDamaged(path)) std::abort();
    return 0;
}
