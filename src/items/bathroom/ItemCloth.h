#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

class WashingMachine;

/// A piece of clothing, which talks to one washing machine at a time: the first that it is carried over is the only
/// one that hears it, until the listeners are all switched on again. Content binds these to the cloth's action-bus
/// events, with the other object.
class ItemCloth : public engine::Component {
public:
    static void Describe(engine::Schema<ItemCloth>& schema);

    void GetFirstWashingMachine(engine::Ref<engine::Object> other);
    void OnlyOneWashingMachine(engine::Ref<WashingMachine> machine);
    void ReactivateAllWashingMachingListeners(engine::Ref<engine::Object> other);
    void ReactivateAllListeners();

    engine::Ref<WashingMachine> FirstMachine() const { return _firstMachine; }

private:
    bool _washingMachineDetected = false;
    engine::Ref<WashingMachine> _firstMachine;
};

}  // namespace mimsy
