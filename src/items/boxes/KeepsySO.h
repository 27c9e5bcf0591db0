#pragma once

#include "app/catalogue/ItemModelData.h"

namespace mimsy {

/// A collectible figure in its box: an item like any other, with the three pictures that show it boxed elsewhere than
/// in a house (the back of its box, the figure, the front). With the label "Keepsy" the catalogue lists it among the
/// figures.
class KeepsySO : public ItemModelData {
public:
    static void Describe(engine::Schema<KeepsySO>& schema);

    engine::Ref<engine::Sprite> FrontBoxSprite() const { return frontBoxSprite; }
    engine::Ref<engine::Sprite> BackBoxSprite() const { return backBoxSprite; }
    engine::Ref<engine::Sprite> KeepsySprite() const { return keepsySprite; }

    engine::Ref<engine::Sprite> frontBoxSprite;
    engine::Ref<engine::Sprite> backBoxSprite;
    engine::Ref<engine::Sprite> keepsySprite;
};

}  // namespace mimsy
