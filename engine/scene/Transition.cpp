#include "engine/scene/Transition.h"

#include "engine/graphics/Canvas.h"

#include <cmath>

namespace engine {
namespace {

Color faded(Color color, float opacity) {
    color.a = static_cast<std::uint8_t>(std::lround(opacity * 255));
    return color;
}

} // namespace

void FadeTransition::compose(Canvas& canvas, Scene* origin, float progress) {
    if (Scene* shown = showsOrigin(progress) ? origin : destination())
        shown->render(canvas, canvas.baseTransform());
    canvas.fill(canvas.area(), canvas.baseTransform(), faded(colors::kBlack, 1 - std::abs(2 * progress - 1)));
}

void CrossFadeTransition::compose(Canvas& canvas, Scene* origin, float progress) {
    if (origin)
        origin->render(canvas, canvas.baseTransform());

    // The destination fades in as one picture, or its parts would show through each other.
    Canvas picture(canvas.pixelSize(), canvas.density());
    picture.clear(colors::kBlack);
    destination()->render(picture, picture.baseTransform());
    if (!destinationPicture_ || *destinationPicture_->recording() != picture)
        destinationPicture_ = makeRef<Texture>(picture);
    canvas.draw(*destinationPicture_, canvas.area(), canvas.area(), canvas.baseTransform(),
                faded(colors::kWhite, progress));
}

} // namespace engine
