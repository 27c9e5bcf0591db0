#pragma once

#include <functional>
#include <string>

#include "engine/core/OrderedMap.h"
#include "houses/actions/IActionListener.h"
#include "houses/behaviours/ItemBehaviour.h"

namespace engine {
class Skeleton;
}

namespace mimsy {

class SkeletonAnimationActionsHandler;

/// An appliance that turns an ingredient dropped on it into a dish. Its ActionsListener calls `ACook`. The ingredient
/// is taken away at once, and the dish is made beside the appliance, to be saved when it is first put down; anything
/// else is put back. The appliance cannot be touched while it works, but takes further ingredients, each in a run of
/// its own.
class Cook : public ItemBehaviour, public ICanValidateAction {
public:
    using Definition = engine::Ref<ItemModelData>;
    /// From ingredient to result.
    using Recipes = engine::OrderedMap<Definition, Definition>;

    static void Describe(engine::Schema<Cook>& schema);

    bool IsValid(engine::Ref<ActionEvent> actionEvent, engine::Ref<engine::Object> broadcaster) override;
    void ACook(engine::Ref<engine::Object> listenerObject);

    const Recipes& Combinations() const { return _combinations; }

protected:
    void OnValidate() override;
    void OnCreate() override;

    /// Takes an ingredient away and starts a run, and then answers true. Anything else is put back.
    virtual bool CookLogic(ItemView& broadcasterView);
    virtual void OnGeneratedItem(engine::Ref<ItemView> itemGenerated);
    virtual engine::Routine Cooking(Definition data, std::function<void()> onComplete);
    /// Ends as the finish animation begins, so that the dish springs out during it.
    virtual engine::Routine PlayCookingAnimation();

    /// Whether the object is an item with the ID of an ingredient.
    bool IsIngredient(const engine::Object& item) const;
    /// Sets an animation, and returns the wait for one pass of it.
    engine::Wait Play(int track, const std::string& animation, bool loop = false) const;
    /// Plays the start and the loop, and sets the finish.
    engine::Routine PlaySequence(int track);
    /// For a door or a lid that is the pair [closed, open] of a SkeletonAnimationActionsHandler.
    void SetDoorOpen(bool open) const;

    std::string _startAnimationName;
    std::string _loopAnimationName;
    std::string _finishAnimationName;

private:
    Definition ResultOf(const ItemModelData& ingredient) const;

    Recipes _combinations;
    bool _useCustomSpawnOffset = false;
    engine::Vec3 _customOffset;

    engine::Ref<SkeletonAnimationActionsHandler> _actionsHandler;
    engine::Ref<engine::Skeleton> _applianceSkeleton;
};

}  // namespace mimsy
