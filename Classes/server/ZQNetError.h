#pragma once

#include "framework/ZQError.h"

enum ZQNetErrorCode : int {
    ZQNetErrorUnknown = 255,
    ZQNetErrorNetworkUnreachable,
    ZQNetErrorNotConnected,
    ZQNetErrorAlreadyConnected,
    ZQNetErrorConnectionRefused,
    ZQNetErrorConnectionReset,
    ZQNetErrorConnectionAborted,
    ZQNetErrorAddressInUse,
    ZQNetErrorInterrupted,
    ZQNetErrorTimeout,
    ZQNetErrorSerializeFailed,
    ZQNetErrorCreateSocketFailed,
    ZQNetErrorParseDomainFailed,
};

// A failure of the connection to the game server.
class ZQNetError : public ZQError {
public:
    static constexpr const char* kDomain = "ZQNetError";
    static constexpr const char* kNotConnectedDetail = "server not connected";

    ZQNetError(ZQNetErrorCode code, const char* detail) : ZQError(kDomain, code, detail) {}

    // It lives until the end of the frame, so this is for the engine's thread only.
    static ZQNetError* create(ZQNetErrorCode code, const char* detail);

    static ZQNetErrorCode errorCodeFromSocketError(int error);
};
