/*
 * Flies an item to the floor as a sequence of tweens. TossToFloor picks a random hop to the left
 * and leaves the flight to ThrowToFloor, which ends by handing the item to the caller's function
 * or putting it down through its drop handler. A drag that starts on the way ends the flight
 * without either.
 */
#include "characters/views/ItemToss.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "houses/dropping/ViewDropHandler.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"
#include "houses/views/ViewRenderingHandler.h"

namespace mimsy {

using namespace engine;

namespace {
constexpr float kTossSeconds = 0.4f;
constexpr float kRiseShare = 0.4f;
constexpr float kHopHeight = 0.5f;
constexpr float kNearestThrow = -0.7f;
constexpr float kFurthestThrow = -1;
/// A seated character's feet are above the floor.
constexpr float kHighestLanding = -1.4f;
}  // namespace

// Feet at -2 give -2, while the raised feet of a sitter at -1 give -1.4.
float LandingHeight(float feetY) { return std::min(feetY, kHighestLanding); }

void TossToFloor(ItemView& item, float feetY) {
    ThrowToFloor(item, feetY, {Random::Stream().Range(kFurthestThrow, kNearestThrow), kHopHeight, kTossSeconds});
}

void ThrowToFloor(ItemView& item, float feetY, Throw path, std::function<void(ItemView&)> onLanded) {
    Object& object = item.GetObject();
    const Vec2 from = object.Position();
    // A toss of 0.4 s rises for 0.16 s and falls for 0.24 s, while the sideways move and the turn
    // span all of it.
    const float rise = path.seconds * kRiseShare;

    item.RenderingHandler()->SetDraggingLayer();
    tween::Sequence(item)
        .Then(tween::MoveY(item, object, from.y + path.height, rise).Ease(Ease::OutQuad))
        .Then(tween::MoveY(item, object, LandingHeight(feetY), path.seconds - rise).Ease(Ease::OutBounce))
        .At(0, tween::MoveX(item, object, from.x + path.distance, path.seconds))
        .At(0, tween::Rotate(item, object, 0.0f, path.seconds))
        .Target(object)
        .OnUpdate([&item] {
            if (item.InputHandler()->IsDragging()) tween::KillAll(item.GetObject());
        })
        .OnComplete([&item, onLanded = std::move(onLanded)] {
            if (item.InputHandler()->IsDragging()) return;
            if (onLanded) {
                // The item is not put down on this path, so the dragging layer is taken off here.
                item.RenderingHandler()->SetOriginalLayer();
                onLanded(item);
            } else {
                OnCompleteDropAnimation(item);
            }
        });
}

void OnCompleteDropAnimation(ItemView& item) {
    if (const auto handler = item.DropHandler()) handler->PutDownAfresh();
}

}  // namespace mimsy
