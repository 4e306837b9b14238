#pragma once

#include "server/MsgType.pb.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

class TiXmlDocument;
class TiXmlElement;

// What the client knows about the signed-in player, and where the server is. Only the refresh flag may be
// used from another thread than the engine's.
class UserData {
public:
    enum eLogType : unsigned { OwnAccount = 1, QQ, SinaWeibo, RenRen, Guest };

    static constexpr int kDefaultServerPort = 10086;

    static UserData* datashared();
    UserData();
    ~UserData();

    // A dotted IPv4 address. The host may change both before the game starts.
    std::string serverAddress;
    int serverPort = kDefaultServerPort;

    // An empty nickname is replaced by the default one.
    void setUserInformation(UerInformation record);
    // The record itself, which callers change in place.
    UerInformation* getInformation() { return &information; }

    void setLoginType(unsigned type) { loginType = type; }
    unsigned getLoginType() const { return loginType; }

    void SetLoged(bool signedIn) { loged = signedIn; }
    bool GetLoged() const { return loged; }

    // The getters give null until something has been set.
    void setNotice(SNotice notices) { notice = std::move(notices); }
    const SNotice* getNotice() const { return notice ? &*notice : nullptr; }
    void setMsgTalk(SMessageTalk phrases) { msgTalk = std::move(phrases); }
    const SMessageTalk* getMsgTalk() const { return msgTalk ? &*msgTalk : nullptr; }

    // Set by the host app when the player's data should be fetched again. Static, so that the host's thread
    // need not touch the instance, which comes and goes with the run.
    static void setRefreshUserDataFlag(bool refresh) { refreshUserDataFlag = refresh; }
    static bool getRefreshUserDataFlag() { return refreshUserDataFlag; }

    // The records of "userdata.xml", filed by login type and key. Own accounts are not kept there, so
    // saving one returns false, as does a failure to write the file. A damaged file is never written over.
    void loadFromFile(unsigned type, const std::string& key);
    bool saveAsFile();

private:
    TiXmlElement* findRecord(unsigned type) const;

    UerInformation information;
    std::string markedKey;
    unsigned loginType = OwnAccount;
    bool loged = false;
    std::unique_ptr<TiXmlDocument> document;
    std::optional<SNotice> notice;
    std::optional<SMessageTalk> msgTalk;
    static inline std::atomic<bool> refreshUserDataFlag = false;
};
