/*
 * Builds the two pictures that can cover the hall. The player panel is filled once, in its
 * constructor, and notes the name field's text so that changedName can later tell an edit by
 * comparison. The notice panel starts without text and gets its pages from buildPages when the
 * notices are there. Both inherit the centred picture, whose outline covers uses to tell touches
 * inside from those beside it.
 */
#include "lobby/hall/HallPanels.h"

#include "engine/scene/Director.h"
#include "engine/ui/TextInput.h"
#include "framework/ZQLog.h"
#include "framework/widgets/FittedText.h"
#include "framework/widgets/ZQAutoAdjustScrollView.h"
#include "lobby/shared/Buttons.h"
#include "server/MsgType.pb.h"

#include <algorithm>

using namespace engine;

namespace {

// PagesTag also serves buildPages as the sign that the pages exist.
enum Tag { PagesTag = 0, NoticePictureTag = 1011, PlayerPictureTag = 1101, NameFieldTag = 2101 };

// The player panel's positions are for a picture of this size, and follow one of another.
constexpr Size kPlayerLayout{700, 420};
constexpr float kValueColumn = 325;
constexpr float kNameRow = 290;
constexpr float kNameWidth = 215;
constexpr float kValueWidth = 310;
constexpr float kValueFontSize = 30;

// A page is 20 units wider than its text, which keeps the texts of neighbouring pages apart.
constexpr Size kNoticePage{400, 240};
constexpr float kNoticeWidth = 380;
// A text that fits stands on this line; a longer one hangs from the top of its page, so that it reads from
// its beginning and only its end is cut off.
constexpr float kNoticeBaseline = 100;
constexpr float kNoticeFontSize = 20;

} // namespace

HallPanel::HallPanel(std::string_view file, int pictureTag)
    : picture(add<Sprite>({.at = windowSize().center(), .tag = pictureTag}, file)) {}

// Everything needed is copied out of the record here, so a changed record shows only in a new
// panel.
PlayerPanel::PlayerPanel(const UerInformation& record, Callback<Object*> onRenameTouched)
    : HallPanel("hall_uinfo_bg.png", PlayerPictureTag),
      nameField(
          picture->add<TextInput>({.anchor = anchor::kLeft, .tag = NameFieldTag}, "牌友", kValueFontSize)) {
    // Turns a position in the 700 by 420 layout into one on the real picture: on a picture 1400
    // wide, x = 325 becomes 650.
    const auto at = [size = picture->contentSize()](float x, float y) {
        return size.at(x / kPlayerLayout.width, y / kPlayerLayout.height);
    };

    nameField->setPosition(at(kValueColumn, kNameRow));
    nameField->setPlaceholderColor({166, 166, 166});
    nameField->setDimensions({kNameWidth, 0});
    nameField->setHorizontalAlignment(HorizontalAlignment::Left);
    nameField->setText(record.uname());
    // Read back from the field and not from the record, because changedName compares it with what
    // the field itself returns.
    nameAtBuild = nameField->text();

    auto* rename = dimmingButton("modify.png", std::move(onRenameTouched));
    rename->place({.at = at(500, kNameRow), .anchor = anchor::kLeft});
    picture->add<Menu>({.at = {0, 0}}, rename);

    const std::pair<float, std::string> values[]{
        {220, record.bsex()}, {140, std::to_string(record.ibean())}, {90, record.uid()}};
    for (const auto& [row, text] : values)
        setFittedText(
            *picture->add<Label>({.at = at(kValueColumn, row), .anchor = anchor::kLeft}, "", kValueFontSize),
            text, kValueWidth);

    picture->add<Sprite>({.at = at(131, 260), .scale = 0.8f}, "room_photo_peasantmale2.png");
}

std::optional<std::string> PlayerPanel::changedName() const {
    // A field that was emptied counts as changed, so the result can be an empty string; callers
    // must tell that from nullopt, which means no edit.
    if (nameField->text() == nameAtBuild)
        return std::nullopt;
    return nameField->text();
}

void PlayerPanel::close() {
    nameField->detach();
    setVisible(false);
}

NoticePanel::NoticePanel() : HallPanel("hall_notice_bg.png", NoticePictureTag) {
    // The pages are children of the picture and are stretched with it: 240 units of page height
    // take up 288 in the hall.
    picture->setScaleY(1.2f);
}

void NoticePanel::buildPages(const SNotice& notice) {
    // A notice without pages also leaves the scroll view behind, so it too counts as the first
    // call.
    if (picture->childByTag(PagesTag))
        return;

    auto* pages = picture->addChild(ZQAutoAdjustScrollView::create(), {.at = {80, 50}, .tag = PagesTag});
    pages->setViewSize(kNoticePage);
    pages->setDirection(ScrollDirection::Horizontal);
    picture->add<Label>({.at = {420, 20}}, "左右滑动查看公告", kNoticeFontSize);

    // The labels are made from one list and the scroll width from the other, so the two should be
    // equally long; a difference is only logged.
    if (notice.noticedetail_size() != notice.detailwordcount_size())
        ZQLog::warning("the notices hold %d pages but %d word counts", notice.noticedetail_size(),
                       notice.detailwordcount_size());
    for (int page = 0; page < notice.noticedetail_size(); ++page) {
        auto* text = pages->content()->add<Label>({.at = kNoticePage.at(static_cast<float>(page), 0),
                                                   .anchor = anchor::kBottomLeft,
                                                   .tag = page,
                                                   .color = page % 2 == 0 ? colors::kYellow : colors::kWhite},
                                                  notice.noticedetail(page), kNoticeFontSize);
        text->setHorizontalAlignment(HorizontalAlignment::Left);
        // The width is fixed and the height left open, so the text wraps and the label grows with
        // it. This must come before the height is read below.
        text->setDimensions({kNoticeWidth, 0});
        // The label hangs by its bottom edge. A text 100 high stays at 100; one 200 high goes down
        // to 40, its top at the page's 240; one 300 high goes to -60 and loses its last 60 units.
        text->setPosition(text->position().x,
                          std::min(kNoticeBaseline, kNoticePage.height - text->contentSize().height));
    }
    pages->setScrollSize(
        {kNoticePage.width * static_cast<float>(notice.detailwordcount_size()), kNoticePage.height});
}
