/*
 * Lets a released item rise to a height that the subclass picks in RestingHeight, keeping the x
 * and z of the last search. Each search succeeds and stores its target in the handler's
 * LastValidatedPlacement, and Drop then flies there.
 */
#include "houses/dropping/RisingDropStrategies.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tweens.h"
#include "houses/dropping/ItemDropHandler.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr float kRiseSpeed = 3;
constexpr float kBalloonRise = 1;
constexpr float kLowestBalloon = 0.4f;
constexpr float kHighestBalloon = 2;

}  // namespace

RisingDropStrategy::RisingDropStrategy(ItemDropHandler& handler) : DefaultDropStrategy(handler), _item(handler) {}

void RisingDropStrategy::OnBeginDrag() {
    DefaultDropStrategy::OnBeginDrag();
    tween::KillAll(Body());
    _item.LeaveStorage();
}

bool RisingDropStrategy::FindPossiblePlacements(Hits /*hits*/) {
    const Vec3 position = Body().Position();
    _item.SetLastValidatedPlacement(Vec3(position.x, RestingHeight(position.y), position.z));
    return true;
}

void RisingDropStrategy::Drop() {
    _item.CanPlace();
    Body().GetComponent<SortingGroup>()->SetLayer(SortingLayer::Dragging);
    // Covers a drop that no search came before, so that the two calls below have a placement to
    // use.
    if (!_item.LastValidatedPlacement()) FindPossiblePlacements({});
    EnterRoomOfPlacement();
    // The move is speed based, so kRiseSpeed is units per second and not a duration: a rise of 1.5
    // takes about half a second.
    Fly(MoveToPlacement(kRiseSpeed).SpeedBased().Ease(Ease::OutBack));
}

float FloatingPropDropStrategy::RestingHeight(float releaseHeight) const {
    // Let go at 0.5 it rests at 1.5, and at 1.6 it is held to 2. Below -0.6 the sum falls short of
    // 0.4, and a random height is drawn instead.
    const float height = std::min(releaseHeight + kBalloonRise, kHighestBalloon);
    return height < kLowestBalloon ? Random::Range(kLowestBalloon, kHighestBalloon) : height;
}

void CeilLampPropDropStrategy::Drop() {
    RisingDropStrategy::Drop();
    Log::Info("Last Validated Placement: {}", *Handler().LastValidatedPlacement());
}

float CeilLampPropDropStrategy::RestingHeight(float /*releaseHeight*/) const { return Camera::Main()->HalfHeight(); }

}  // namespace mimsy
