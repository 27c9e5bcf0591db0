/*
 * Runs and stops a basin's tap, with the animation, the sound and the `_waterOn` flag kept in
 * step. Both explicit operations and the press on the zone go through SetWater, which is the place
 * to change if the tap is to do more.
 */
#include "items/bathroom/SinkAndCabinet.h"

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "items/animated/ItemSkeleton.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(SinkAndCabinet);

void SinkAndCabinet::Describe(Schema<SinkAndCabinet>& schema) {
    schema.Extends<Component>()
        .Required("_sinkOnAnimation", &SinkAndCabinet::_sinkOnAnimation)
        .Field("sinkTrack", &SinkAndCabinet::_sinkTrack)
        .Required("_sinkOffAnimation", &SinkAndCabinet::_sinkOffAnimation)
        .Shown("waterOn", &SinkAndCabinet::_waterOn)
        .Field("_waterSound", &SinkAndCabinet::_waterSound)
        .Operation("WaterOn", &SinkAndCabinet::WaterOn)
        .Operation("WaterOff", &SinkAndCabinet::WaterOff)
        .Operation("OnPressedZone", &SinkAndCabinet::OnPressedZone);
}

void SinkAndCabinet::OnValidate() {
    CheckAnimationOf(*this, _sinkOnAnimation);
    CheckAnimationOf(*this, _sinkOffAnimation);
}

// SetWater uses this reference without a check, so it must be set before the first operation
// arrives.
void SinkAndCabinet::OnCreate() { _skeletonAnimation = &SkeletonOf(*this); }

void SinkAndCabinet::OnDisable() { _water.Stop(); }

void SinkAndCabinet::WaterOn() { SetWater(true); }

void SinkAndCabinet::WaterOff() { SetWater(false); }

void SinkAndCabinet::OnPressedZone() {
    Log::Info(_waterOn ? "Apago el agua" : "Enciendo el agua");
    // The log above speaks of the change about to be made, so it has to read the flag before this
    // call.
    SetWater(!_waterOn);
}

// Sets a state and doesn't toggle: a second WaterOn leaves the flag true and plays the on
// animation again.
void SinkAndCabinet::SetWater(bool on) {
    _waterOn = on;
    _skeletonAnimation->Play(_sinkTrack, on ? _sinkOnAnimation : _sinkOffAnimation, /*loop=*/true);
    if (on) {
        _water.StartAt(_waterSound, Vec2(GetObject().Position()));
    } else {
        _water.Stop();
    }
}

}  // namespace mimsy
