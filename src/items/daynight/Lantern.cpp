/*
 * Joins two inputs, an item let go over the lantern and a tap, through one flag for the batteries.
 * Fitting them lights the lamp and saves; later taps flip the light object, whose own active state
 * is the only record of being lit.
 */
#include "items/daynight/Lantern.h"

#include "app/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/views/ItemView.h"
#include "items/daynight/SwitchClick.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(Lantern);

void Lantern::Describe(Schema<Lantern>& schema) {
    schema.Extends<ItemBehaviour>()
        .Required("_light2D", &Lantern::_light2D)
        .Field("_switchSFX", &Lantern::_switchSFX)
        .Field("_putBatteriesSFX", &Lantern::_putBatteriesSFX)
        .Shown("_batteries", &Lantern::_batteries)
        .Operation("PutOnBatteries", &Lantern::PutOnBatteries)
        .Operation("TurnLights", &Lantern::TurnLights);
}

void Lantern::PutOnBatteries(Ref<Object> batteriesGO) {
    const auto batteries = batteriesGO ? batteriesGO->GetComponent<ItemView>() : Ref<ItemView>();
    // A null object, one without an ItemView and one already taken all leave the lantern as it
    // was.
    if (!batteries || batteries->DropHandler()->IsTaken()) return;
    TakeAway(*batteries);
    if (const auto audio = AudioManager::Get()) audio->PlaySound(_putBatteriesSFX, Vec2(GetObject().Position()));
    _batteries = true;
    _light2D->SetActive(true);
    // Saved() copies _batteries into the record, so the flag has to be set before this.
    Self().SaveCurrentState();
}

void Lantern::TurnLights() {
    // Without batteries this is false whatever the light shows, so the click takes the off pitch.
    const bool lightsUp = _batteries && !_light2D->IsActiveSelf();
    PlaySwitchClick(_switchSFX, GetObject().Position(), lightsUp);
    if (_batteries) _light2D->SetActive(lightsUp);
}

}  // namespace mimsy
