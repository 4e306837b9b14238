#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// A run of the practice-server program, killed at the latest when this object goes.
class ServerProgram {
public:
    // Returns once the program has printed its first line: where it listens, or why it cannot.
    explicit ServerProgram(std::vector<std::string> arguments);
    ServerProgram(const ServerProgram&) = delete;
    ~ServerProgram();

    const std::string& firstLine() const { return _firstLine; }
    uint16_t port() const;
    double peakMemoryMiB() const;

    // Sends the signal, unless it is 0, and waits for the end. Returns the exit code, or -1 for a kill.
    int finish(int signal = 0);

private:
    pid_t _pid = 0;
    std::FILE* _output = nullptr;
    std::string _firstLine;
};
