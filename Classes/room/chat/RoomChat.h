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

    static RoomChat* create() { return engine::create<RoomChat>(); }
    // Has the panel's large pictures made ready in the frames before its first opening, which would otherwise
    // be slowed by them, and returns them for the caller to keep. The expressions' sheet must have been
    // added.
    static engine::Array<engine::Texture> preparePictures();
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

    Page* page = nullptr;
    std::vector<engine::MenuItem*> tabButtons;
    engine::Menu* tabMenu = nullptr;
    engine::Sprite* background = nullptr;
    msgDelegate* delegate = nullptr;
    engine::Ref<ZQTouchBlocker> touchBlocker;
};
