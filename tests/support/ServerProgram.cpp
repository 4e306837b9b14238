#include "support/ServerProgram.h"

ServerProgram::ServerProgram(std::vector<std::string> arguments)
    : Program(PRACTICE_SERVER_PROGRAM, std::move(arguments)), _firstLine(readLine()) {}

uint16_t ServerProgram::port() const {
    return static_cast<uint16_t>(std::stoi(_firstLine.substr(_firstLine.rfind(' '))));
}
