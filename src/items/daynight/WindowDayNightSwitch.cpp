/*
 * Loops the day or the night view on one skeleton track. It keeps no state of its own: the base
 * calls SetActionAnimation at the start and after every switch, and each call reads the shared
 * flag afresh.
 */
#include "items/daynight/WindowDayNightSwitch.h"

#include "engine/skeleton/Skeleton.h"

namespace mimsy {

using namespace engine;

namespace {

/// Below whatever else the window's skeleton plays.
constexpr int kViewTrack = 1;

}  // namespace

ENGINE_REGISTER(WindowDayNightSwitch);

void WindowDayNightSwitch::Describe(Schema<WindowDayNightSwitch>& schema) {
    schema.Extends<SwitchDayNight>()
        .Required("_skeletonAnimation", &WindowDayNightSwitch::_skeletonAnimation)
        .Field("_dayAnimation", &WindowDayNightSwitch::_dayAnimation)
        .Field("_nightAnimation", &WindowDayNightSwitch::_nightAnimation);
}

void WindowDayNightSwitch::SetActionAnimation() {
    _skeletonAnimation->Play(kViewTrack, IsDay() ? _dayAnimation : _nightAnimation, true);
}

}  // namespace mimsy
