/*
 * Opens the box in two steps: the tap locks it, raises the event and plays the sound at once, and
 * a routine makes the figure after the delay.
 */
#include "items/boxes/KeepsyHandler.h"

#include "app/audio/AudioManager.h"
#include "app/catalogue/ItemModelData.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(KeepsyHandler);

void KeepsyHandler::Describe(Schema<KeepsyHandler>& schema) {
    schema.Extends<ItemBehaviour>()
        .Required("_containingItem", &KeepsyHandler::_containingItem)
        .Field("_appearDelayTime", &KeepsyHandler::_appearDelayTime)
        .Field("_onOpen", &KeepsyHandler::_onOpen)
        .Field("_openSFX", &KeepsyHandler::_openSFX)
        .Shown("_alreadyOpened", &KeepsyHandler::_alreadyOpened)
        .Operation("OpenPresent", &KeepsyHandler::OpenPresent);
}

void KeepsyHandler::OpenPresent() {
    if (_alreadyOpened) return;
    // Set before the event and the delay, so another tap in the meantime returns above and cannot
    // bring out a second figure.
    _alreadyOpened = true;
    PutOutOfReach();
    _onOpen.Raise();
    if (const auto audio = AudioManager::Get()) audio->PlaySound(_openSFX.Clip, Vec2(GetObject().Position()));
    StartRoutine(DelayedItemAppear());
}

Routine KeepsyHandler::DelayedItemAppear() {
    co_await Seconds(_appearDelayTime);
    MakeInPlace(_containingItem->Prefab);
}

}  // namespace mimsy
