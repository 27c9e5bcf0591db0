/*
 * Plays a building's idle loop, its shrinking under a press and its answer to a tap. The tap's
 * sound comes with the click animation, which takes the place of the idle loop on the body track.
 * The door has a track of its own, so it can open while the body moves.
 */
#include "app/town/TownBuildingView.h"

#include "app/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/skeleton/Puppet.h"
#include "engine/tween/Tweens.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr int kBodyTrack = 0;
constexpr int kDoorTrack = 1;
constexpr float kPressedScale = 0.95f;
constexpr float kPressSeconds = 0.1f;

}  // namespace

ENGINE_REGISTER(TownBuildingView);

void TownBuildingView::Describe(Schema<TownBuildingView>& schema) {
    schema.Field("_tapSound", &TownBuildingView::_tapSound)
        .Required("skeletonAnimation", &TownBuildingView::_skeletonAnimation)
        .Required("idleAnimation", &TownBuildingView::_idleAnimation)
        .Required("openAnimation", &TownBuildingView::_openAnimation)
        .Required("clickAnimation", &TownBuildingView::_clickAnimation);
    schema.Operation("OnPressDown", &TownBuildingView::OnPressDown);
}

void TownBuildingView::Initialize(BuildingID) { _skeletonAnimation->Play(kBodyTrack, _idleAnimation, true); }

void TownBuildingView::OnPressDown() {
    // The target is taken from the current scale, so presses multiply: from 1, two finished ones
    // give 0.95 and then 0.9025.
    tween::Scale(*this, GetObject(), GetObject().LocalScale() * kPressedScale, kPressSeconds);
}

void TownBuildingView::OnPressUp() {
    AudioManager::Get()->PlaySound(_tapSound);
    _skeletonAnimation->Play(kBodyTrack, _clickAnimation);
    _skeletonAnimation->Queue(kDoorTrack, _openAnimation);
}

}  // namespace mimsy
