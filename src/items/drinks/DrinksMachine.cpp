#include "items/drinks/DrinksMachine.h"

#include "engine/skeleton/Skeleton.h"
#include "items/common/FindOwn.h"
#include "items/drinks/GlassFilling.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(DrinksMachine);

void DrinksMachine::Describe(Schema<DrinksMachine>& schema) {
    schema.Extends<Component>()
        .Field("_serveDrinkAnimation", &DrinksMachine::_serveDrinkAnimation)
        .Field("_stopDrinkAnimation", &DrinksMachine::_stopDrinkAnimation)
        .Field("_drinkColor", &DrinksMachine::_drinkColor)
        .Field("_isEnabled", &DrinksMachine::_isEnabled)
        .Operation("ServeDrink", &DrinksMachine::ServeDrink)
        .Operation("StopServingDrink", &DrinksMachine::StopServingDrink)
        .Operation("SetEnabled", &DrinksMachine::SetEnabled);
}

void DrinksMachine::OnCreate() { _skeleton = FindOwn<Skeleton>(GetObject()); }

void DrinksMachine::ServeDrink(Ref<Object> brodcasterObject) {
    if (!_isEnabled) return;
    _skeleton->Play(kSpoutTrack, _serveDrinkAnimation);
    FillGlassOn(brodcasterObject, _drinkColor);
}

void DrinksMachine::StopServingDrink() { _skeleton->Play(kSpoutTrack, _stopDrinkAnimation); }

}  // namespace mimsy
