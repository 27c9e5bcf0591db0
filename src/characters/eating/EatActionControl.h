#pragma once

#include <string>

#include "WickFramework/audio/GameAudio.h"
#include "characters/views/IConsumable.h"
#include "engine/core/Routine.h"
#include "houses/behaviours/ItemBehaviour.h"

namespace engine {
class Puppet;
class TrackEntry;
}  // namespace engine

namespace mimsy {

class CharacterView;
class ItemModelData;
class MealState;

/// A food. Taken in hand by a character from a drop (or by `AddReaction`), it is eaten: the character brings it to
/// its mouth and chews, the food goes, the character says thank you, and then does what it did before. The food then
/// leaves the save, and its `resultDish`, if it has one, is thrown out onto the floor and saved there. A character may
/// have several foods on the go; what it did before the first is what it goes back to after the last. Picking the
/// character up stops the eating, and gives the food back to it whole.
class EatActionControl : public ItemBehaviour, public IConsumable {
public:
    static void Describe(engine::Schema<EatActionControl>& schema);

    /// `listener` is the object of the character who eats.
    void AddReaction(engine::Ref<engine::Object> listener);
    void CancelEatingAndRestore();
    void FinishEatingNow();

    void OnTakenInHand(CharacterView& character) override;
    void OnHolderPickedUp() override { CancelEatingAndRestore(); }

    bool IsEating() const { return _pending; }

private:
    bool PrepareListener(const engine::Ref<engine::Object>& listener);
    bool IsHeldBy(const CharacterView& character) const;
    void SetItemInteractive(bool enable) const;
    void SetItemVisible(bool visible) const;
    void StartAnimations(engine::Puppet& eater);
    void OnEatTrackComplete(engine::TrackEntry& entry);
    void OnReactionTrackComplete(engine::TrackEntry& entry);
    void ForgetEntries();
    /// Bites twice, munching, and finishes a food whose animations never reported their end.
    engine::Routine FallbackFinalize(float seconds);
    /// Leaves that share of the food.
    void TakeBite(float share) const;
    void FinalizeItem();
    /// This food no longer keeps its eater busy.
    void LeaveMeal();
    void CreateDish(engine::Vec3 position) const;

    bool _canBeEaten = true;
    std::string _eatAnim = "Props/eat_loop";
    std::string _reactionAnim = "Common/thanks";
    std::string _expressionAnim = "Expressions/superhappy";
    std::string _idleAnim = "Common/idle";
    engine::Ref<ItemModelData> _resultDish;
    float _arcHeight = 2.5f;
    float _throwDistance = 5;
    float _throwDuration = 0.75f;
    wick::GameAudio _eatSound;
    wick::GameAudio _thanksSound;

    engine::Ref<CharacterView> _characterView;
    engine::Ref<engine::Puppet> _characterSkeletonAnimation;
    engine::Ref<engine::TrackEntry> _eatEntry;
    engine::Ref<engine::TrackEntry> _reactionEntry;
    /// Counted in its eater's MealState.
    bool _pending = false;
    bool _finalized = false;
};

}  // namespace mimsy
