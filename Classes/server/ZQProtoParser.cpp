#include "server/ZQProtoParser.h"

#include "framework/ZQLog.h"
#include "server/Package.h"

const ZQProtoParser* ZQProtoParser::shared() {
    static constexpr ZQProtoParser kInstance;
    return &kInstance;
}

std::vector<MessagePtr> ZQProtoParser::parseData(const char* data, unsigned len) const {
    std::vector<MessagePtr> messages = decodePackets({data, len});
    for (const MessagePtr& message : messages)
        ZQAssert(message);
    std::erase(messages, nullptr);
    return messages;
}
