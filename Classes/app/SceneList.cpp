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
        entry<LogoScene>(SceneName::Logo),
        entry<LoadingScene>(SceneName::Loading),
        entry<LoginScene>(SceneName::Login),
        entry<HallScene>(SceneName::Hall),
        entry<PlayerInfoScene>(SceneName::PlayerInfo),
        entry<RoomScene>(SceneName::Room),
        entry<MarketplaceScene>(SceneName::Marketplace),
        entry<MissionScene>(SceneName::Mission),
        entry<RetrievePassWordScene>(SceneName::RetrievePassWord),
        entry<RegisterScene>(SceneName::Register),
        entry<SetUpScene>(SceneName::SetUp),
        entry<AboutScene>(SceneName::About),
        entry<ExerciseScene>(SceneName::Excise),
        entry<HelpScene>(SceneName::Help),
    });
}
