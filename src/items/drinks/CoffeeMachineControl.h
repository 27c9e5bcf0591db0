#pragma once

#include "houses/behaviours/ItemBehaviour.h"

namespace engine {
class Skeleton;
class TrackEntry;
}  // namespace engine

namespace mimsy {

class ItemModelData;
class ItemView;
class ViewInputHandler;

/// A coffee machine that takes its jug. Dropped on it, the jug sits in the machine while it plays "action", and neither
/// can be dragged until that has played; then the machine hands the jug back, ready to pour, and the room keeps it
/// where it stands, even one that came straight from the drawer. One jug at a time: another that comes while the first
/// is locked in is left to land as it would.
class CoffeeMachineControl : public ItemBehaviour {
public:
    static void Describe(engine::Schema<CoffeeMachineControl>& schema);

    /// Bound to the listening action that hears a dropped jug.
    void SetTransform(engine::Ref<engine::Object> _desiredObject);
    bool HoldsJug() const { return bool(_currentItemView); }

protected:
    void OnCreate() override;

private:
    void OnCoffeeMachineAnimationComplete(engine::TrackEntry& entry);
    void ActivateDropStrategy(ItemView& itemView);

    engine::Ref<ViewInputHandler> _selftInputHandler;
    engine::Ref<engine::Object> _itemTransform;
    engine::Ref<ItemModelData> _jarraSO;
    engine::Ref<engine::Skeleton> _skeletonAnimation;
    engine::Vec3 _offset;
    engine::Ref<ItemView> _currentItemView;
};

}  // namespace mimsy
