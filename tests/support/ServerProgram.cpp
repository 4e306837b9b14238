/*
 * Starts the practice server, directly or through the limiter, and reads its first line, from
 * which the port is taken.
 */
#include "support/ServerProgram.h"

namespace {

constexpr const char* kLimiter = "/usr/bin/prlimit";

std::vector<std::string> commandLine(std::vector<std::string> arguments, std::optional<int> openFiles) {
    // A limit of 64 gives "--nofile=64 -- server arguments", because the limiter is then the
    // program that is started.
    if (openFiles)
        arguments.insert(arguments.begin(),
                         {"--nofile=" + std::to_string(*openFiles), "--", PRACTICE_SERVER_PROGRAM});
    return arguments;
}

} // namespace

ServerProgram::ServerProgram(std::vector<std::string> arguments, std::optional<int> openFiles)
    : Program(openFiles ? kLimiter : PRACTICE_SERVER_PROGRAM, commandLine(std::move(arguments), openFiles)),
      _firstLine(readLine()) {}

uint16_t ServerProgram::port() const {
    // The number after the last space; stoi skips the space itself. Throws if no number stands
    // there.
    return static_cast<uint16_t>(std::stoi(_firstLine.substr(_firstLine.rfind(' '))));
}
