#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

class ItemView;

/// Cuts its item's sprite to the mask of the container that it is put into, as with washing behind a porthole.
class ItemMaskInteraction : public engine::Component {
public:
    static void Describe(engine::Schema<ItemMaskInteraction>& schema);

    /// Does nothing for another item. Only one that stands in the mask is cut to it: one on top of the container
    /// is seen whole.
    void ShowItemOnlyInsideMask(engine::Ref<ItemView> dropped);
    /// Content binds this to picking the item up.
    void ShowItemEveryWhere();

protected:
    void OnCreate() override;
};

}  // namespace mimsy
