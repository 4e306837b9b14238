#pragma once

#include "server/Message.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A packet is this header, which starts with "BF", the serialised message and the trailer "IT". On the wire
// the two numbers are big-endian. The record is packed because a packet may start at any byte of a receive
// buffer.
struct [[gnu::packed]] PackageHeader {
    char magic[2];
    uint16_t totalLength = 0;
    uint16_t type = 0;
    char reserved[4] = {};
};

inline constexpr std::string_view kPackageMagic = "BF";
inline constexpr std::string_view kPackageTrailer = "IT";
inline constexpr unsigned kPackageOverhead = sizeof(PackageHeader) + kPackageTrailer.size();
inline constexpr unsigned kMaxPackageBody = UINT16_MAX - kPackageOverhead;

// Frames one outgoing packet.
class PackageWriter {
public:
    // False, with nothing written, for a body longer than kMaxPackageBody.
    bool writeWithData(const void* data, unsigned size, unsigned short type);

    const char* package() const;
    unsigned packageSize() const;
    unsigned dataSize() const;

private:
    std::string _dataWithHeader;
};

// Takes one received packet apart, which wholePackets has measured. Only the length and the type are read.
class PackageReader {
public:
    // The whole packet must lie behind the pointer: see wholePackets.
    void readFromHeader(const PackageHeader* packet, bool networkOrder);

    // Null, with size untouched, before a packet was read.
    const char* getData(unsigned& size) const;

    // The length and the type are in host order.
    PackageHeader getHeader() const;
    const PackageHeader* header() const;

private:
    std::string _dataWithHeader;
};

// Gathers received bytes, and keeps the start of a split packet until the rest arrives.
class RecvBuffer {
public:
    void recieve(const char* data, unsigned len) { _bytes.append(data, len); }
    void discard(unsigned len) { _bytes.erase(0, len); }

    const char* buffer() const { return _bytes.data(); }
    unsigned size() const { return static_cast<unsigned>(_bytes.size()); }
    std::string_view bytes() const { return _bytes; }

private:
    std::string _bytes;
};

// How much of each received packet is checked. The game reads only the length and the type, since a server
// may fill the magic, the reserved bytes and the trailer as it likes. The practice server takes a packet
// that lacks "BF" or "IT" for stray bytes: no client of its own sends one.
enum class Framing { LengthAndType, Strict };

struct WholePackets {
    unsigned size = 0;  // how many bytes they fill
    unsigned count = 0; // how many packets
    // A packet follows them that announces an impossible length or, when strict, lacks "BF" or "IT". The
    // bytes no longer keep to the framing, so no later packet can be found.
    bool malformed = false;
};

// Measures the complete packets at the start of the bytes. When strict, every packet is checked, and the
// start of a packet that has not arrived whole as far as it has.
WholePackets wholePackets(std::string_view bytes, Framing framing);

// Told of a packet whose body yields no message: its type and the size of its body.
using UndecodableObserver = std::function<void(std::uint16_t type, unsigned bodySize)>;

// One entry for each complete packet at the start of the bytes: its message, or null if it yields none.
std::vector<MessagePtr> decodePackets(std::string_view bytes, Framing framing,
                                      const UndecodableObserver& onUndecodable = {});

// The message's packet; nothing when a required field is unset or the body is too long to frame.
std::optional<std::string> encodePacket(const MessageLite& message);
