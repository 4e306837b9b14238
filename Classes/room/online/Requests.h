#pragma once

#include "room/LobbyAccess.h"
#include "server/ZQProtoCall.h"

// A broken connection is reported to its observer, so the table need not look at a failed request.
inline void ignoreCallError(ZQNetError*) {}

// Signs the request with the sign-in id and sends it one way.
template <class Request>
void sendOneWay(Request request) {
    request.set_bid(signInId());
    ZQProtoCall::call(request, ignoreCallError);
}
