/*
 * Keeps two maps, from class name to type number for sending and from type number to class for
 * receiving. Both are filled once, when the shared instance is constructed, and are not changed
 * afterwards, so lookups from several threads need no lock. Parsing looks up a prototype by
 * number, lets it make an empty message of its own class and fills that from the bytes.
 */
#include "server/MessageDefine.h"

#include "server/MsgType.pb.h"

#include <utility>

// The language guarantees that a static local is initialised once even if several threads arrive
// together, so no caller sees half-filled maps.
const MessageDefine* MessageDefine::shared() {
    // Never destroyed: the receive thread may still be parsing while the process exits.
    static const auto* const instance = new MessageDefine;
    return instance;
}

MessageDefine::MessageDefine() {
    buildCastingMap();
}

uint32_t MessageDefine::typeOfMessage(const MessageLite* message) const {
    // Goes by the full type name at run time, so a reference to the base class is enough.
    const auto found = typeByName.find(message->GetTypeName());
    return found == typeByName.end() ? 0 : found->second;
}

MessagePtr MessageDefine::parseSerilized(const void* data, size_t size, uint32_t type) const {
    const auto found = prototypeByType.find(type);
    // The parser takes its size as an int, and a larger one would change its value in the cast.
    if (found == prototypeByType.end() || !std::in_range<int>(size))
        return nullptr;
    // Owned from here on, so a message that fails to parse is freed on return. An empty body is no
    // failure in itself: it parses for a class without required fields.
    MessagePtr message(found->second->New());
    // The partial parse, because the full one writes its own line about a missing required field.
    if (!message->ParsePartialFromArray(data, static_cast<int>(size)) || !message->IsInitialized())
        return nullptr;
    return message;
}

template <class Message>
void MessageDefine::add(uint32_t type) {
    // The default instance lives as long as the generated code does, so the map can keep a bare
    // pointer to it.
    const MessageLite& prototype = Message::default_instance();
    // Assignment replaces an earlier number of the same class, while the line below keeps an entry
    // for each number.
    typeByName[prototype.GetTypeName()] = type;
    prototypeByType[type] = &prototype;
}

// A class that is added twice is sent and dispatched under the later number.
void MessageDefine::buildCastingMap() {
    add<CLoginRequest>(MsgType::CLoginRequest);
    add<SLoginReply>(MsgType::SLoginReply);
    add<CRegister>(MsgType::CRegister);
    add<SRegisterReply>(MsgType::SRegisterReply);
    add<CInHall>(MsgType::CInHall);
    add<STableToGet>(MsgType::STableToGet);
    add<CInRoom>(MsgType::CInRoom);
    add<STableReply>(MsgType::STableReply);
    add<SInRoom>(MsgType::SInRoom);
    add<CInSeat>(MsgType::CInSeat);
    add<SInSeat>(MsgType::SInSeat);
    add<SGameStart>(MsgType::SGameStart);
    add<CQiangdizhu>(MsgType::CQiangdizhu);
    add<QiangdizhuRpy>(MsgType::QiangdizhuRpy);
    add<CardInfo>(MsgType::CardInfo);
    add<CUserPlayCard>(MsgType::CUserPlayCard);
    add<SPlayerActionRpy>(MsgType::SPlayerActionRpy);
    add<SUserPlayCardRpy>(MsgType::SUserPlayCardRpy);
    add<SGameOver>(MsgType::SGameOver);
    add<CSChat>(MsgType::CSChat);
    add<COpenMall>(MsgType::COpenMall);
    add<CMallBuy>(MsgType::CMallBuy);
    add<SMallBuy>(MsgType::SMallBuy);
    add<SMallItems>(MsgType::SMallItems);
    add<SMallHistroy>(MsgType::SMallHistroy);
    add<CSaveUserInfo>(MsgType::CSaveUserInfo);
    add<CLogout>(MsgType::CLogout);
    add<CSLeaveRoom>(MsgType::CSLeaveRoom);
    add<CGetUersInfo>(MsgType::CGetUersInfo);
    add<SGetUersInfo>(MsgType::SGetUersInfo);
    add<CFindPassWord>(MsgType::CFindPassWord);
    add<SFindPassWord>(MsgType::SFindPassWord);
    add<UerInformation>(MsgType::UerInformationAlias);
    add<CGetDayMoney>(MsgType::CGetDayMoney);
    add<SGetDayMoney>(MsgType::SGetDayMoney);
    add<SCallCToLeaveGame>(MsgType::SCallCToLeaveGame);
    add<CQuest>(MsgType::CQuest);
    add<SQuestFinish>(MsgType::SQuestFinish);
    add<CQuestFinish>(MsgType::CQuestFinish);
    add<CNotice>(MsgType::CNotice);
    add<SNotice>(MsgType::SNotice);
    add<CMessageTalk>(MsgType::CMessageTalk);
    add<SMessageTalk>(MsgType::SMessageTalk);
    add<GetDataForSever>(MsgType::GetDataForSever);
    add<GetDataForSQL>(MsgType::GetDataForSQL);
    // Must stay below the line with UerInformationAlias: messages are then recognised under both
    // numbers but sent under this one.
    add<UerInformation>(MsgType::UerInformation);
}
