/*
 * Formats the version once into a static string, so the returned pointer stays valid.
 */
#include "common/BuildVersion.h"

#include "framework/ZQLog.h"

const char* BuildVersion::versionString() {
    static const std::string text = stringWithFormat("%x", version());
    return text.c_str();
}
