#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

// A run of another program, killed at the latest when this object goes, or when the process that started it
// ends in any way.
class Program {
public:
    Program(const std::string& path, std::vector<std::string> arguments);
    Program(const Program&) = delete;
    ~Program();

    // Waits for the next line of its output or its errors. Empty once it has ended.
    std::string readLine();
    // The rest of them, up to its end.
    std::string readAll();
    // The most it has ever held in memory, and what it holds now.
    double peakMemoryMiB() const;
    double residentMemoryMiB() const;
    // Of all its threads, so far.
    double cpuSeconds() const;

    pid_t pid() const { return _pid; }
    // Sends the signal, unless it is 0, and waits for the end. Returns the exit code, or -1 for a kill.
    int finish(int signal = 0);

private:
    double memoryMiB(const std::string& field) const;

    pid_t _pid = 0;
    std::FILE* _output = nullptr;
};
