#pragma once

#include "room/LobbyAccess.h"
#include "server/MsgType.pb.h"
#include "server/ZQProtoCall.h"

// A request, of the table or of the lobby, that carries the sign-in id.
template <class Request>
Request signedRequest(Request request = {}) {
    request.set_bid(signInId());
    return request;
}

// Signs the request and sends it one way. A broken connection is reported to its observer, so the table need
// not look at a failed request.
template <class Request>
void sendOneWay(Request request) {
    ZQProtoCall::call(signedRequest(std::move(request)), [](ZQNetError*) {});
}
