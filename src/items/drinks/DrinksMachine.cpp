/*
 * Pours a drink in one of two ways. GenerateDrink starts a routine that opens the spout, waits,
 * and has the GlassFullGenerator make a filled glass; ServeDrink opens the spout and fills the
 * glass it is given. Both need _isEnabled, but _serving guards the first alone.
 */
#include "items/drinks/DrinksMachine.h"

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "items/common/FindOwn.h"
#include "items/drinks/GlassFilling.h"
#include "items/generators/GlassFullGenerator.h"

namespace mimsy {

using namespace engine;

namespace {

/// From the spout's opening to the glass, and from the glass to the next tap that counts.
constexpr float kPourSeconds = 0.5f;
constexpr float kSettleSeconds = 0.2f;

}  // namespace

ENGINE_REGISTER(DrinksMachine);

void DrinksMachine::Describe(Schema<DrinksMachine>& schema) {
    schema.Extends<Component>()
        .Field("_serveDrinkAnimation", &DrinksMachine::_serveDrinkAnimation)
        .Field("_stopDrinkAnimation", &DrinksMachine::_stopDrinkAnimation)
        .Field("_drinkColor", &DrinksMachine::_drinkColor)
        .Field("_isEnabled", &DrinksMachine::_isEnabled)
        .Shown("_serving", &DrinksMachine::_serving)
        .Operation("GenerateDrink", &DrinksMachine::GenerateDrink)
        .Operation("ServeDrink", &DrinksMachine::ServeDrink)
        .Operation("StopServingDrink", &DrinksMachine::StopServingDrink)
        .Operation("SetEnabled", &DrinksMachine::SetEnabled);
}

void DrinksMachine::OnCreate() {
    _skeleton = FindOwn<Skeleton>(GetObject());
    _glassFullGenerator = GetComponent<GlassFullGenerator>();
}

void DrinksMachine::GenerateDrink() {
    if (!_isEnabled || _serving) return;
    if (!_glassFullGenerator) return Log::Error("Please add a GlassFullGenerator on this object");
    // Raised before the routine starts, so that a second tap is refused from this moment on.
    _serving = true;
    StartRoutine(GenerateDrinkAnimation());
}

Routine DrinksMachine::GenerateDrinkAnimation() {
    _skeleton->Play(kSpoutTrack, _serveDrinkAnimation);
    co_await Seconds(kPourSeconds);
    _glassFullGenerator->GenerateAndFill(_drinkColor);
    // The flag stays up a little after the glass appears: 0.5 seconds of pouring and 0.2 of
    // settling make about 0.7 seconds between taps that count.
    co_await Seconds(kSettleSeconds);
    _serving = false;
}

void DrinksMachine::ServeDrink(Ref<Object> brodcasterObject) {
    if (!_isEnabled) return;
    _skeleton->Play(kSpoutTrack, _serveDrinkAnimation);
    // The spout has opened by now whatever was given: a null object, or one that is no glass, is
    // simply not filled.
    FillGlassOn(brodcasterObject, _drinkColor);
}

void DrinksMachine::StopServingDrink() { _skeleton->Play(kSpoutTrack, _stopDrinkAnimation); }

}  // namespace mimsy
