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

ZQSceneFactory* ZQSceneFactory::create() {
    return create(std::vector<Entry>{
        entry<LogoScene>(SceneNames::Logo),
        entry<LoadingScene>(SceneNames::Loading),
        entry<LoginScene>(SceneNames::Login),
        entry<HallScene>(SceneNames::Hall),
        entry<PlayerInfoScene>(SceneNames::PlayerInfo),
        entry<RoomScene>(SceneNames::Room),
        entry<MarketplaceScene>(SceneNames::Marketplace),
        entry<MissionScene>(SceneNames::Mission),
        entry<RetrievePassWordScene>(SceneNames::RetrievePassWord),
        entry<RegisterScene>(SceneNames::Register),
        entry<SetUpScene>(SceneNames::SetUp),
        entry<AboutScene>(SceneNames::About),
        entry<ExerciseScene>(SceneNames::Excise),
        entry<HelpScene>(SceneNames::Help),
    });
}
