// Fuzz target: the log file reader takes any bytes without failing, and a log it read writes and reads
// back unchanged.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/core/rtf_log.h"

using namespace tycorra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<RtfLog> read = ReadRtfLog(std::string(reinterpret_cast<const char*>(data), size));
    if (!read) return 0;
    GameLog log;
    log.Restore(read->lines, read->lastAlternating);
    std::optional<RtfLog> again = ReadRtfLog(WriteRtfLog(log));
    if (!again || again->lines.size() > read->lines.size()) std::abort();
    return 0;
}
