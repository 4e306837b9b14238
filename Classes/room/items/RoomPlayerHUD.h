#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItem.h"

#include <array>

// One seat's display: name, photo, cards left, landlord mark, gold and a status tag.
class RoomPlayerHUD : public engine::Node {
public:
    // The local player's tags stand to the right of the display, the others' to the left.
    explicit RoomPlayerHUD(bool localLayout);
    void setLayout(bool local) { localLayout = local; }

    void setAlias(std::string_view alias);
    const std::string& getAlias() const { return aliasLabel->text(); }

    // A count above 99 is taken as 0.
    void setRemainCards(unsigned count);
    unsigned getRemainCards() const { return remainCards; }

    void setIsLandlord(bool landlord) { landlordMark->setVisible(landlord); }
    bool getIsLandlord() const { return landlordMark->isVisible(); }

    void setGold(int gold);
    void setGold(std::string_view text);
    // For a table at which no coins are at stake.
    void hideGold();

    // Each new photo comes with a new button, which has no target yet. Men and women share their photos.
    void setShowLandlordPhoto(bool man, bool unused);
    void setShowPeasantPhoto(bool man, bool unused);
    void setShowAIHostPhoto(bool man, bool landlord);
    void setPhoto(engine::Sprite* sprite);
    engine::Sprite* getPhoto() const { return photo; }
    void setPhotoTarget(engine::MenuItem::Handler handler);
    // Null until a photo is shown.
    engine::MenuItem* getPhotoButton() const { return photoButton; }

    // One tag shows at a time.
    void setIsCall(bool yes) { replaceTag(yes ? callTag : noCallTag); }
    bool getIsCall() const { return callTag->isVisible(); }
    void setIsGrab(bool yes) { replaceTag(yes ? grabTag : noGrabTag); }
    bool getIsGrab() const { return grabTag->isVisible(); }
    void setCallPoint(unsigned point);
    unsigned getCallPoint() const { return callPoint; }
    void setShowNotHand(bool) { replaceTag(passTag); }
    void hideAction();

private:
    void initNodes();
    void replacePhoto(engine::Sprite* sprite);
    void replaceTag(engine::Sprite* tag);

    engine::Sprite* namePlate = nullptr;
    engine::Label* aliasLabel = nullptr;
    engine::Sprite* photoHolder = nullptr;
    engine::Ref<engine::Sprite> photo;
    engine::Sprite* cardBack = nullptr;
    engine::Sprite* unitsDigit = nullptr;
    engine::Sprite* tensDigit = nullptr;
    unsigned remainCards = 0;
    engine::Sprite* landlordMark = nullptr;
    engine::Sprite* noCallTag = nullptr;
    engine::Sprite* callTag = nullptr;
    engine::Sprite* noGrabTag = nullptr;
    engine::Sprite* grabTag = nullptr;
    std::array<engine::Sprite*, 3> pointTags{};
    unsigned callPoint = 0;
    engine::Sprite* passTag = nullptr;
    bool localLayout;
    engine::Sprite* currentTag = nullptr;
    engine::MenuItem* photoButton = nullptr;
    engine::Sprite* goldIcon = nullptr;
    engine::Label* goldLabel = nullptr;
};
