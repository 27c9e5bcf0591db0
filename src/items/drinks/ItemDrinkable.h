#pragma once

#include <string>

#include "characters/views/IConsumable.h"
#include "engine/core/Routine.h"
#include "engine/effects/Particles.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "houses/behaviours/LoopingSound.h"
#include "houses/merging/IDrinkable.h"

namespace engine {
class PolygonCollider;
class Puppet;
class TrackEntry;
}  // namespace engine

namespace mimsy {

class ActionsBroadcaster;
class CharacterView;
class ItemView;

/// A glass. Its fill sprite stands for the drink: its local y scale is the level, from `minScaleY` when empty to
/// `maxScaleY` when full, with x and z at 1. A machine fills it with a colour, and so does any stream of particles that
/// strikes it. A character who holds a full glass drinks it when `AddReaction` is called with the character, which
/// happens when the glass is dropped on the character and taken in hand; `EmptyGlass` then lowers the level while the
/// character drinks.
class ItemDrinkable : public engine::Component, public IDrinkable, public IConsumable, public engine::ParticleListener {
public:
    static void Describe(engine::Schema<ItemDrinkable>& schema);

    bool IsGlassFill() const override;
    /// Starts a fill, unless the glass is full already or is filling or emptying.
    void FillGlass(engine::Color colour);
    void FillGlassBlue() { FillGlass(_waterBlue); }
    /// Only a glass that holds a drink.
    void EmptyGlass();
    /// `listener` is the object on which the glass was dropped. A character who holds it drinks it.
    void AddReaction(engine::Ref<engine::Object> listener);
    /// Drinks and empties it.
    void OnTakenInHand(CharacterView& character) override;

    bool CanDrink() const { return _canDrink; }
    bool IsFilling() const { return _isFilling; }
    float Level() const;
    engine::Color DrinkColour() const;

    void OnParticleHit(engine::Particles& emitter, engine::Object& struck) override;

protected:
    void OnValidate() override { GatherReferences(); }
    void OnStart() override;

private:
    void GatherReferences();
    void EnableActionBroadcaster(bool enable) const;
    void FitBroadcasterToCollider() const;
    void SetLevel(float y) const;
    engine::Routine ScaleGlass(float fromY, float toY, float duration);
    void PlayFillSound();

    bool IsHeldBy(const CharacterView& character) const;
    void StartDrinking(engine::Puppet& drinker);
    void OnDrinkComplete(engine::TrackEntry& entry);

    engine::Ref<engine::Object> _fullGlass;
    float _maxScaleY = 1.3f;
    float _minScaleY = 0;
    float _emptyDuration = 5;
    float _fillDuration = 2;
    engine::Color _waterBlue{0.3686f, 0.902f, 1, 1};
    bool _isFilling = false;
    engine::Vec3 _initialScale{1, 0, 1};

    engine::Ref<ItemView> _itemView;
    engine::Ref<ActionsBroadcaster> _actionsBroadcaster;
    engine::Ref<engine::PolygonCollider> _polygonCollider2D;
    bool _canBeEaten = false;
    bool _usePolligonColliderBounds = false;

    std::string _drinkAnimation;
    std::string _reactionAnimation;
    std::string _expressionAnimation;
    std::string _idleAnimation;
    wick::GameAudio _fillSound;
    wick::GameAudio _gulpSound;
    wick::GameAudio _reactionSound;
    LoopingSound _pouring;

    engine::Ref<CharacterView> _characterView;
    engine::Ref<engine::Puppet> _targetSkeletonAnimation;
    std::string _currentAnimation;
    std::string _currentExpression;
    bool _canDrink = false;

    engine::Tween _fill;
};

}  // namespace mimsy
