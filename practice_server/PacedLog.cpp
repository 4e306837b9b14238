/*
 * Writes lines while the pace admits them, and counts the others for one summary line.
 */
#include "practice_server/PacedLog.h"

namespace practice {
namespace {

constexpr std::chrono::milliseconds kCountDelay{1000};

} // namespace

void PacedLog::write(const std::string& line) {
    if (_pace.admit(_rate))
        return _log(line);
    // Only the first line left out sets the alarm; if four more follow within the second, a single
    // count of 5 is written.
    if (_leftOut++ == 0)
        _alarm.set(kCountDelay, [this] { writeCount(); });
}

void PacedLog::writeCount() {
    if (_leftOut == 0)
        return;
    const size_t count = std::exchange(_leftOut, 0);
    _log("left out " + std::to_string(count) + (count == 1 ? " more line" : " more lines") +
         " within the last second");
}

} // namespace practice
