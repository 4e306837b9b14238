#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "room/chat/msgDelegate.h"

class ZQTouchBlocker;

// The modal panel in which the player picks an expression, a quick phrase or a line of the table's chat. It
// reports the choice to its delegate and closes; the back key and a touch beside it close it too.
class RoomChat : public engine::Layer {
public:
    class Page;
    class expressionLayer;
    class expressioncell;
    class commonLayer;
    class commandcell;

    // The expressions' sheet must have been added.
    static RoomChat* create() { return engine::create<RoomChat>(); }
    RoomChat();
    ~RoomChat() override;

    // Not kept alive; may be null.
    void setDelegate(msgDelegate* receiver) { delegate = receiver; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onBackKey() override { removeFromParent(); }

    // The lines of the history tab. They belong to the table.
    const std::vector<std::string>* history = nullptr;

protected:
    void onEnterStage() override;
    void onLeaveStage() override;

private:
    enum Tab : int { ExpressionTab = 1, PhraseTab, HistoryTab };

    void initLayer();
    void chattypeCallback(engine::MenuItem* sender);
    Page* createPage(Tab tab);

    void chooseExpression(const std::string& name, unsigned frames);
    void chooseText(const std::string& text);
    bool picturesArePrepared() const;

    // The background and the expressions' sheet are large, and the panel is seldom open: their pixels are
    // decoded off the engine's thread as it opens, and freed once nothing shows them.
    engine::Array<engine::Texture> largePictures;

    Page* page = nullptr;
    std::vector<engine::MenuItem*> tabButtons;
    engine::Menu* tabMenu = nullptr;
    engine::Sprite* background = nullptr;
    msgDelegate* delegate = nullptr;
    engine::Ref<ZQTouchBlocker> touchBlocker;
};
