#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "houses/actions/IActionListener.h"
#include "houses/behaviours/ItemBehaviour.h"

namespace mimsy {

class ItemModelData;

/// A helium tank. An empty balloon let go over it is held to its nozzle and becomes a full one of its kind, which
/// swells there and then floats off. The empty one is used up, and the full one saved at once.
class HelliumTankInflateBalloons : public ItemBehaviour, public ICanValidateAction {
public:
    using Definition = engine::Ref<ItemModelData>;

    static void Describe(engine::Schema<HelliumTankInflateBalloons>& schema);

    /// The drop of an empty balloon, from the tank's listener.
    void InflateBalloons(engine::Ref<engine::Object> balloonGO);
    bool IsValid(engine::Ref<ActionEvent> actionEvent, engine::Ref<engine::Object> broadcaster) override;

private:
    void Generate(Definition inflatedBalloonModelData, engine::Ref<ItemView> balloon);
    void OnInstanceSuccess(engine::Object& made, engine::Ref<ItemView> balloon);
    /// The full balloon swells at the nozzle, and is let go once it has.
    void Swell(ItemView& inflated);
    engine::Vec3 Nozzle() const;

    engine::Ref<engine::Object> _inflatePosition;
    float _removeItemDelay = 0.3f;
    float _dropItemDelay = 0.8f;
    /// From each empty balloon to the full one that it becomes.
    engine::OrderedMap<Definition, Definition> _balloonsCollection;
    std::string _inflateAnimationName = "inflate";
};

}  // namespace mimsy
