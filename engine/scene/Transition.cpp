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

// Under black, neither scene is drawn: the destination's pictures may not be ready yet.
void FadeTransition::compose(Canvas& canvas, const Canvas* origin, float progress) {
    const Color black = faded(colors::kBlack, 1 - std::abs(2 * progress - 1));
    if (black.a < 255) {
        if (!showsOrigin(progress))
            destination()->render(canvas, canvas.baseTransform());
        else if (origin)
            canvas.draw(*origin);
    }
    canvas.fill(canvas.area(), canvas.baseTransform(), black);
}

void CrossFadeTransition::compose(Canvas& canvas, const Canvas* origin, float progress) {
    if (origin)
        canvas.draw(*origin);

    // The destination fades in as one picture, or its parts would show through each other.
    Canvas picture(canvas.pixelSize(), canvas.density());
    picture.clear(colors::kBlack);
    destination()->render(picture, picture.baseTransform());
    // The last picture stands in for the next, which may take over its texture.
    if (!destinationPicture_ || *destinationPicture_->recording() != picture) {
        Ref<Texture> last = std::exchange(destinationPicture_, makeRef<Texture>(picture));
        destinationPicture_->setStandIn(last);
    }
    canvas.draw(*destinationPicture_, canvas.area(), canvas.area(), canvas.baseTransform(),
                faded(colors::kWhite, progress));
}

} // namespace engine
