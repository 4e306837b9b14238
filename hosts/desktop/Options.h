#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>

namespace desktop {

inline constexpr const char* kProgramName = "doudizhu";

enum class ExitStatus { Success = 0, Failure = 1, BadOption = 2 };

struct ServerAddress {
    std::string address;
    std::optional<uint16_t> port;
};

// What the command line asks for. Whatever it leaves out keeps the game's default.
struct Options {
    std::optional<ServerAddress> server;
    std::optional<std::filesystem::path> dataDir;
    // One of SceneNames::kAll.
    std::optional<std::string> scene;
};

// Gives the options, or the status to end with once the help or a one-line error has been written.
std::variant<Options, ExitStatus> parseOptions(int argc, const char* const* argv, std::ostream& out,
                                               std::ostream& err);

} // namespace desktop
