/*
 * Makes network errors and translates the system's error numbers into codes of ZQNetErrorCode.
 */
#include "server/ZQNetError.h"

#include <cerrno>

ZQNetError* ZQNetError::create(ZQNetErrorCode code, const char* detail) {
    return engine::create<ZQNetError>(code, detail);
}

// The mapping loses detail: EPIPE and ENOTCONN both give ZQNetErrorNotConnected. A number without
// a case gives ZQNetErrorUnknown, and so does 0, so callers test for success first.
ZQNetErrorCode ZQNetError::errorCodeFromSocketError(int error) {
    switch (error) {
    case ENETUNREACH: return ZQNetErrorNetworkUnreachable;
    case EPIPE:
    case ENOTCONN: return ZQNetErrorNotConnected;
    case EISCONN: return ZQNetErrorAlreadyConnected;
    case ECONNREFUSED: return ZQNetErrorConnectionRefused;
    case ECONNRESET: return ZQNetErrorConnectionReset;
    case ECONNABORTED: return ZQNetErrorConnectionAborted;
    case EADDRINUSE: return ZQNetErrorAddressInUse;
    case EINTR: return ZQNetErrorInterrupted;
    case ETIMEDOUT: return ZQNetErrorTimeout;
    default: return ZQNetErrorUnknown;
    }
}
