#include "support/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <system_error>
#include <utility>

Program::Program(const std::string& path, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), path);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int error = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (error) {
        close(ends[0]);
        throw std::system_error(error, std::generic_category(), arguments[0]);
    }

    _output = fdopen(ends[0], "r");
}

Program::~Program() {
    if (_pid != 0)
        finish(SIGKILL);
    std::fclose(_output);
}

std::string Program::readLine() {
    char line[1024];
    return std::fgets(line, sizeof line, _output) ? line : "";
}

std::string Program::readAll() {
    std::string output;
    for (std::string line; !(line = readLine()).empty();)
        output += line;
    return output;
}

double Program::cpuSeconds() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(_pid, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("cannot read the program's processor time");
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double Program::memoryMiB(const std::string& field) const {
    std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
    std::string word;
    while (status >> word && word != field) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

double Program::peakMemoryMiB() const {
    return memoryMiB("VmHWM:");
}

double Program::residentMemoryMiB() const {
    return memoryMiB("VmRSS:");
}

int Program::finish(int signal) {
    kill(_pid, signal);
    int status = 0;
    waitpid(std::exchange(_pid, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
