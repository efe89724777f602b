// Fuzzes the report settings reader: any file loads, and what it writes reads back the same.
#include <cstdint>
#include <string>

#include "data/report_mgr.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzzDirectory() / "CBOPTS.RPT";
    writeInput(path, asText(data, size));
    reportMgr loaded(path);
    const std::string content = loaded.content();
    if (loaded.write() != 0) std::abort();
    if (reportMgr(path).content() != content) std::abort();
    return 0;
}
