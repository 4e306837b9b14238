#include "support/LobbyPeer.h"

namespace support {

LobbyPeer::LobbyPeer() {
    answer<CLoginRequest>(signInReply());
    answer<CInHall>(rooms());
    answer<CNotice>(notices({"第一条", "第二条", "第三条"}));
    answer<GetDataForSever>(record());
    answer<GetDataForSQL>(record());
    answer<COpenMall>(goods({"600"}));
}

UerInformation LobbyPeer::record(const std::string& name, std::uint32_t coins) {
    UerInformation player;
    player.set_uname(name);
    player.set_uid("10001");
    player.set_ibean(coins);
    player.set_bsex("男");
    return player;
}

SLoginReply LobbyPeer::signInReply(std::uint32_t result, const UerInformation& player) {
    SLoginReply reply;
    reply.set_bid(kSignInId);
    reply.set_ret(result);
    *reply.mutable_userinfo() = player;
    return reply;
}

STableToGet LobbyPeer::rooms(std::uint32_t count) {
    STableToGet list;
    for (std::uint32_t level = 1; level <= count; ++level) {
        auto* room = list.add_rooms();
        room->set_ioverride(10 * level);
        room->set_ionlinenum(1000 * level);
        if (level == 1)
            room->set_commission(0.05f);
    }
    return list;
}

SNotice LobbyPeer::notices(const std::vector<std::string>& texts) {
    SNotice notice;
    for (const std::string& text : texts) {
        notice.add_noticedetail(text);
        notice.add_detailwordcount(static_cast<std::uint32_t>(text.size()));
    }
    return notice;
}

SMallItems LobbyPeer::goods(const std::vector<std::string>& prices) {
    SMallItems list;
    for (const std::string& price : prices) {
        auto* item = list.add_items();
        item->set_name("商品" + std::to_string(list.items_size()));
        item->set_description("一些金币");
        item->set_price(price);
    }
    return list;
}

} // namespace support
