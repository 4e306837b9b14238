#pragma once

#include "support/Program.h"

#include <cstdint>
#include <optional>

// A run of the practice-server program.
class ServerProgram : public Program {
public:
    // Returns once the program has printed its first line: where it listens, or why it cannot. With
    // `openFiles`, it runs under that limit of open files.
    explicit ServerProgram(std::vector<std::string> arguments, std::optional<int> openFiles = std::nullopt);

    const std::string& firstLine() const { return _firstLine; }
    uint16_t port() const;

private:
    std::string _firstLine;
};
