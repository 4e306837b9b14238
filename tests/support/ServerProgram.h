#pragma once

#include "support/Program.h"

#include <cstdint>

// A run of the practice-server program.
class ServerProgram : public Program {
public:
    // Returns once the program has printed its first line: where it listens, or why it cannot.
    explicit ServerProgram(std::vector<std::string> arguments);

    const std::string& firstLine() const { return _firstLine; }
    uint16_t port() const;

private:
    std::string _firstLine;
};
