#pragma once

#include "engine/scene/Node.h"
#include "server/MessageDefine.h"

#include <functional>

class ZQNetError;

// How a node of the lobby waits for the server. The outcome first takes away the overlay that this wait put
// up, never another's, and then reaches the handler, unless the node's scene has been left or the node has
// been taken out of it. Handlers may therefore capture the node.
struct Wait {
    engine::Node* node;
    // Of the overlay that covers the node meanwhile; null for none.
    const char* caption = nullptr;
    // Seconds to wait for a reply; 0 for no limit.
    float timeout = 0;
    // Gets a reply first, whatever has become of the node.
    void (*keep)(const MessageLite& reply) = nullptr;
};

// Connects to the server that UserData names; nobody is signed in on a new connection. The handler gets null
// on success.
void connectToServer(const Wait& wait, std::function<void(ZQNetError*)> handler);

// The handler gets an error or the reply, which is valid only during the call.
template <class Reply>
using ReplyHandler = std::function<void(ZQNetError* error, const Reply* reply)>;

void askServer(const Wait& wait, const MessageLite& request, int replyType,
               ReplyHandler<MessageLite> handler);

// Sends a request and waits for the next message of the reply's class:
//     askServer<SNotice>({this, "...", 10}, request, [this](ZQNetError*, const SNotice* reply) { ... });
template <class Reply>
void askServer(const Wait& wait, const MessageLite& request, ReplyHandler<Reply> handler) {
    const auto type = static_cast<int>(MessageDefine::shared()->typeOfMessage(&Reply::default_instance()));
    askServer(wait, request, type,
              [handler = std::move(handler)](ZQNetError* error, const MessageLite* reply) {
                  handler(error, static_cast<const Reply*>(reply));
              });
}
