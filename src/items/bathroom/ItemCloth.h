#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

class WashingMachine;

/// A piece of clothing, which talks to one washing machine at a time: the first that it is carried over is the only
/// one that hears it, until the listeners are all switched on again, which they are when it is let go, wherever that
/// is. Content binds these to the cloth's action-bus events, with the other object.
class ItemCloth : public engine::Component {
public:
    static void Describe(engine::Schema<ItemCloth>& schema);

    void GetFirstWashingMachine(engine::Ref<engine::Object> other);
    void OnlyOneWashingMachine(engine::Ref<WashingMachine> machine);
    void ReactivateAllWashingMachingListeners(engine::Ref<engine::Object> other);
    void ReactivateAllListeners();

    engine::Ref<WashingMachine> FirstMachine() const { return _firstMachine; }

protected:
    void OnCreate() override;

private:
    void OnLetGo();

    bool _washingMachineDetected = false;
    engine::Ref<WashingMachine> _firstMachine;
    /// Whether it has switched the other machines off, and not yet on again.
    bool _isRestricting = false;
};

}  // namespace mimsy
