/*
 * Limits a piece of clothing to one washing machine by switching the listeners of the others off.
 * The first machine detected is recorded and keeps its listener, and letting the cloth go switches
 * all of them on again. A flag remembers that a restriction is in force, so that an ordinary drop
 * leaves the listeners alone.
 */
#include "items/bathroom/ItemCloth.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "houses/actions/ActionsListener.h"
#include "houses/views/ViewInputHandler.h"
#include "items/bathroom/WashingMachine.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ItemCloth);

void ItemCloth::Describe(Schema<ItemCloth>& schema) {
    schema.Extends<Component>()
        .Shown("_washingMachineDetected", &ItemCloth::_washingMachineDetected)
        .Shown("_firstMachine", &ItemCloth::_firstMachine)
        .Operation("GetFirstWashingMachine", &ItemCloth::GetFirstWashingMachine)
        .Operation("OnlyOneWashingMachine", &ItemCloth::OnlyOneWashingMachine)
        .Operation("ReactivateAllWashingMachingListeners", &ItemCloth::ReactivateAllWashingMachingListeners)
        .Operation("ReactivateAllListeners", &ItemCloth::ReactivateAllListeners);
}

void ItemCloth::OnCreate() {
    // After the drop has gone to the machine that heard it. Let go anywhere else, it would leave the others deaf.
    if (const auto input = GetComponent<ViewInputHandler>()) {
        // Without a ViewInputHandler the cloth is never told of a drop, and the listeners come
        // back only through the Reactivate operations.
        input->OnEndDrag.Subscribe(*this, &ItemCloth::OnLetGo, end_drag::kPlace, Ignorable::No);
    }
}

void ItemCloth::OnLetGo() {
    if (_isRestricting) ReactivateAllListeners();
}

void ItemCloth::GetFirstWashingMachine(Ref<Object> other) {
    if (!other) return;
    if (const auto machine = other->GetComponent<WashingMachine>()) OnlyOneWashingMachine(machine);
}

void ItemCloth::OnlyOneWashingMachine(Ref<WashingMachine> machine) {
    // Once a first machine is recorded, any further one is ignored.
    if (_firstMachine || !machine) return;
    _firstMachine = machine;
    _washingMachineDetected = true;
    _isRestricting = true;
    Log::Info("Primera lavadora detectada: {}", machine->GetObject().Name());
    // Inactive machines are included, here and when switching on again, so that both passes reach
    // them too.
    for (const auto& each : Scenes::FindAll<WashingMachine>(Inactive::Include)) {
        const auto listener = each->Listener();
        if (!listener) continue;
        listener->SetEnabled(false);
        Log::Warning("Remove all listener of washing Machine");
    }
    // Has to follow the loop, which silences the chosen machine as well. Of machines A, B and C
    // with A detected first, all three go off and then A comes back on.
    if (const auto listener = machine->Listener()) listener->SetEnabled(true);
}

void ItemCloth::ReactivateAllWashingMachingListeners(Ref<Object> other) {
    // Another object's event passes without effect unless that object is a washing machine.
    if (other && other->GetComponent<WashingMachine>()) ReactivateAllListeners();
}

void ItemCloth::ReactivateAllListeners() {
    _isRestricting = false;
    for (const auto& each : Scenes::FindAll<WashingMachine>(Inactive::Include)) {
        if (const auto listener = each->Listener()) listener->SetEnabled(true);
    }
    Log::Info("Todos los listeners reactivados.");
}

}  // namespace mimsy
