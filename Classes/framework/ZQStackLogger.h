#pragma once

#include <deque>
#include <string>

// A ring of recent texts, which ZQMutex quotes when it finds a lock misused. It takes no lock itself, so
// it must not be written while other threads run.
class ZQStackLogger {
public:
    static ZQStackLogger* shared();

    [[gnu::format(printf, 5, 6)]] void log(const char* file, const char* function, int line,
                                           const char* format, ...);

    // The empty text when there is no such entry.
    std::string getLastLog() const { return getLogFromLast(0); }
    std::string getLogFromLast(unsigned n) const;
    unsigned getLogCount() const { return static_cast<unsigned>(_logs.size()); }

    // Lowering the capacity removes nothing: log drops at most one text a call.
    void setCapacity(unsigned capacity) { _capacity = capacity; }
    unsigned getCapacity() const { return _capacity; }

private:
    std::deque<std::string> _logs;
    unsigned _capacity = 10;
};
