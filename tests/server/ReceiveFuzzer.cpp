// Feeds the receive path arbitrary bytes in arbitrary pieces. However they are cut, the messages that come
// out must be those of the same bytes read at once.

#include "engine/core/Object.h"
#include "engine/platform/Monitor.h"
#include "framework/ZQCheck.h"
#include "server/ZQConnection.h"
#include "server/ZQProtoPool.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <google/protobuf/stubs/logging.h>

namespace {

// Mostly well-framed packets, since chance alone rarely gets a body past the framing.
std::string makeStream(FuzzedDataProvider& input) {
    std::string stream;
    while (input.remaining_bytes() > 0) {
        // One of three blocks of 256 types, such as 0x1100 + 0x34 = 0x1134.
        const auto type = static_cast<unsigned short>(input.PickValueInArray({0x0000, 0x1100, 0xFF00}) +
                                                      input.ConsumeIntegral<uint8_t>());
        // 16 of 256 values, so about one piece in sixteen goes in without framing. Bytes that the
        // writer refuses go in raw as well.
        const bool raw = input.ConsumeIntegral<uint8_t>() < 16;
        const std::string bytes = input.ConsumeRandomLengthString();
        PackageWriter writer;
        if (raw || !writer.writeWithData(bytes.data(), static_cast<unsigned>(bytes.size()), type))
            stream += bytes;
        else
            stream.append(writer.package(), writer.packageSize());
    }
    return stream;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Static, because the engine is handed its address and uses it after this function has
    // returned.
    static engine::Monitor keepsBoxesOffTheScreen;
    engine::setMonitor(&keepsBoxesOffTheScreen);
    google::protobuf::SetLogHandler(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    // At least 1, or the loop below would never advance.
    const auto pieceSize = input.ConsumeIntegralInRange<size_t>(1, 200);
    const std::string stream = makeStream(input);

    ZQConnection connection;
    std::atomic<std::uint64_t> counted = 0;
    bool readable = true;
    // Stops at the first piece that makes the stream malformed, as a real connection would be
    // given up there.
    for (size_t offset = 0; readable && offset < stream.size(); offset += pieceSize)
        readable = !connection.receive(std::string_view(stream).substr(offset, pieceSize), counted).malformed;
    const WholePackets whole = wholePackets(stream, Framing::LengthAndType);
    ZQCheck(readable != whole.malformed);
    // Packets that cannot be decoded count too, although they put nothing in the queue; they are
    // the null entries skipped below.
    ZQCheck(counted == whole.count);

    for (const MessagePtr& expected : decodePackets(stream, Framing::LengthAndType)) {
        if (!expected)
            continue;
        const MessageLite* queued = ZQProtoPool::shared()->dequeueLatest();
        // Messages are compared by their encoding, in the order of the stream.
        ZQCheck(queued && encodePacket(*queued) == encodePacket(*expected));
    }
    // Nothing may be left over. The pool is shared, so a surplus message would also turn up in the
    // next input.
    ZQCheck(!ZQProtoPool::shared()->dequeueLatest());
    engine::drainReleasePool();
    return 0;
}
