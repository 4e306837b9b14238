/*
 * Turns messages into framed packets and received bytes back into messages. Outgoing, encodePacket
 * serialises the message, looks up its number and has PackageWriter put the header and trailer
 * around it. Incoming, wholePackets measures how many bytes form complete packets, and
 * decodePackets walks over just those with a PackageReader for each. Neither consumes the caller's
 * bytes, so the caller has to drop what was measured and keep the rest for the next receive.
 */
#include "server/Package.h"

#include "framework/ZQCheck.h"
#include "server/MessageDefine.h"

#include <arpa/inet.h>

#include <cstddef>
#include <cstring>

// The struct is copied to and from the wire as it stands, so its size is part of the format: 2 + 2
// + 2 + 4 bytes.
static_assert(sizeof(PackageHeader) == 10);

namespace {

// The total length that the packet at the start of the bytes announces, once that field has arrived.
std::optional<unsigned> announcedLength(std::string_view bytes) {
    constexpr size_t kOffset = offsetof(PackageHeader, totalLength);
    uint16_t length;
    // The length lies at offset 2, so four bytes must have arrived. It is copied out because it
    // may lie at an odd address.
    if (bytes.size() < kOffset + sizeof length)
        return std::nullopt;
    std::memcpy(&length, bytes.data() + kOffset, sizeof length);
    return ntohs(length);
}

// Whether the bytes can be the start of a packet, as far as they go. Stray text would otherwise pass for the
// start of a long packet, and be waited for.
bool startsAPacket(std::string_view bytes) {
    // Compares no more than has arrived: a lone "B" still passes, "X" does not.
    return kPackageMagic.starts_with(bytes.substr(0, kPackageMagic.size()));
}

bool endsAPacket(std::string_view bytes, unsigned length) {
    // The length must be at least the trailer's and no more than the bytes there are; wholePackets
    // checks both before it calls this.
    return bytes.substr(length - kPackageTrailer.size(), kPackageTrailer.size()) == kPackageTrailer;
}

} // namespace

bool PackageWriter::writeWithData(const void* data, unsigned size, unsigned short type) {
    // The total length has 16 bits. With 12 bytes of framing the longest body is 65535 - 12 =
    // 65523, and one more would wrap the length to 0.
    if (size > kMaxPackageBody)
        return false;
    const PackageHeader header{{kPackageMagic[0], kPackageMagic[1]},
                               htons(static_cast<uint16_t>(size + kPackageOverhead)),
                               htons(type)};
    _dataWithHeader.reserve(size + kPackageOverhead);
    _dataWithHeader.assign(reinterpret_cast<const char*>(&header), sizeof header)
        .append(static_cast<const char*>(data), size)
        .append(kPackageTrailer);
    return true;
}

const char* PackageWriter::package() const {
    return _dataWithHeader.empty() ? nullptr : _dataWithHeader.data();
}

unsigned PackageWriter::packageSize() const {
    ZQCheck(!_dataWithHeader.empty() && "not data readed");
    return static_cast<unsigned>(_dataWithHeader.size());
}

unsigned PackageWriter::dataSize() const {
    return packageSize() - kPackageOverhead;
}

void PackageReader::readFromHeader(const PackageHeader* packet, bool networkOrder) {
    ZQCheck(_dataWithHeader.empty() && "already readed data");
    ZQCheck(packet && "header is null");
    PackageHeader header = *packet;
    if (networkOrder) {
        header.totalLength = ntohs(header.totalLength);
        header.type = ntohs(header.type);
    }
    // A smaller length would make the subtraction in getData wrap around to a huge body size.
    ZQCheck(header.totalLength >= kPackageOverhead);
    _dataWithHeader.assign(reinterpret_cast<const char*>(packet), header.totalLength);
    // Puts the header in host order over the copied wire bytes, so that later reads need no
    // conversion.
    std::memcpy(_dataWithHeader.data(), &header, sizeof header);
}

const char* PackageReader::getData(unsigned& size) const {
    if (_dataWithHeader.empty())
        return nullptr;
    size = header()->totalLength - kPackageOverhead;
    // Points into the reader's own copy, so it is valid only as long as the reader.
    return _dataWithHeader.data() + sizeof(PackageHeader);
}

PackageHeader PackageReader::getHeader() const {
    ZQCheck(!_dataWithHeader.empty());
    return *header();
}

const PackageHeader* PackageReader::header() const {
    return _dataWithHeader.empty() ? nullptr : reinterpret_cast<const PackageHeader*>(_dataWithHeader.data());
}

WholePackets wholePackets(std::string_view bytes, Framing framing) {
    const bool strict = framing == Framing::Strict;
    WholePackets whole;
    while (!bytes.empty() && (!strict || startsAPacket(bytes))) {
        const auto length = announcedLength(bytes);
        const bool possible = length && *length >= kPackageOverhead;
        // Waiting for more bytes is not an error. With 30 bytes that hold a packet of 12 and the
        // start of one of 20, the result is size 12, count 1 and not malformed.
        if (!length || (possible && *length > bytes.size()))
            return whole;
        if (!possible || (strict && !endsAPacket(bytes, *length)))
            break;
        whole.size += *length;
        ++whole.count;
        bytes.remove_prefix(*length);
    }
    // The loop leaves bytes over only when the next packet breaks the framing; an incomplete one
    // has returned above.
    whole.malformed = !bytes.empty();
    return whole;
}

std::vector<MessagePtr> decodePackets(std::string_view bytes, Framing framing,
                                      const UndecodableObserver& onUndecodable) {
    std::vector<MessagePtr> messages;
    // Cutting the bytes down to whole packets first is what meets the precondition of
    // readFromHeader.
    for (bytes = bytes.substr(0, wholePackets(bytes, framing).size); !bytes.empty();) {
        PackageReader reader;
        reader.readFromHeader(reinterpret_cast<const PackageHeader*>(bytes.data()), true);
        const PackageHeader header = reader.getHeader();
        unsigned bodySize = 0;
        const char* body = reader.getData(bodySize);
        // A null is stored as well, so that the entries keep step with the packets.
        messages.push_back(MessageDefine::shared()->parseSerilized(body, bodySize, header.type));
        if (!messages.back() && onUndecodable)
            onUndecodable(header.type, bodySize);
        bytes.remove_prefix(header.totalLength);
    }
    return messages;
}

std::optional<std::string> encodePacket(const MessageLite& message) {
    // The runtime itself checks the required fields only in its debug build.
    std::string body;
    if (!message.IsInitialized() || !message.SerializeToString(&body))
        return std::nullopt;
    const auto type = static_cast<unsigned short>(MessageDefine::shared()->typeOfMessage(&message));
    PackageWriter writer;
    if (!writer.writeWithData(body.data(), static_cast<unsigned>(body.size()), type))
        return std::nullopt;
    return std::string(writer.package(), writer.packageSize());
}
