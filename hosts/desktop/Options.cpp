#include "hosts/desktop/Options.h"

#include "framework/ZQSceneNames.h"

#include <CLI/CLI.hpp>
#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <ostream>

namespace desktop {
namespace {

uint16_t parsePort(const std::string& text) {
    const char* end = text.data() + text.size();
    uint16_t port = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, port);
    if (error != std::errc{} || stop != end || port == 0)
        throw CLI::ValidationError("--server", "'" + text + "' is not a port from 1 to 65535");
    return port;
}

ServerAddress parseServer(const std::string& text) {
    const size_t colon = text.find(':');
    ServerAddress server{.address = text.substr(0, colon)};
    if (in_addr parsed{}; inet_pton(AF_INET, server.address.c_str(), &parsed) != 1)
        throw CLI::ValidationError("--server",
                                   "'" + server.address + "' is not an IPv4 address such as 127.0.0.1");
    if (colon != text.npos)
        server.port = parsePort(text.substr(colon + 1));
    return server;
}

// Only the name is checked here; whether the folder can be made and written is the start's to find out.
std::filesystem::path parseDataDir(const std::string& text) {
    std::error_code error;
    const auto folder = std::filesystem::absolute(text, error);
    if (error)
        throw CLI::ValidationError("--data-dir", "cannot use '" + text + "' as a folder: " + error.message());
    return folder;
}

std::string parseScene(const std::string& text) {
    if (std::ranges::find(SceneNames::kAll, text) != SceneNames::kAll.end())
        return text;
    std::string message = "'" + text + "' is not a scene; the scenes are";
    for (const std::string_view name : SceneNames::kAll)
        message.append(" ").append(name);
    throw CLI::ValidationError("--scene", message);
}

} // namespace

std::variant<Options, ExitStatus> parseOptions(int argc, const char* const* argv, std::ostream& out,
                                               std::ostream& err) {
    Options options;
    CLI::App parser("Dou Dizhu (Fight the Landlord). Play with the mouse; Esc goes back.", kProgramName);
    parser
        .add_option_function<std::string>(
            "--server", [&](const std::string& text) { options.server = parseServer(text); },
            "Play on this server (IPv4; port 10086 unless given) instead of the built-in practice server")
        ->type_name("ADDRESS[:PORT]");
    parser
        .add_option_function<std::string>(
            "--data-dir", [&](const std::string& text) { options.dataDir = parseDataDir(text); },
            "Where settings, identity and practice coins are kept (default: ~/.local/share/doudizhu)")
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--scene", [&](const std::string& text) { options.scene = parseScene(text); },
            "Open this scene once the hall is shown; RoomScene is the single-player table")
        ->type_name("NAME");

    try {
        parser.parse(argc, argv);
        return options;
    } catch (const CLI::CallForHelp&) {
        out << parser.help();
        return ExitStatus::Success;
    } catch (const CLI::ParseError& error) {
        std::string message = error.what();
        std::ranges::replace(message, '\n', ' ');
        err << kProgramName << ": " << message << '\n';
        return ExitStatus::BadOption;
    }
}

} // namespace desktop
