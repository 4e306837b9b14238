#include "hosts/desktop/DeviceIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string_view>
#include <system_error>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "device-id";
constexpr std::string_view kDigits = "0123456789abcdef";
constexpr size_t kLength = 32;
constexpr mode_t kPrivate = S_IRUSR | S_IWUSR;
constexpr const char* kSpaces = " \t\n\v\f\r";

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

// The file itself and never what a link points to: setting the mode through a link would change another file.
// Nor does it wait for a writer, as opening a pipe would.
int openOwnFile(const fs::path& file) {
    return open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

// The identity is the file's first word.
std::string firstWord(int descriptor) {
    std::string start(kLength + 4096, '\0');
    size_t size = 0;
    while (size < start.size()) {
        const ssize_t got = read(descriptor, start.data() + size, start.size() - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        size += static_cast<size_t>(got);
    }
    start.resize(size);
    const size_t from = start.find_first_not_of(kSpaces);
    return from == start.npos ? "" : start.substr(from, start.find_first_of(kSpaces, from) - from);
}

std::runtime_error damaged(const fs::path& file) {
    return std::runtime_error(file.string() +
                              " is damaged: restore it, or delete it to start as a new player");
}

} // namespace

std::string loadOrCreateDeviceId(const fs::path& dataDir) {
    const fs::path file = dataDir / kFileName;
    int descriptor = openOwnFile(file);
    if (descriptor < 0 && errno == ENOENT) {
        createPrivateFile(file, randomId() + '\n');
        descriptor = openOwnFile(file);
    }
    if (descriptor < 0 && errno == ELOOP)
        throw std::runtime_error(file.string() +
                                 " is a symbolic link: put the file that it points to in its place");
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "cannot read " + file.string());

    struct stat status {};
    const bool isFile = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    // A copy restored from a backup may have come back readable by everyone.
    const bool isPrivate =
        isFile && ((status.st_mode & ALLPERMS) == kPrivate || fchmod(descriptor, kPrivate) == 0);
    const int error = errno;
    const std::string id = isFile ? firstWord(descriptor) : "";
    close(descriptor);
    if (!isFile)
        throw damaged(file);
    if (!isPrivate)
        throw std::system_error(error, std::generic_category(), "cannot make " + file.string() + " private");

    if (id.size() != kLength || id.find_first_not_of(kDigits) != id.npos)
        throw damaged(file);
    return id;
}

} // namespace desktop
