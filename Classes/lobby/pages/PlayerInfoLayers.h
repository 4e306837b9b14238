#pragma once

#include "engine/ui/Menu.h"
#include "lobby/pages/PlayerInfoScene.h"

class ZQSimpleTextField;

// The page's title strip. The music plays while it is on the stage.
class PlayerInfoScene::BaseLayer : public engine::Layer {
public:
    static BaseLayer* create(PlayerInfoScene* owner) { return engine::create<BaseLayer>(owner); }
    explicit BaseLayer(PlayerInfoScene* owner);

    PlayerInfoScene* const ownerScene;

protected:
    void onEnterStage() override;
    void onLeaveStage() override;
};

// The photo's frame and the form. Positions are measured from the page's top-left corner.
class PlayerInfoScene::InfoLayer : public engine::Layer {
public:
    static InfoLayer* create(PlayerInfoScene* owner) { return engine::create<InfoLayer>(owner); }
    explicit InfoLayer(PlayerInfoScene* owner);

    // The sex and the photo of the signed-in player's record.
    void showOwnSex();
    void onMaleRadioTouched() { choose(true); }
    void onFemaleRadioTouched() { choose(false); }
    void changePlayerSex(bool male, std::string& photoFile);
    // Sends the name and the sex, keeps them in the player's record, and closes the page without waiting for
    // an answer.
    void onCompleteTouched();
    // Sets levelText to the title of the score.
    void levelName(unsigned score);

    bool isMale = true;
    std::string levelText;

private:
    // Returns the mark that shows while the radio is chosen.
    engine::Node* addRadio(engine::Menu* menu, float x, std::string_view caption,
                           engine::MenuItem::Handler handler);
    void addNameField();
    void choose(bool male);

    PlayerInfoScene* const ownerScene;
    engine::Node* maleRadio = nullptr;
    engine::Node* femaleRadio = nullptr;
    ZQSimpleTextField* nameField = nullptr;
};
