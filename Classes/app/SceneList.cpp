/*
 * Defines the table of scenes that can be made by name. Each entry ties a scene class to its name
 * constant, and the whole list goes to the create overload that takes entries. The application
 * hands the resulting factory to the scene manager at launch.
 */
#include "framework/ZQSceneFactory.h"

#include "lobby/LogoScene.h"
#include "lobby/account/LoginScene.h"
#include "lobby/account/RegisterScene.h"
#include "lobby/account/RetrievePassWordScene.h"
#include "lobby/hall/HallScene.h"
#include "lobby/missions/MissionScene.h"
#include "lobby/pages/AboutScene.h"
#include "lobby/pages/ExerciseScene.h"
#include "lobby/pages/HelpScene.h"
#include "lobby/pages/LoadingScene.h"
#include "lobby/pages/PlayerInfoScene.h"
#include "lobby/pages/SetUpScene.h"
#include "lobby/shop/MarketplaceScene.h"
#include "room/RoomScene.h"

// A new scene needs its header above and an entry here, or this factory has no class to match its
// name.
ZQSceneFactory* ZQSceneFactory::create() {
    return create(std::vector<Entry>{
        entry<LogoScene>(SceneNames::kLogo),
        entry<LoadingScene>(SceneNames::kLoading),
        entry<LoginScene>(SceneNames::kLogin),
        entry<HallScene>(SceneNames::kHall),
        entry<PlayerInfoScene>(SceneNames::kPlayerInfo),
        entry<RoomScene>(SceneNames::kRoom),
        entry<MarketplaceScene>(SceneNames::kMarketplace),
        entry<MissionScene>(SceneNames::kMission),
        entry<RetrievePassWordScene>(SceneNames::kRetrievePassWord),
        entry<RegisterScene>(SceneNames::kRegister),
        entry<SetUpScene>(SceneNames::kSetUp),
        entry<AboutScene>(SceneNames::kAbout),
        entry<ExerciseScene>(SceneNames::kExcise),
        entry<HelpScene>(SceneNames::kHelp),
    });
}
