/*
 * Holds the signed-in player's data and keeps copies of it in an XML file. The constructor reads
 * the file once into a document that stays in memory; loadFromFile copies a record out of it, and
 * saveAsFile changes that document and writes it back whole. Records lie in one group per login
 * type and are told apart by their "marked" key. Loading takes the type as an argument but saving
 * uses loginType, so setLoginType must agree before a save.
 */
#include "common/UserData.h"

#include "common/BuildSettings.h"
#include "common/XmlLoader.h"
#include "engine/app/MessageBox.h"
#include "engine/platform/Files.h"
#include "framework/ZQSharedInstance.h"

namespace {

constexpr const char* kFileName = "userdata.xml";
constexpr const char* kRootElement = "UserInfo";
constexpr const char* kRecordElement = "value";

constexpr const char* kDefaultNickname = "牌友";
constexpr const char* kUndisclosedSex = "密";
constexpr const char* kPlaceholderUid = "888888";

// Weibo and RenRen are filed under each other's names, and stored files rely on that.
const char* groupName(unsigned loginType) {
    switch (loginType) {
    case UserData::QQ: return "QQLogIn";
    case UserData::SinaWeibo: return "RenRenLogIn";
    case UserData::RenRen: return "WeiBoLogIn";
    case UserData::Guest: return "GuestLogin";
    // Own accounts and unknown types have no group, which makes findRecord find nothing and
    // saveAsFile return false.
    default: return nullptr;
    }
}

// Attribute returns null for a missing attribute, and a std::string must not be built from null.
const char* textAttribute(const TiXmlElement& element, const char* name) {
    const char* text = element.Attribute(name);
    return text ? text : "";
}

// The file has content that could not be read, which writing the document would destroy.
bool isDamaged(const TiXmlDocument& document) {
    // A file that is absent or empty has nothing to lose, so those two errors still allow a save
    // that creates it.
    return document.Error() && document.ErrorId() != TiXmlBase::TIXML_ERROR_OPENING_FILE &&
           document.ErrorId() != TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY;
}

// InsertEndChild stores a copy of the temporary element and returns that copy, so the reference
// stays valid.
TiXmlNode& childMadeIfMissing(TiXmlNode& parent, const char* name) {
    TiXmlNode* child = parent.FirstChildElement(name);
    return *(child ? child : parent.InsertEndChild(TiXmlElement(name)));
}

} // namespace

UserData* UserData::datashared() {
    return ZQSharedInstance<UserData>::get();
}

UserData::UserData()
    : serverAddress(BuildSettings::kServerAddress), document(std::make_unique<TiXmlDocument>()) {
    const std::string path = engine::files::fullPath(kFileName);
    if (!loadXmlDocument(*document, path.c_str(), TIXML_ENCODING_UTF8)) {
        // Clear drops the nodes read so far but keeps the error, which isDamaged needs later to
        // refuse a save.
        document->Clear();
        engine::showMessageBox("Load script file failed, file name : " + path, "ScriptLoad");
    }
}

UserData::~UserData() {
    // The flag is static and outlives the instance, so a request left over from this run would
    // otherwise reach the next one.
    refreshUserDataFlag = false;
}

void UserData::setUserInformation(UerInformation record) {
    if (record.uname().empty())
        record.set_uname(kDefaultNickname);
    information = std::move(record);
}

void UserData::loadFromFile(unsigned type, const std::string& key) {
    // Set before the search because findRecord compares against it. It stays set when nothing is
    // found, so a later save files a new record under this key.
    markedKey = key;
    information.set_bsex(kUndisclosedSex);
    const TiXmlElement* record = findRecord(type);
    if (!record) {
        information.set_uid(kPlaceholderUid);
        return;
    }
    // QueryValueAttribute leaves the variable alone when the attribute is missing, so this 0 is
    // then the result.
    unsigned coins = 0;
    record->QueryValueAttribute("iBean", &coins);
    information.set_uname(textAttribute(*record, "uname"));
    information.set_uid(textAttribute(*record, "uid"));
    information.set_ibean(coins);
}

bool UserData::saveAsFile() {
    const char* group = groupName(loginType);
    if (!group || isDamaged(*document))
        return false;
    TiXmlElement* record = findRecord(loginType);
    if (!record) {
        TiXmlNode& records = childMadeIfMissing(childMadeIfMissing(*document, kRootElement), group);
        record = records.InsertEndChild(TiXmlElement(kRecordElement))->ToElement();
    }
    record->SetAttribute("marked", markedKey);
    record->SetAttribute("uname", information.uname());
    record->SetAttribute("uid", information.uid());
    record->SetAttribute("bsex", information.bset() ? 1 : 0);
    // Written as text because the numeric SetAttribute takes an int, which cannot hold the upper
    // half of the unsigned range that loadFromFile reads.
    record->SetAttribute("iBean", std::to_string(information.ibean()));
    return document->SaveFile();
}

// The record of that login type that bears markedKey.
TiXmlElement* UserData::findRecord(unsigned type) const {
    const char* group = groupName(type);
    if (!group)
        return nullptr;
    // The handle passes null along, so a missing root or group simply gives a loop with no rounds.
    const TiXmlHandle records =
        TiXmlHandle(document.get()).FirstChildElement(kRootElement).FirstChildElement(group);
    for (auto* record = records.FirstChildElement(kRecordElement).ToElement(); record;
         record = record->NextSiblingElement()) {
        if (const char* key = record->Attribute("marked"); key && key == markedKey)
            return record;
    }
    return nullptr;
}
