#include "server/ZQProtoParser.h"

#include "framework/ZQLog.h"
#include "server/Package.h"

const ZQProtoParser* ZQProtoParser::shared() {
    static constexpr ZQProtoParser kInstance;
    return &kInstance;
}

std::vector<MessagePtr> ZQProtoParser::parseData(const char* data, unsigned len) const {
    // The peer's mistake, not ours: the framing still holds, so the next packet can be read.
    std::vector<MessagePtr> messages =
        decodePackets({data, len}, Framing::LengthAndType, [](std::uint16_t type, unsigned bodySize) {
            ZQLog::warning("dropped a packet of type 0x%04X with a body of %u bytes that holds no message",
                           type, bodySize);
        });
    std::erase(messages, nullptr);
    return messages;
}
