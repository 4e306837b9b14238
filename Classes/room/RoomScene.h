#pragma once

#include "cards/CardJudge.h"
#include "engine/scene/Layer.h"
#include "framework/ZQSceneProtocol.h"
#include "room/rules/Seats.h"

#include <vector>

class RoomCardAnimation;
class RoomLogic;
class RoomPlayerHUD;
class ThreeRoomLogic;

// The card table. It builds and orders the layers and holds one room logic, which drives them; it knows no
// rules itself. The layers and the logic reach each other through its public fields.
class RoomScene : public ZQSceneProtocol, public engine::KeyDelegate {
public:
    enum Mode : int { SinglePlayer, Online };

    // What a scene hands over when it opens the table.
    class Context : public engine::Object {
    public:
        explicit Context(int mode = SinglePlayer, int baseCoins = 0, float commission = 0, int roomIndex = 0)
            : mode(mode), baseCoins(baseCoins), commission(commission), roomIndex(roomIndex) {}

        int mode;
        int baseCoins;
        float commission;
        int roomIndex;
    };

    // The groups of action buttons at the online table.
    enum class BaseLayerButtonIdx { Ready, Call, Play, None, Grab };

    class BaseLayer;
    class CardLayer;
    class FoursomeCardLayer;
    class SettlementLayer;
    class RunAwaySetLayer;
    class UserInfomationInGameLayer;
    class msgLayer;
    class SetupLayer;

    RoomScene();
    ~RoomScene() override;

    engine::Scene* transition(bool forward) override;
    void onDidEnterBackground() override;
    engine::String* name() override;
    void onBackKey() override;
    void onStateEnter(engine::String* from, engine::Object* entryContext) override;
    void onStateResume(engine::String* from, engine::Object* resumeContext) override;
    void onStateSuspend(engine::String* to) override;
    void onStateLeave(engine::String* to) override;
    void onEnterTransitionEnd() override;

    // The seats

    // The single-player table's displays, which its logic makes.
    engine::Array<RoomPlayerHUD>& GetPlayVec();
    // A seat's display at either table.
    RoomPlayerHUD* seatDisplay(int seat) const;
    void showUserInfoInGame();

    // The cards on the table. Until the played-cards layers exist, whatever is meant for them is dropped.

    void ShowThreeCard(const CardList& cards);
    void addHandForLayer(engine::Node* node, int seat);
    void removeHandForLayer(int seat);
    void removeAllHandForLayer();
    void playCardAnimation(CCardJudge::CardType type);

    // The result. Set the panel's values first.

    void addSettlemenLayer();
    void addRunAwaySetLayer();
    // Clears the hand and has the logic go on to the next game.
    void prepareNextGame();

    // Leaving. Only the first of these calls counts.

    void ErrroLeaveGame();
    void playerCanNotJoinThisRoom();
    void onNetworkInterruption();
    void playerBeKicked(engine::Object* sender, bool cancelled);

    // Fetches the player's record from the server.
    void updateMyData();

    engine::Array<engine::Node> playedCardViews;
    float commission = 0;
    engine::Ref<engine::LayerMultiplex> cardLayerMultiplex;
    engine::Ref<engine::LayerMultiplex> userInfoMultiplex;
    bool userInfoShown = false;
    engine::Ref<RoomLogic> roomLogic;
    bool handLayersReady = false;
    engine::Ref<BaseLayer> baseLayer;
    engine::Ref<CardLayer> cardLayer;
    engine::Ref<RoomCardAnimation> cardAnimation;
    engine::Ref<FoursomeCardLayer> foursomeCardLayer;
    engine::Ref<SettlementLayer> settlementLayer;
    engine::Ref<RunAwaySetLayer> runAwaySetLayer;
    engine::Ref<UserInfomationInGameLayer> userInfoLayer;
    engine::Ref<ThreeRoomLogic> threeRoomLogic;
    engine::Ref<msgLayer> messageLayer;
    PerSeat<engine::Ref<engine::Layer>> handForLayers;
    Context context;
    Mode logicKind = SinglePlayer;
    // Entered without a context of its own: the table has nothing to show, and goes back once it is in.
    bool leavesOnArrival = false;

private:
    void initNodes();
    void releaseNodes();
    void initPlayerHandLayer();
    void createSinglePlayerLogic();
    void createOnlineLogic();
    void uncoverResult();
};
