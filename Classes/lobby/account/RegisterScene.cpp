/*
 * Builds the sign-up form and judges it while the player types. The constructor lays out four rows
 * from a table; once the transition has ended, a timer keeps calling checkForm(), which reads the
 * fields afresh and gives each row a verdict. showVerdict() turns the verdict into a mark and
 * colours, and no verdict is stored between two checks.
 */
#include "lobby/account/RegisterScene.h"

#include "engine/ui/Menu.h"
#include "framework/ZQLog.h"
#include "framework/ZQSceneManager.h"
#include "framework/ZQStringHelper.h"
#include "lobby/shared/TextFields.h"
#include "lobby/shared/WidePage.h"

using namespace engine;

namespace {

struct RowLook {
    const char* caption;
    const char* placeholder;
    const char* hint;
    float textHeight;
};

// Indexed by RegisterScene::Row, so the entries must keep the order of that enum.
constexpr RowLook kRows[]{
    {"邮箱", "请输入邮箱", "请输入正确的邮箱", 82},
    {"用户名", "请输入用户名", "请输入有效的用户名", 85},
    {"密码", "请输入密码", "6-20个字符，不能为汉字(区分大小写)", 85},
    {"确认密码", "确认密码", "请再一次输入上面输入的密码", 85},
};
constexpr float kFirstFieldY = 860;
constexpr float kRowSpacing = 180;
constexpr float kTermsFontSize = 35;
constexpr Color kLinkColor{0, 131, 255};
constexpr Color kWrongColor{255, 0, 0};

constexpr std::size_t kLeastWidth = 6;
constexpr std::size_t kMostWidth = 10;

// A Chinese character counts 2 and an ASCII one 1.
std::size_t textWidth(const ZQSimpleTextField* field) {
    // In UTF-8 a common Chinese character takes three bytes, and its two extra bytes add 1 here.
    // The text 张三ab has 4 characters in 8 bytes, which gives 4 + (8 - 4) / 2 = 6.
    const std::size_t characters = field->getCharCount();
    return characters + (field->getText().size() - characters) / 2;
}

} // namespace

RegisterScene::RegisterScene()
    : LobbyScene({SceneNames::kRegister, Entrance::CrossFade, 0.5f, Keys::AtOnce}) {
    // Built once, here and not in onStateEnter(), as onStateLeave() keeps the form for as long as
    // the scene lives.
    initNode();
}

void RegisterScene::onEnterTransitionEnd() {
    LobbyScene::onEnterTransitionEnd();
    // The fields are polled, so they need no change callback. Polling starts only now, and no row
    // is judged during the transition.
    schedule("check", 0, [this] { checkForm(); });
}

void RegisterScene::initNode() {
    WidePage* page = addBoardPage(this);
    page->add<Label>({.at = {910, 1000}}, "注册新用户", 80);

    std::tie(emailField, emailHint) = addRow(page, EmailRow);
    std::tie(nameField, nameHint) = addRow(page, NameRow);
    std::tie(passWordField, passWordHint) = addRow(page, PasswordRow);
    std::tie(confirmField, confirmHint) = addRow(page, ConfirmRow);
    passWordField->setSecurity(true);
    confirmField->setSecurity(true);

    addButtons(page);
    ZQLog::error("init");
}

std::pair<ZQSimpleTextField*, Label*> RegisterScene::addRow(Node* page, Row row) {
    const RowLook& look = kRows[row];
    // The rows run downwards: y is 860, 680, 500 and 320.
    const float y = kFirstFieldY - kRowSpacing * static_cast<float>(row);

    page->add<Label>({.at = {610, y + 20}, .anchor = anchor::kBottomRight}, look.caption, 40);
    // Both marks share one spot and start hidden; showVerdict() shows at most one of them.
    errorMarks[row] = page->add<Sprite>({.at = {1400, y + 40}, .visible = false}, "error.png");
    correctMarks[row] = page->add<Sprite>({.at = {1400, y + 40}, .visible = false}, "correct.png");
    auto* field = textField(look.placeholder, 40, "textfield_register_bg.png", {0, 0, 700, look.textHeight});
    return {page->addChild(field, {.at = {650, y}, .anchor = anchor::kBottomLeft}),
            page->add<Label>({.at = {670, y - 60}, .anchor = anchor::kBottomLeft, .color = kHintColor},
                             look.hint, 30)};
}

void RegisterScene::addButtons(Node* page) {
    page->add<Label>({.at = {1250, 160}, .anchor = anchor::kBottomLeft}, "我已经阅读并同意", kTermsFontSize);

    auto* menu = page->add<Menu>({.at = {0, 0}});
    menu->add<ImageMenuItem>({.at = {660, 120}, .anchor = anchor::kBottomLeft}, "register_button_1.png",
                             "register_button_2.png", [this] { onRegisterButtonTouch(); });
    auto* checkBox =
        menu->add<ImageMenuItem>({.at = {1200, 180}}, "affirm_button_bg.png", "affirm_button_bg.png",
                                 [this] { onClauseAffirmButtonTouch(); });
    menu->add<LabelMenuItem>({.at = {1550, 160}, .anchor = anchor::kBottomLeft, .color = kLinkColor},
                             create<Label>("《服务条款》", kTermsFontSize), [this] { onTermsButtonTouch(); });

    // The menu sits at the page's origin, so the box's position in the menu also serves for the
    // tick on the page. The box has the same picture pressed or not; the visibility of this sprite
    // is the only record of the player's consent.
    termsMark = page->add<Sprite>({.at = checkBox->position(), .visible = false}, "correct.png");
}

bool RegisterScene::TextJudgeTrue(const ZQSimpleTextField* field) {
    // Both bounds count as right: six to ten ASCII characters pass, or three to five Chinese ones.
    const std::size_t width = textWidth(field);
    return width >= kLeastWidth && width <= kMostWidth;
}

bool RegisterScene::TextJudgeFalse(const ZQSimpleTextField* field) {
    return !field->getText().empty() && !TextJudgeTrue(field);
}

RegisterScene::Verdict RegisterScene::judgeLength(const ZQSimpleTextField* field) {
    // An empty text fails both tests and ends up as Empty, which shows no mark and the ordinary
    // hint colour.
    if (TextJudgeFalse(field))
        return Verdict::Wrong;
    return TextJudgeTrue(field) ? Verdict::Right : Verdict::Empty;
}

void RegisterScene::checkForm() {
    const std::string& email = emailField->getText();
    const Verdict address =
        ZQStringHelper::confirmEmailFormat(email.c_str()) ? Verdict::Right : Verdict::Wrong;
    // Two empty fields match, and judgeLength() makes that Empty. With the password abcdef, the
    // confirmation abc is Wrong for the mismatch; abc in both fields is Wrong for its width of 3.
    const bool confirmed = confirmField->getText() == passWordField->getText();

    showVerdict(EmailRow, email.empty() ? Verdict::Empty : address, emailHint, emailField);
    showVerdict(NameRow, judgeLength(nameField), nameHint, nameField);
    // The two password rows pass no field to tint, so their text keeps its colour whatever the
    // verdict.
    showVerdict(PasswordRow, judgeLength(passWordField), passWordHint);
    showVerdict(ConfirmRow, confirmed ? judgeLength(confirmField) : Verdict::Wrong, confirmHint);
}

void RegisterScene::showVerdict(Row row, Verdict verdict, Label* hint, ZQSimpleTextField* tintedField) {
    const bool wrong = verdict == Verdict::Wrong;
    correctMarks[row]->setVisible(verdict == Verdict::Right);
    errorMarks[row]->setVisible(wrong);
    hint->setColor(wrong ? kWrongColor : kHintColor);
    if (tintedField)
        tintedField->setTextColor(wrong ? kWrongColor : colors::kBlack);
}

void RegisterScene::onRegisterTrueTouch(Object*, bool) {
    // LoginScene::onStateResume() looks for this exact string before it refills its form, so the
    // two must change together.
    ZQSceneManager::shared()->popSceneWithContext(create<String>("Register"));
}
