#include "framework/widgets/ZQSimpleProgressBar.h"

#include "engine/actions/Actions.h"
#include "framework/ZQLog.h"
#include "framework/ZQNodeHelper.h"

using namespace engine;

namespace {

constexpr float kFull = 100;

} // namespace

ZQSimpleProgressBar* ZQSimpleProgressBar::create(Sprite* background, Sprite* bar, Size size) {
    if (!ZQAssert(background && bar))
        return nullptr;
    return engine::create<ZQSimpleProgressBar>(*background, *bar, size);
}

ZQSimpleProgressBar::ZQSimpleProgressBar(Sprite& background, Sprite& bar, Size size)
    : _fill(makeRef<ProgressTimer>(&bar)) {
    setContentSize(background.contentSize());
    ZQNodeHelper::scaleNodeToSize(addChild(&background), size);
    ZQNodeHelper::scaleNodeToSize(addChild(_fill), size);
}

void ZQSimpleProgressBar::setProgressAnimated(float percentage, float duration) {
    _fill->runAction(actions::progressTo(duration, percentage));
}

void ZQSimpleProgressBar::startAutoProgress(float duration, bool repeat) {
    TimedAction* fillUp = actions::progressTo(duration, kFull);
    _fill->runAction(repeat ? actions::repeatForever(fillUp) : fillUp);
}
