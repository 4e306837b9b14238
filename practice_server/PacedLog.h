#pragma once

#include "practice_server/Alarm.h"
#include "practice_server/Config.h"

namespace practice {

// The server's log, kept to a rate. Its lines tell of connections that it closed or refused, one line each,
// so a flood of connections would otherwise fill the disk. The lines left out are counted, and the count is
// written within a second of the first of them, and when the log goes, so that it is never lost.
class PacedLog {
public:
    PacedLog(asio::io_context& io, Log log, const Rate& rate)
        : _log(std::move(log)), _rate(rate), _alarm(io) {}
    PacedLog(const PacedLog&) = delete;
    ~PacedLog() { writeCount(); }

    void write(const std::string& line);

private:
    void writeCount();

    const Log _log;
    const Rate _rate;
    Pace _pace;
    size_t _leftOut = 0;
    Alarm _alarm;
};

} // namespace practice
