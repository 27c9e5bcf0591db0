#pragma once

#include "items/dishes/CleanDishes.h"

namespace mimsy {

/// A dish washer: it closes on a dirty dish, washes it and opens on a clean one, and takes no other dish meanwhile.
/// Its `animations` are the closing, the washing and the standing open, in that order.
class DishWasher : public CleanDishes {
public:
    static void Describe(engine::Schema<DishWasher>& schema);

    void ChangeStateByIndex(int index) override;
    bool IsCleaning() const { return _cleaning; }

protected:
    void OnValidate() override;
    void OnDisable() override;

    engine::Routine CleanLogic(engine::Ref<ItemView> broadcasterView) override;
    engine::Routine PlayAnimations();

private:
    bool _cleaning = false;
};

}  // namespace mimsy
