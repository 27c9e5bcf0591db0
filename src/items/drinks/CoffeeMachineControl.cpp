/*
 * Takes a dropped jug through one locked turn in the machine. SetTransform checks the jug, seats
 * it, locks dragging and starts the animation; the skeleton's Completed event then leads through
 * OnCoffeeMachineAnimationComplete to ActivateDropStrategy, which unlocks both and hands the jug
 * back. Between the two, _currentItemView holds the jug and marks the machine as busy.
 */
#include "items/drinks/CoffeeMachineControl.h"

#include "engine/skeleton/Skeleton.h"
#include "houses/dropping/ViewDropHandler.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"
#include "houses/views/ViewRenderingHandler.h"
#include "items/common/FindOwn.h"
#include "items/drinks/CoffeeItemController.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr const char* kActionAnimation = "action";

}  // namespace

ENGINE_REGISTER(CoffeeMachineControl);

void CoffeeMachineControl::Describe(Schema<CoffeeMachineControl>& schema) {
    schema.Extends<ItemBehaviour>()
        .Required("_itemTransform", &CoffeeMachineControl::_itemTransform)
        .Required("_jarraSO", &CoffeeMachineControl::_jarraSO)
        .Field("_offset", &CoffeeMachineControl::_offset)
        .Operation("SetTransform", &CoffeeMachineControl::SetTransform);
}

void CoffeeMachineControl::OnCreate() {
    ItemBehaviour::OnCreate();
    _selftInputHandler = GetComponent<ViewInputHandler>();
    _skeletonAnimation = FindOwn<Skeleton>(GetObject());
}

void CoffeeMachineControl::SetTransform(Ref<Object> _desiredObject) {
    if (!_desiredObject) return;
    const auto jug = _desiredObject->GetComponent<ItemView>();
    if (!jug || jug->ItemModelData() != _jarraSO) return;
    // A second jug would take the place of the first, which would then never be let go.
    if (_currentItemView) return;
    // The drop has already been claimed elsewhere, so the jug must not be moved from here.
    if (jug->DropHandler()->IsTaken()) return;

    Object& jugObject = jug->GetObject();
    jugObject.SetPosition(_itemTransform->Position() + _offset);
    jugObject.SetParent(_itemTransform);
    if (const auto pourer = jugObject.GetComponent<CoffeeItemController>()) pourer->SetCanServeCoffee(true);

    // Machine and jug are both locked, and ActivateDropStrategy has to release both: a drag lock
    // added here needs its counterpart there.
    _selftInputHandler->DisableDragging(true);
    jug->InputHandler()->DisableDragging(true);
    jug->DisableDropBehaviour(true);

    _currentItemView = jug;
    _skeletonAnimation->Play(0, kActionAnimation);
    _skeletonAnimation->Completed.Subscribe(*this, &CoffeeMachineControl::OnCoffeeMachineAnimationComplete);
}

void CoffeeMachineControl::OnCoffeeMachineAnimationComplete(TrackEntry& entry) {
    // The event comes from the whole skeleton, so the end of another animation can arrive here. It
    // is ignored, and the subscription stays until "action" ends.
    if (entry.Name() != kActionAnimation) return;
    _skeletonAnimation->Completed.Unsubscribe(*this, &CoffeeMachineControl::OnCoffeeMachineAnimationComplete);
    // The field is emptied before the jug is handed back, so the machine already counts as free
    // while ActivateDropStrategy runs.
    if (const Ref<ItemView> jug = std::exchange(_currentItemView, {})) ActivateDropStrategy(*jug);
}

void CoffeeMachineControl::ActivateDropStrategy(ItemView& itemView) {
    itemView.RenderingHandler()->SetAsSubChildrenView();
    itemView.InputHandler()->DisableDragging(false);
    _selftInputHandler->DisableDragging(false);
    // Left on the plate, a jug that had never been put down would have no record, and be gone at the next visit.
    HandBack(itemView);
}

}  // namespace mimsy
