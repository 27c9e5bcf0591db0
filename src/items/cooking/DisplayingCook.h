#pragma once

#include "items/cooking/Cook.h"

namespace engine {
class SpriteRenderer;
}

namespace mimsy {

/// The base of the appliances in which the ingredient can be seen while it cooks.
class DisplayingCook : public Cook {
public:
    static void Describe(engine::Schema<DisplayingCook>& schema);

protected:
    bool CookLogic(ItemView& broadcasterView) override;
    void ClearPlaceToCook() const;

private:
    engine::Ref<engine::SpriteRenderer> _placeToCook;
};

}  // namespace mimsy
