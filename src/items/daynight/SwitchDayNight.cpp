#include "items/daynight/SwitchDayNight.h"

#include "engine/render/Light.h"
#include "houses/house/BuildingControl.h"
#include "houses/surfaces/DayNightLightColors.h"
#include "houses/views/ItemView.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(SwitchDayNight);

void SwitchDayNight::Describe(Schema<SwitchDayNight>& schema) {
    schema.Extends<Component>().Operation("Switch", &SwitchDayNight::Switch);
}

void SwitchDayNight::OnStart() {
    if (const auto view = GetComponent<ItemView>(); view && view->GetBuildingController()) {
        _gardenLight = view->GetBuildingController()->GardenLighting();
    }
    std::erase_if(*_allDayNightSwitches, [](const Ref<SwitchDayNight>& each) { return !each; });
    _allDayNightSwitches->push_back(this);
    // A house entered at night has its garden in the dark from the start, not only after the next switch.
    ColourGardenLight();
    SetActionAnimation();
}

void SwitchDayNight::OnDestroy() { std::erase(*_allDayNightSwitches, Ref<SwitchDayNight>(this)); }

void SwitchDayNight::Switch() {
    *_isDay = !*_isDay;
    ColourGardenLight();
    // A look may end a prop (never this one), so go through a copy.
    for (const Ref<SwitchDayNight>& each : std::vector(*_allDayNightSwitches)) {
        if (each) each->SetActionAnimation();
    }
    _onSwitchAction.Raise(*_isDay);
}

void SwitchDayNight::ColourGardenLight() const {
    if (!_gardenLight) return;
    if (const auto colours = _gardenLight->GetComponent<DayNightLightColors>()) {
        _gardenLight->SetTint(colours->ColorFor(*_isDay));
    }
}

}  // namespace mimsy
