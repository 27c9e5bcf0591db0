#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider;
}

namespace mimsy {

class ItemDropHandler;
class ItemModelData;
class ItemStorageHandler;
class ItemView;

/// Makes a third thing when its item is dropped on another and the house has a recipe for the two. Each input is then
/// used up or, like a tool, comes back: the dragged one to where its drag began.
class MergeHandler : public engine::Component {
public:
    static void Describe(engine::Schema<MergeHandler>& schema);

    /// False for good after the first drop of an item that is in no recipe.
    bool EnableMerge() const { return _enableMerge; }

    /// With the kind that was dragged and then the other, before the result is there.
    inline static engine::Event<engine::Ref<ItemModelData>, engine::Ref<ItemModelData>> OnItemsMerged;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnDrop();
    bool CheckMergeable();
    engine::Ref<MergeHandler> FindPartner() const;
    engine::Ref<MergeHandler> CandidateOf(const engine::Ref<engine::Collider>& collider) const;
    bool IsFree() const;
    bool IsFullGlass() const;
    void NoteStorage();

    void PerformMerge(MergeHandler& partner);
    void SpawnResult(engine::Ref<ItemModelData> result);
    engine::Routine Settle();
    engine::Routine CallOff();

    void Shrink();
    void GrowBack();
    void Consume();
    void ReturnToStart();

    bool _destroyOnMerge = false;

    engine::Ref<ItemView> _itemView;
    engine::Ref<ItemDropHandler> _dropHandler;
    bool _enableMerge = true;
    engine::Vec3 _initialDragPosition;
    /// Where it rested before the drag.
    engine::Ref<ItemStorageHandler> _storage;
    engine::Tween _scaling;
    /// Only the dragged one has it, until the merge is settled.
    engine::Ref<MergeHandler> _partner;
};

}  // namespace mimsy
