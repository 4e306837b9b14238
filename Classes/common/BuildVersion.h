#pragma once

#include <cstdint>

class BuildVersion {
public:
    // One byte for each component, from the top: 1.0.0.1.
    static constexpr uint32_t version() { return 0x01000001; }
    // The version in hexadecimal, as the sign-in request carries it.
    static const char* versionString();
};
