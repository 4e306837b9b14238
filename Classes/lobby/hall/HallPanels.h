#pragma once

#include "engine/scene/Layer.h"

class SNotice;
class UerInformation;

namespace engine {
class TextInput;
}

// A picture in the middle of the hall that takes the place of the rooms and the dock while it is open.
class HallPanel : public engine::Layer {
public:
    bool covers(engine::Point world) const { return isVisible() && picture->worldBox().contains(world); }

protected:
    HallPanel(std::string_view file, int pictureTag);

    engine::Node* const picture;
};

// The player's record, with a field for a new name.
class PlayerPanel : public HallPanel {
public:
    PlayerPanel(const UerInformation& record, engine::Callback<engine::Object*> onRenameTouched);

    // The typed name, if it is no longer the one that the panel was built with.
    std::optional<std::string> changedName() const;
    // Hides the panel, which then takes no more typed text.
    void close();

    engine::TextInput* const nameField;

private:
    std::string nameAtBuild;
};

// The server's notices, one to a page.
class NoticePanel : public HallPanel {
public:
    NoticePanel();

    // Only the first call counts.
    void buildPages(const SNotice& notice);
};
