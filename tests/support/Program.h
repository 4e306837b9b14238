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
    // What it holds now less the X server's shared-memory images, which the server holds as well: the
    // mappings of System V shared memory. And how many of those it has.
    double residentMemoryMiBWithoutSharedImages() const;
    int sharedImages() const;
    // Of all its threads, so far.
    double cpuSeconds() const;

    pid_t pid() const { return _pid; }
    // Sends the signal, unless it is 0, and waits for the end. Returns the exit code, or -1 for a kill.
    int finish(int signal = 0);

private:
    struct Mappings {
        long ownKibibytes = 0;
        int sharedImages = 0;
    };

    double memoryMiB(const std::string& field) const;
    Mappings readMappings() const;

    pid_t _pid = 0;
    std::FILE* _output = nullptr;
};
