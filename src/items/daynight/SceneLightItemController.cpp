/*
 * Flips the global light of the house that its item stands in between the two colours of the
 * light's DayNightLightColors. No flag is kept here: the light's present tint decides which way
 * the next switch goes. The house is looked up anew each time, and the event is raised last, when
 * the tint has already changed.
 */
#include "items/daynight/SceneLightItemController.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "houses/house/BuildingControl.h"
#include "houses/surfaces/DayNightLightColors.h"
#include "houses/views/ItemView.h"
#include "items/daynight/SwitchClick.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(SceneLightItemController);

void SceneLightItemController::Describe(Schema<SceneLightItemController>& schema) {
    schema.Extends<Component>()
        .Field("_switchSFX", &SceneLightItemController::_switchSFX)
        .Operation("SwitchGlobalLighting", &SceneLightItemController::SwitchGlobalLighting);
}

void SceneLightItemController::OnCreate() { _itemView = GetComponent<ItemView>(); }

void SceneLightItemController::SwitchGlobalLighting() {
    const auto house = _itemView ? _itemView->GetBuildingController() : Ref<BuildingControl>();
    if (!house) return Log::Warning("No BuildingController found in SceneLightItemController.");
    const Ref<Light> light = house->GlobalLighting();
    const auto colours = light ? light->GetComponent<DayNightLightColors>() : Ref<DayNightLightColors>();
    if (!colours) return Log::Error("The global light of {} has no DayNightLightColors", house->GetObject().Name());

    // Read before the tint is replaced. A light at its day colour gives goesDark true, so it gets
    // ColorFor(false), clicks at the off pitch and raises true.
    const bool goesDark = colours->IsDayColor(light->Tint());
    light->SetTint(colours->ColorFor(!goesDark));
    PlaySwitchClick(_switchSFX, GetObject().Position(), !goesDark);
    _onSwitchAction.Raise(goesDark);
}

}  // namespace mimsy
