#pragma once

#include "server/Message.h"

#include <vector>

class ZQProtoParser {
public:
    static const ZQProtoParser* shared();

    // The messages of the whole packets at the start of the data, in order. A packet that yields no message
    // is logged and dropped.
    std::vector<MessagePtr> parseData(const char* data, unsigned len) const;
};
