// Fuzzes the terminal input decoder: whatever bytes come, each call uses no more than it was
// given, a late call always moves on, and every event is one the framework knows.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_support.h"
#include "tui/input_decoder.h"

namespace {

bool knownEvent(const TEvent& event) {
    switch (event.what) {
        case evNothing:
        case evKeyDown:
            return true;
        case evMouseDown:
        case evMouseUp:
        case evMouseMove:
        case evMouseWheel:
            return event.mouse.where.x >= 0 && event.mouse.where.y >= 0;
        default:
            return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest = asText(data, size);
    while (!rest.empty()) {
        TEvent event;
        const std::size_t early = TInputDecoder::decode(rest, 0, event);
        if (early > rest.size() || (early > 0 && !knownEvent(event))) std::abort();
        const std::size_t used = TInputDecoder::decode(rest, TInputDecoder::escDelayMs, event);
        if (used == 0 || used > rest.size() || !knownEvent(event)) std::abort();
        if (early != 0 && early != used) std::abort();  // waiting longer never changes a whole key
        rest.remove_prefix(used);
    }
    return 0;
}
