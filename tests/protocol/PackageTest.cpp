/*
 * Checks the wire format in both directions and the table that maps type numbers to messages.
 * encodePacket is compared with bytes written out by hand, decodePackets reads packets back, and
 * wholePackets reports how many bytes and packets of a buffer are complete and whether the data
 * after them is broken. Strict framing demands BF and IT, while LengthAndType looks past them. A
 * packet is its body plus 12 bytes: BF, a big-endian length counting the whole packet, a
 * big-endian type, four reserved bytes and the closing IT.
 */
#include "server/Package.h"

#include "server/MessageDefine.h"
#include "server/MsgType.pb.h"

#include <gmock/gmock.h>

using namespace std::string_literals;

namespace {

// Yields a null pointer when the number is unknown or the body does not parse. A body with a zero
// byte must come in as a std::string, since a plain literal would end at that zero.
MessagePtr parse(std::string_view body, uint32_t type) {
    return MessageDefine::shared()->parseSerilized(body.data(), body.size(), type);
}

TEST(Package, MatchesHandWrittenBytes) {
    EXPECT_EQ(encodePacket(CLogout()), "BF\x00\x0C\xFF\xFF\0\0\0\0IT"s);

    CLoginRequest login;
    login.set_ver("1000001");
    login.set_userimei("xy");
    login.set_siteuid("guest");
    login.set_force(true);
    // The body is 9 + 4 + 7 + 2 = 22 bytes, so the length is 34, or 0x22. The literal is split
    // before 1000001 because the digits would otherwise be read as part of the hex escape.
    EXPECT_EQ(encodePacket(login), "BF\x00\x22\x00\x01\0\0\0\0\x0A\x07"
                                   "1000001\x12\x02xy\x2A\x05guest\x38\x01IT"s);

    CUserPlayCard play;
    play.set_bid(300);
    play.set_action(2);
    play.add_pushcardlist()->set_type(3);
    play.mutable_pushcardlist(0)->set_num(17);
    // 300 needs two varint bytes: its low seven bits, 44, with the continuation bit set give 0xAC,
    // and the remaining 2 follows as 0x02.
    EXPECT_EQ(encodePacket(play),
              "BF\x00\x17\x00\x07\0\0\0\0\x08\xAC\x02\x10\x02\x1A\x04\x08\x03\x10\x11IT"s);

    UerInformation player;
    player.set_ibean(5);
    player.set_bset(true);
    player.set_iseat(2);
    EXPECT_EQ(encodePacket(player), "BF\x00\x12\x11\x36\0\0\0\0\x28\x05\x68\x01\x70\x02IT"s);
}

// A server may fill the magic, the reserved bytes and the trailer as it likes.
TEST(Package, TheGameReadsOnlyTheLengthAndTheType) {
    // Length 0x15 is 21: 12 bytes of framing and 9 of body. The inner message holds field 2 as
    // 0x64 = 100 and field 5 as the little-endian float 0x3F000000 = 0.5.
    const std::string packet = "??\x00\x15\x00\x51junk\x0A\x07\x10\x64\x2D\x00\x00\x00\x3F??"s;
    const auto messages = decodePackets(packet + packet, Framing::LengthAndType);
    ASSERT_EQ(messages.size(), 2u);
    const auto& room = dynamic_cast<const STableToGet&>(*messages[1]).rooms(0);
    EXPECT_EQ(room.ioverride(), 100u);
    EXPECT_EQ(room.commission(), 0.5f);

    // Only the magic and the trailer are replaced; junk stays in the reserved bytes, which Strict
    // framing must accept too.
    const std::string proper = "BF" + packet.substr(2, packet.size() - 4) + "IT";
    EXPECT_EQ(decodePackets(proper, Framing::Strict).size(), 1u);
    EXPECT_TRUE(decodePackets(packet, Framing::Strict).empty());
}

TEST(Package, FramesBodiesUpToTheLimitAndOnlyCompleteMessages) {
    // One tag byte plus three length bytes, as a length from 16384 up needs three. The text is
    // then 65519 bytes, the body 65523 and the packet 65535, the most its 16-bit length can
    // express.
    constexpr unsigned kFieldOverhead = 4;
    CSChat chat;
    chat.set_message(std::string(kMaxPackageBody - kFieldOverhead, 'x'));
    const std::string packet = encodePacket(chat).value();
    EXPECT_EQ(packet.size(), 65535u);
    EXPECT_EQ(decodePackets(packet, Framing::Strict).at(0)->SerializeAsString(), chat.SerializeAsString());

    chat.mutable_message()->push_back('x');
    EXPECT_FALSE(encodePacket(chat));
    EXPECT_FALSE(encodePacket(GetDataForSever()));
}

TEST(Package, FindsTheWholePacketsAtEveryCut) {
    const std::string packet = encodePacket(CLogout()).value();
    const std::string stream = packet + packet + packet;
    for (const Framing framing : {Framing::LengthAndType, Framing::Strict}) {
        for (size_t cut = 0; cut <= stream.size(); ++cut) {
            // A copy that ends exactly at the cut, so that a read beyond it leaves the allocation
            // instead of quietly finding the rest of the stream.
            const std::vector<char> exactlySized(stream.data(), stream.data() + cut);
            const std::string_view bytes(exactlySized.data(), cut);
            const WholePackets whole = wholePackets(bytes, framing);
            // With 12-byte packets a cut at 30 leaves 24 whole bytes, 2 packets and 6 bytes that
            // wait for more.
            EXPECT_EQ(whole.size, cut - cut % packet.size());
            EXPECT_EQ(whole.count, cut / packet.size());
            EXPECT_FALSE(whole.malformed);
            EXPECT_EQ(decodePackets(bytes, framing).size(), cut / packet.size());
        }
    }
}

TEST(Package, StrictFramingStopsAtThePacketThatBreaksIt) {
    const std::string good = encodePacket(CLogout()).value();
    const struct {
        std::string packet;
        const char* fault;
        // Whether LengthAndType framing takes the packet: a wrong magic or trailer does not matter
        // to it, but a length below 12 could not even cover the framing.
        bool readByTheGame;
    } broken[] = {
        {"BX" + good.substr(2), "no BF", true},
        {"X" + good.substr(1), "no B", true},
        {good.substr(0, good.size() - 2) + "IX", "no IT", true},
        {"BF\x00\x0B"s + good, "a length below the overhead", false},
        {"BF\x00\x00"s + good, "a length of 0", false},
    };
    for (const auto& [packet, fault, readByTheGame] : broken) {
        for (size_t goodBefore = 0; goodBefore < 3; ++goodBefore) {
            SCOPED_TRACE(std::string(fault) + " after " + std::to_string(goodBefore) + " good packets");
            std::string stream;
            for (size_t i = 0; i < goodBefore; ++i)
                stream += good;
            const std::string bytes = stream + packet + good;
            const WholePackets strict = wholePackets(bytes, Framing::Strict);
            EXPECT_EQ(strict.size, stream.size());
            EXPECT_TRUE(strict.malformed);
            EXPECT_EQ(decodePackets(bytes, Framing::Strict).size(), goodBefore);

            const WholePackets lenient = wholePackets(bytes, Framing::LengthAndType);
            EXPECT_EQ(lenient.malformed, !readByTheGame);
            // A packet that is read carries the reader on to the good one behind it, hence the 2
            // below; otherwise both framings stop right before the broken packet.
            EXPECT_EQ(lenient.size, readByTheGame ? bytes.size() : stream.size());
            EXPECT_EQ(decodePackets(bytes, Framing::LengthAndType).size(),
                      goodBefore + (readByTheGame ? 2 : 0));
        }
    }
    // The start of a packet that is still on its way is waited for.
    for (const Framing framing : {Framing::LengthAndType, Framing::Strict}) {
        EXPECT_FALSE(wholePackets(good + "B", framing).malformed);
        EXPECT_FALSE(wholePackets(good + good.substr(0, good.size() - 1), framing).malformed);
    }
}

TEST(PackageDeathTest, MisuseStopsTheProcess) {
    EXPECT_DEATH(PackageWriter().dataSize(), "not data readed");
    EXPECT_DEATH(PackageReader().getHeader(), "_dataWithHeader");
    EXPECT_DEATH(PackageReader().readFromHeader(nullptr, true), "header is null");
}

TEST(MessageDefine, EveryNumberLeadsBackToItself) {
    std::vector<uint32_t> known;
    // The counter is wider than 16 bits because a uint16_t could never exceed UINT16_MAX and the
    // loop would not end.
    for (uint32_t type = 0; type <= UINT16_MAX; ++type) {
        // Fields 1 and 2 are what the strictest message requires; the others skip what they do not know.
        const MessagePtr message = parse("\x08\x01\x12\x00"s, type);
        if (!message)
            continue;
        known.push_back(type);
        // 0x1125 and 0x1136 stand for the same message type, so the way back from a message can
        // give only one of them, 0x1136.
        EXPECT_EQ(MessageDefine::shared()->typeOfMessage(message.get()), type == 0x1125 ? 0x1136 : type);
    }
    EXPECT_EQ(known.size(), 46u);
    EXPECT_EQ(MessageDefine::shared()->typeOfMessage(&QuestItem::default_instance()), 0u);
}

TEST(MessageDefine, RefusesBodiesThatAreCutOrLackARequiredField) {
    EXPECT_TRUE(parse("", MsgType::SLoginReply));
    EXPECT_FALSE(parse("\x08", MsgType::SLoginReply));
    // Well-formed bytes, but field 1 alone does not complete this message.
    EXPECT_FALSE(parse("\x08\x01", MsgType::GetDataForSQL));
}

} // namespace
