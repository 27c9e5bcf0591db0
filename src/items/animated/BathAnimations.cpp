/*
 * Turns presses on a bath into curtain and water animations on one skeleton, each on a track that
 * content sets. A tap press switches the water at once and leaves a flag, while a tub press waits
 * a frame and moves the curtain only if it finds no flag. Moving the curtain also swaps which of
 * the two touch colliders is enabled.
 */
#include "items/animated/BathAnimations.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/skeleton/Skeleton.h"
#include "items/animated/ItemSkeleton.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BathAnimations);

void BathAnimations::Describe(Schema<BathAnimations>& schema) {
    schema.Extends<Component>()
        .Required("_waterOnAnimation", &BathAnimations::_waterOnAnimation)
        .Required("_waterOffAnimation", &BathAnimations::_waterOffAnimation)
        .Field("_waterTrack", &BathAnimations::_waterTrack)
        .Required("_curtainOnAnimation", &BathAnimations::_curtainOnAnimation)
        .Required("_curtainOffAnimation", &BathAnimations::_curtainOffAnimation)
        .Field("_curtainTrack", &BathAnimations::_curtainTrack)
        .Required("_curtainOnCollider", &BathAnimations::_curtainOnCollider)
        .Required("_curtainOffCollider", &BathAnimations::_curtainOffCollider)
        .Field("isCurtainClosed", &BathAnimations::_isCurtainClosed)
        .Shown("waterOn", &BathAnimations::_waterOn)
        .Operation("OnPress", &BathAnimations::OnPress)
        .Operation("OnPressSpecificZone", &BathAnimations::OnPressSpecificZone);
}

void BathAnimations::OnValidate() {
    for (const auto& name : {_waterOnAnimation, _waterOffAnimation, _curtainOnAnimation, _curtainOffAnimation}) {
        CheckAnimationOf(*this, name);
    }
}

void BathAnimations::OnCreate() { ChooseCollider(); }

void BathAnimations::OnPress() {
    // A touch on the tap reaches both operations in one frame, in either order.
    After(*this, NextFrame(), [this] {
        // Reading the flag also clears it, so a tap press holds back one curtain move and not the
        // next.
        if (!std::exchange(_specificZoneInput, false)) ToggleCurtain();
    });
}

void BathAnimations::OnPressSpecificZone() {
    // With the curtain drawn this leaves no flag, so the same touch goes on to put the curtain
    // away.
    if (!_isCurtainClosed) return;
    Log::Info(_waterOn ? "Apago el agua" : "Enciendo el agua");
    _waterOn = !_waterOn;
    SkeletonOf(*this).Play(_waterTrack, _waterOn ? _waterOnAnimation : _waterOffAnimation, true);
    _specificZoneInput = true;
}

void BathAnimations::ToggleCurtain() {
    Log::Info(_isCurtainClosed ? "Pongo la cortina" : "Quito la cortina");
    // Must come before the flip: from true, which is put away, it plays `_curtainOnAnimation` and
    // the state then becomes false.
    SkeletonOf(*this).Play(_curtainTrack, _isCurtainClosed ? _curtainOnAnimation : _curtainOffAnimation);
    _isCurtainClosed = !_isCurtainClosed;
    ChooseCollider();
}

void BathAnimations::ChooseCollider() const {
    _curtainOnCollider->SetEnabled(!_isCurtainClosed);
    _curtainOffCollider->SetEnabled(_isCurtainClosed);
}

}  // namespace mimsy
