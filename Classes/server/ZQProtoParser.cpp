#include "server/ZQProtoParser.h"

#include "framework/ZQLog.h"
#include "server/MessageDefine.h"
#include "server/Package.h"

const ZQProtoParser* ZQProtoParser::shared() {
    static constexpr ZQProtoParser kInstance;
    return &kInstance;
}

std::vector<MessagePtr> ZQProtoParser::parseData(const char* data, unsigned len) const {
    std::vector<MessagePtr> messages;
    std::string_view bytes(data, len);
    for (bytes = bytes.substr(0, wholePackets(bytes).size); !bytes.empty();) {
        PackageReader reader;
        reader.readFromHeader(reinterpret_cast<const PackageHeader*>(bytes.data()), true);
        const PackageHeader header = reader.getHeader();
        unsigned bodySize = 0;
        const char* body = reader.getData(bodySize);
        // The peer's mistake, not ours: the framing still holds, so the next packet can be read.
        if (MessagePtr message = MessageDefine::shared()->parseSerilized(body, bodySize, header.type))
            messages.push_back(std::move(message));
        else
            ZQLog::warning("dropped a packet of type 0x%04X with a body of %u bytes that holds no message",
                           header.type, bodySize);
        bytes.remove_prefix(header.totalLength);
    }
    return messages;
}
