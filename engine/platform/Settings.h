#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Small values that outlast the run, kept in the data directory. A damaged file is set aside and the
// defaults apply. Engine thread only.
class Settings {
public:
    static Settings& shared();

    bool getBool(std::string_view key, bool fallback = false) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    // Writes the changes now; the application's loop otherwise does after the frame. A failure is logged.
    bool flush();
    // Drops what is in memory; the next use reads the file again.
    void reload();
    std::string path() const;

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    Values& values() const;

    mutable std::optional<Values> values_;
    bool changed_ = false;
};

} // namespace engine
