/*
 * Locates and reads assets, and replaces files atomically. exists() and read() resolve their names
 * through fullPath(), whereas writeAtomically() uses its path as given. The two base folders are
 * worked out on first use and kept in function statics that the setters overwrite, so a reference
 * from a getter shows later changes.
 */
#include "engine/platform/Files.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

// The program or shared library that this code is part of.
fs::path modulePath() {
    static const char inThisModule = 0;
    Dl_info info;
    void* module = nullptr;
    // Given the address of a variable in this module, the loader finds the module that holds it,
    // be it program or library.
    const bool found = dladdr1(&inThisModule, &info, &module, RTLD_DL_LINKMAP) != 0;
    // The program itself has no name in the loader's list.
    const std::string_view name = found ? static_cast<const link_map*>(module)->l_name : "";
    std::error_code ignored;
    return fs::canonical(name.empty() ? "/proc/self/exe" : name, ignored);
}

fs::path xdgDataHome() {
    // A relative or empty XDG_DATA_HOME counts as unset.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return dataHome;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share";
}

std::string& assetFolder() {
    static auto& folder = *new std::string(modulePath().parent_path() / "assets");
    return folder;
}

std::string& dataFolder() {
    static auto& folder = *new std::string(xdgDataHome() / APPLICATION_ID);
    return folder;
}

bool writeAndSync(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        // A partial write goes round again: if 6 of 10 bytes are taken, 4 remain. An interrupted
        // one counts as 0 bytes and is retried.
        if (written < 0 && errno != EINTR)
            return false;
        content.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return fsync(file) == 0;
}

} // namespace

const std::string& assetDirectory() {
    return assetFolder();
}

void setAssetDirectory(std::string directory) {
    assetFolder() = std::move(directory);
}

const std::string& dataDirectory() {
    return dataFolder();
}

void setDataDirectory(std::string directory) {
    dataFolder() = std::move(directory);
}

std::string fullPath(std::string_view name) {
    return fs::path(assetDirectory()) / name;
}

bool exists(std::string_view name) {
    std::error_code ignored;
    return fs::is_regular_file(fullPath(name), ignored);
}

std::optional<std::string> read(std::string_view name) {
    if (!exists(name))
        return std::nullopt;
    std::ifstream in(fullPath(name), std::ios::binary);
    std::string content;
    std::array<char, 4096> block;
    // A short last block makes read() fail with bytes still to take: 5000 bytes arrive as 4096 and
    // then 904.
    while (in.read(block.data(), block.size()) || in.gcount() > 0)
        content.append(block.data(), in.gcount());
    // Only reaching the end of the file counts as success. An empty file gives an empty string,
    // not nothing.
    return in.eof() ? std::optional(std::move(content)) : std::nullopt;
}

bool writeAtomically(const std::string& path, std::string_view content) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);

    // The draft lies beside the target, because a rename is atomic only within one file system.
    std::string draft = path + ".XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0)
        return false;
    const bool written = writeAndSync(file, content);
    // close() comes first so that it runs even when writing failed. The content was synced before
    // the rename, so the final name does not lead to a half-written file.
    if (close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    fs::remove(draft, ignored);
    return false;
}

} // namespace engine::files
