#pragma once

#include "server/Message.h"

#include <cstdint>
#include <map>
#include <string>

// The table between the type numbers of the packet header and the message classes. Safe on any thread.
class MessageDefine {
public:
    static const MessageDefine* shared();

    // 0 for a class that has no number.
    uint32_t typeOfMessage(const MessageLite* message) const;

    // Null when the number is unknown or the bytes are no valid message of its class.
    MessagePtr parseSerilized(const void* data, size_t size, uint32_t type) const;

private:
    MessageDefine();
    void buildCastingMap();
    template <class Message>
    void add(uint32_t type);

    std::map<std::string, uint32_t> typeByName;
    std::map<uint32_t, const MessageLite*> prototypeByType;
};
