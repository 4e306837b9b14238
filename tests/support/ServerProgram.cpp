#include "support/ServerProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <system_error>
#include <utility>

ServerProgram::ServerProgram(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), PRACTICE_SERVER_PROGRAM);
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
    if (char line[1024]; std::fgets(line, sizeof line, _output))
        _firstLine = line;
}

ServerProgram::~ServerProgram() {
    if (_pid != 0)
        finish(SIGKILL);
    std::fclose(_output);
}

uint16_t ServerProgram::port() const {
    return static_cast<uint16_t>(std::stoi(_firstLine.substr(_firstLine.rfind(' '))));
}

double ServerProgram::peakMemoryMiB() const {
    std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

int ServerProgram::finish(int signal) {
    kill(_pid, signal);
    int status = 0;
    waitpid(std::exchange(_pid, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
