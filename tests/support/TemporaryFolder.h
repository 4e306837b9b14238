#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// A new, empty folder that goes with this object, along with all that it holds. A process that is killed
// cannot remove its folders, so each holds a lock on its own while it lives, and every new folder first
// sweeps away those of the same name that nobody holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        sweepAbandoned();
        // Another process's sweep may take the folder between its making and its lock: it is then made anew.
        while (!make()) {
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
        close(_lock);
    }

    const std::filesystem::path& path() const { return _path; }

private:
    // Only the folders made this way hold their lock.
    static constexpr const char* kPrefix = "doudizhu-held-";

    bool make() {
        std::string name = std::filesystem::temp_directory_path() / (std::string(kPrefix) + "XXXXXX");
        if (!mkdtemp(name.data()))
            throw std::system_error(errno, std::generic_category(), name);
        const int lock = open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (lock < 0 && errno != ENOENT)
            throw std::system_error(errno, std::generic_category(), name);
        if (lock < 0)
            return false;
        if (flock(lock, LOCK_SH) != 0 || !isAt(lock, name)) {
            close(lock);
            return false;
        }
        _path = name;
        _lock = lock;
        return true;
    }

    // Whether the folder that the descriptor is open on is still the one of that name.
    static bool isAt(int descriptor, const std::filesystem::path& name) {
        struct stat opened {};
        struct stat named {};
        return fstat(descriptor, &opened) == 0 && lstat(name.c_str(), &named) == 0 &&
               opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
    }

    static void sweepAbandoned() {
        std::error_code error;
        std::vector<std::filesystem::path> found;
        for (std::filesystem::directory_iterator entry(std::filesystem::temp_directory_path(), error), end;
             !error && entry != end; entry.increment(error))
            if (entry->path().filename().string().starts_with(kPrefix))
                found.push_back(entry->path());
        for (const std::filesystem::path& folder : found) {
            const int lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (lock < 0)
                continue;
            if (flock(lock, LOCK_EX | LOCK_NB) == 0 && isAt(lock, folder))
                std::filesystem::remove_all(folder, error);
            close(lock);
        }
    }

    std::filesystem::path _path;
    int _lock = -1;
};
