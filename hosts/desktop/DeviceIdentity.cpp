#include "hosts/desktop/DeviceIdentity.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <random>
#include <string_view>
#include <system_error>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "device-id";
constexpr std::string_view kDigits = "0123456789abcdef";
constexpr size_t kLength = 32;

std::string randomId() {
    std::random_device entropy;
    std::uniform_int_distribution<size_t> pick(0, kDigits.size() - 1);
    std::string id(kLength, '0');
    for (char& digit : id)
        digit = kDigits[pick(entropy)];
    return id;
}

// The file appears whole or not at all, and of two games started together the first one's stays.
void createPrivateFile(const fs::path& file, const std::string& content) {
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "cannot create " + file.string());

    const bool kept = write(descriptor, content.data(), content.size()) == std::ssize(content) &&
                      fsync(descriptor) == 0 && (link(draft.c_str(), file.c_str()) == 0 || errno == EEXIST);
    const int error = errno;
    close(descriptor);
    unlink(draft.c_str());
    if (!kept)
        throw std::system_error(error, std::generic_category(), "cannot write " + file.string());
}

} // namespace

std::string loadOrCreateDeviceId(const fs::path& dataDir) {
    const fs::path file = dataDir / kFileName;
    if (!fs::exists(file)) {
        fs::create_directories(dataDir);
        createPrivateFile(file, randomId() + '\n');
    }

    std::string id;
    if (fs::is_regular_file(file)) {
        // A copy restored from a backup may have come back readable by everyone.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        std::ifstream(file) >> id;
    }
    if (id.size() != kLength || id.find_first_not_of(kDigits) != id.npos)
        throw std::runtime_error(file.string() +
                                 " is damaged: restore it, or delete it to start as a new player");
    return id;
}

} // namespace desktop
