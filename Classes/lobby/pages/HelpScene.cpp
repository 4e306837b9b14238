/*
 * Lays out the help page from a constant table, a heading and a wrapped answer for each topic, and
 * ends with a contact line taken from the build settings. All nodes are added to the scene itself
 * on entry, and the back key pops the scene.
 */
#include "lobby/pages/HelpScene.h"

#include "common/BuildSettings.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "framework/ZQSceneManager.h"

using namespace engine;

namespace {

// The heading stands on the top edge of its answer.
struct Topic {
    const char* heading;
    const char* answer;
    // Heights count upwards, so the topics run down the page as 376, 272 and 166. A longer answer
    // needs a larger step to the next topic's value.
    float answerTop;
};

constexpr Topic kTopics[]{
    {"禾岚斗地主是做什么用的？",
     "  禾岚斗地主，是一款免费斗地主游戏，您可以在各游戏区以及“赚金币”区免费赚取金币，"
     "获得的金币可以直接进行话费，Q币等奖品的兑换。",
     376},
    {"充值多久到账？",
     "  打开禾岚斗地主，进入“商城”直接购买金币，一般在5-10分钟内到账。您可以在“个人信息”中查看金币数。"
     "如有任何疑问请通过客服QQ来联系我们，我们会及时的处理您的反馈。",
     272},
    {"如何兑换？",
     "  点击“兑话费”进入奖品兑换频道，根据您的需要和您当前的金币数量，选择您要兑换的话费或者是Q币等奖品。",
     166},
};

constexpr float kHeadingFontSize = 25;
constexpr float kAnswerWidth = 650;

} // namespace

HelpScene::HelpScene() : LobbyScene({SceneNames::kHelp, Entrance::CrossFade, 0.1f, Keys::AfterTransition}) {}

void HelpScene::onStateEnter(String* from, Object* context) {
    initNode();
    LobbyScene::onStateEnter(from, context);
}

void HelpScene::initNode() {
    const auto addHeading = [this](const char* text, Point corner) {
        add<Label>({.at = corner, .anchor = anchor::kBottomLeft, .color = colors::kYellow}, text,
                   kHeadingFontSize);
    };

    add<Sprite>({.anchor = anchor::kBottomLeft}, "help_bg.jpg");
    for (const Topic& topic : kTopics) {
        addHeading(topic.heading, {75, topic.answerTop});
        auto* answer =
            add<Label>({.at = {82, topic.answerTop}, .anchor = anchor::kTopLeft}, topic.answer, 20);
        // The width is what wraps the text. The height is passed as 0, since the answers differ in
        // length and the table holds no height for them.
        answer->setDimensions({kAnswerWidth, 0});
        answer->setHorizontalAlignment(HorizontalAlignment::Left);
    }
    addHeading("联系我们", {78, 82});
    add<Label>(
        {.at = {120, 82}, .anchor = anchor::kTopLeft},
        format("客服QQ：%s   邮箱：%s   ", BuildSettings::kSupportNumber, BuildSettings::kSupportAddress),
        22);
}

void HelpScene::onBackKey() {
    // The scene passes itself as the context of the return, where the loading page and the
    // player's form pass null.
    ZQSceneManager::shared()->popSceneWithContext(this);
}
