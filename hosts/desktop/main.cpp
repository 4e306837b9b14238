#include "hosts/desktop/DesktopHost.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace desktop;

    const auto parsed = parseOptions(argc, argv, std::cout, std::cerr);
    if (const auto* status = std::get_if<ExitStatus>(&parsed))
        return static_cast<int>(*status);

    try {
        return DesktopHost(std::get<Options>(parsed)).run();
    } catch (const std::runtime_error& error) {
        std::cerr << kProgramName << ": " << error.what() << '\n';
        return static_cast<int>(ExitStatus::Failure);
    }
}
