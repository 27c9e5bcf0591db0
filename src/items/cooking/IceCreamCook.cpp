/*
 * Makes ices from dropped ingredients or at the press of a button, both through the same Cooking
 * routine. A button run is guarded by a busy flag and passes a callback that ends it; a dropped
 * ingredient comes through CookLogic and has none. The newest ice is remembered until it is
 * dragged, and the next run removes it just before making its own.
 */
#include "items/cooking/IceCreamCook.h"

#include "engine/core/Log.h"
#include "houses/storage/ItemStorageHandler.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"

namespace mimsy {

using namespace engine;

namespace {

/// The finished ice stands under the nozzle for this long before it springs out.
constexpr float kShowOffSeconds = 0.25f;

void WarnOfBeingBusy() { Log::Warning("[IceCreamCook] Ya se est\uFFFD cocinando, ignorando nuevo click"); }

}  // namespace

ENGINE_REGISTER(IceCreamCook);

void IceCreamCook::Describe(Schema<IceCreamCook>& schema) {
    schema.Extends<Cook>()
        .Field("itemToGenerateManually", &IceCreamCook::_itemToGenerateManually)
        .Required("placeToCook", &IceCreamCook::_placeToCook)
        .Field("iceCreamParts", &IceCreamCook::_iceCreamParts)
        .Field("iceCreamTrack", &IceCreamCook::_iceCreamTrack)
        .Field("_storageHandler", &IceCreamCook::_storageHandler)
        .Shown("_isCooking", &IceCreamCook::_isCooking)
        .Shown("currentGeneratedItem", &IceCreamCook::_currentGeneratedItem)
        .Operation("CookManually", &IceCreamCook::CookManually)
        .Operation("CookFridgeManually", &IceCreamCook::CookFridgeManually);
}

void IceCreamCook::CookManually() {
    if (_isCooking) return WarnOfBeingBusy();
    _isCooking = true;
    Log::Info("[IceCreamCook] Iniciando cocinado manual");
    if (!_itemToGenerateManually) {
        Log::Warning("[IceCreamCook] itemToGenerateManually no asignado en el Inspector");
        // Clears the busy flag and frees the fridge's door, which CookFridgeManually may have
        // locked already.
        return EndManualRun();
    }
    // The run does not end when this call returns: Cooking calls the function once the ice has
    // been presented.
    StartRoutine(Cooking(_itemToGenerateManually, [this] {
        Log::Info("[IceCreamCook] Cocinado manual completo");
        EndManualRun();
    }));
}

void IceCreamCook::CookFridgeManually() {
    if (_storageHandler->SurfaceGroups().at(0).IsOpen) return;
    // Tested here as well as in CookManually, so that a refused click does not set the finish
    // animation in the middle of a run.
    if (_isCooking) return WarnOfBeingBusy();
    // EndManualRun takes this back, so each way out of CookManually after the busy test has to
    // lead there.
    _storageHandler->SetIgnorePressStorage(true);
    Play(0, _finishAnimationName);
    CookManually();
}

void IceCreamCook::EndManualRun() {
    ShowParts(false);
    _isCooking = false;
    // A maker that stands by itself has no storage, and only the fridge's button needs one.
    if (_storageHandler) _storageHandler->SetIgnorePressStorage(false);
}

Routine IceCreamCook::Cooking(Definition data, std::function<void()> onComplete) {
    ShowParts(true);
    co_await PlayCookingAnimation();
    co_await Seconds(kShowOffSeconds);

    // The exchange empties the field before the old ice is taken away. It is already null at the
    // first run, or when the last ice was picked up, and RemoveItem then does nothing.
    RemoveItem(std::exchange(_currentGeneratedItem, nullptr));
    // The function is captured by value, so the callback does not depend on the routine's own
    // frame.
    MakeBeside(data, _placeToCook->Position(), [this, onComplete](Ref<ItemView> product) {
        Present(product);
        if (onComplete) onComplete();
    });
    // Needed because this routine replaces the base's, while CookLogic still locks the appliance
    // for a dropped ingredient.
    SetTouchable(true);
    ShowParts(false);
}

void IceCreamCook::Present(Ref<ItemView> product) {
    _currentGeneratedItem = product;
    product->GetObject().SetPosition(_placeToCook->Position());
    OnGeneratedItem(product);
    product->InputHandler()->OnBeginDrag.Subscribe(*this, [this, product] {
        // An ice that was picked up can be dragged again after a newer one is made. The comparison
        // then keeps the newer one remembered, so that the next run still replaces it.
        if (_currentGeneratedItem == product) _currentGeneratedItem = nullptr;
    });
}

void IceCreamCook::RemoveItem(Ref<ItemView> item) {
    if (item) TakeAway(*item);
}

void IceCreamCook::ShowParts(bool show) const {
    for (const auto& part : _iceCreamParts) part->SetActive(show);
}

}  // namespace mimsy
