#include "hosts/desktop/DataFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace desktop {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void refuse(const fs::path& folder, const std::string& reason) {
    throw std::runtime_error("cannot keep the game's files in " + folder.string() + ": " + reason);
}

// A file made and removed again. Only trying tells: a read-only mount, or rights that only the superuser
// has, do not show in the folder's mode.
int writeTrial(const fs::path& folder) {
    std::string trial = (folder / ".write-trial-XXXXXX").string();
    const int descriptor = mkstemp(trial.data());
    if (descriptor < 0)
        return errno;
    close(descriptor);
    unlink(trial.c_str());
    return 0;
}

} // namespace

void prepareDataFolder(const fs::path& folder) {
    const fs::path leaf = folder.filename().empty() ? folder.parent_path() : folder;
    std::error_code error;
    if (!fs::exists(leaf, error) && !error) {
        fs::create_directories(leaf.parent_path(), error);
        if (!error && mkdir(leaf.c_str(), S_IRWXU) != 0 && errno != EEXIST)
            error.assign(errno, std::generic_category());
    }
    if (error)
        refuse(folder, error.message());
    if (!fs::is_directory(folder, error))
        refuse(folder, "it is not a folder");
    if (const int failure = writeTrial(folder))
        refuse(folder, std::strerror(failure));
}

} // namespace desktop
