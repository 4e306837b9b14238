/*
 * Names the message types used by the server code and copies a message through its base class.
 */
#pragma once

#include "server/MsgTypeNumbers.h"

#include <google/protobuf/message_lite.h>

#include <memory>

using google::protobuf::MessageLite;
using MessagePtr = std::unique_ptr<MessageLite>;

inline MessagePtr copyOfMessage(const MessageLite& message) {
    /* New() makes an empty message of the same concrete class. */
    MessagePtr copy(message.New());
    copy->CheckTypeAndMergeFrom(message);
    return copy;
}
