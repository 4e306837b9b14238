#pragma once

#include "lobby/shared/LobbyScene.h"
#include "server/ZQServerProxy.h"

class ZQModalDialog;
class ZQTouchBlocker;

// Where the player is between games. Its layers show the dock, the panels and the rooms; the scene itself
// watches the connection, re-reads the player's record and answers the back key.
class HallScene : public LobbyScene, public ZQServerProxyDelegate {
public:
    class BaseLayer;
    class GameAreaLayer;
    class GameGideLayer;

    HallScene();
    ~HallScene() override;

    void onStateEnter(engine::String* from, engine::Object* context) override;
    void onStateLeave(engine::String* to) override;
    void onBackKey() override;

    void changeGameAreaLayer();
    void changeGameModeLayer();
    bool presentingGameMode() const { return gameModePresented; }

    // Reads the player's record from the server, and shows it in a new player panel.
    void SyncData();

    void onConnectionBroken(ZQServerProxy*) override { reportInterruption(); }
    // Tells the player, once at a time, that the server cannot be reached. Any answer reconnects.
    void reportInterruption();
    void onNetworkInterruption(engine::Object* sender, bool cancelled);
    void autoLogin();
    // Another page may have connected without signing in, and on such a connection the server answers
    // nothing. Then this signs in, to a new hall, and returns true.
    bool signInOnUnsignedConnection();

    void onQuitCancelTouched(engine::Object* sender);
    void onQuitConfirmTouched(engine::Object* sender);
    void onQuitDialog(engine::Object* sender, bool cancelled);
    void onDialogEvent(engine::Object* sender, bool cancelled);

    engine::Ref<BaseLayer> baseLayer;
    engine::Ref<GameAreaLayer> gameAreaLayer;

protected:
    void onEnterStage() override;
    void onEnterTransitionEnd() override;
    void onLeaveStage() override;

private:
    void initNodes();
    void presentBaseLayer();
    void presentGameModeLayer() { changeGameAreaLayer(); }

    // Whether the host has said that the player's data changed. Asking clears the flag.
    static bool takeRefreshFlag();
    // Stores the record if it comes, and tells the handler whether it did.
    void fetchRecord(std::function<void(bool stored)> handler);

    void buildQuitPanel();
    void hideQuitPanel();

    engine::Ref<engine::Node> quitPanel;
    engine::Ref<ZQTouchBlocker> quitBlocker;
    engine::Weak<ZQModalDialog> interruptionDialog;
    bool gameModePresented = false;
};
