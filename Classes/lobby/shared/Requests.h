#pragma once

#include "lobby/account/LoginScene.h"
#include "server/MsgType.pb.h"

// A request that carries the sign-in id.
template <class Request>
Request signedRequest() {
    Request request;
    request.set_bid(static_cast<std::uint32_t>(LoginScene::Getbid()));
    return request;
}
