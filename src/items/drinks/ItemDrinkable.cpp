/*
 * Keeps a glass's level in the y scale of _fullGlass and directs whoever drinks from it.
 * FillGlass, reached from a machine or a particle hit, tweens the level up and sets _canDrink;
 * EmptyGlass lowers it in a routine. AddReaction finds the drinker's skeleton, and StartDrinking
 * notes what it was playing and starts the drink; when that ends, OnDrinkComplete clears
 * _canDrink, plays the reaction and queues the former animations. _isFilling is up while the level
 * rises and while it falls, which keeps a new fill out.
 */
#include "items/drinks/ItemDrinkable.h"

#include <algorithm>

#include "characters/views/CharacterView.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "houses/actions/ActionsBroadcaster.h"
#include "houses/views/ItemView.h"
#include "items/common/FindOwn.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr int kBodyTrack = 0;
constexpr int kFaceTrack = 1;
constexpr float kFaceMix = 0.2f;
/// Squared: the two scales are the same within 0.00001.
constexpr float kFullTolerance = 9.9999994e-11f;

}  // namespace

ENGINE_REGISTER(ItemDrinkable);

void ItemDrinkable::Describe(Schema<ItemDrinkable>& schema) {
    schema.Extends<Component>()
        .Field("fullGlass", &ItemDrinkable::_fullGlass)
        .Field("maxScaleY", &ItemDrinkable::_maxScaleY)
        .Field("minScaleY", &ItemDrinkable::_minScaleY)
        .Field("emptyDuration", &ItemDrinkable::_emptyDuration)
        .Field("fillDuration", &ItemDrinkable::_fillDuration)
        .Field("_waterBlue", &ItemDrinkable::_waterBlue)
        .Field("canBeEaten", &ItemDrinkable::_canBeEaten)
        .Field("usePolligonColliderBounds", &ItemDrinkable::_usePolligonColliderBounds)
        .Field("drinkAnimation", &ItemDrinkable::_drinkAnimation)
        .Field("reactionAnimation", &ItemDrinkable::_reactionAnimation)
        .Field("expressionAnimation", &ItemDrinkable::_expressionAnimation)
        .Field("idleAnimation", &ItemDrinkable::_idleAnimation)
        .Field("fillSound", &ItemDrinkable::_fillSound)
        .Field("gulpSound", &ItemDrinkable::_gulpSound)
        .Field("reactionSound", &ItemDrinkable::_reactionSound)
        .Operation("FillGlass", &ItemDrinkable::FillGlass)
        .Operation("FillGlassBlue", &ItemDrinkable::FillGlassBlue)
        .Operation("EmptyGlass", &ItemDrinkable::EmptyGlass)
        .Operation("AddReaction", &ItemDrinkable::AddReaction);
}

void ItemDrinkable::GatherReferences() {
    // Runs on validation and again at the start, so a reference that is already set is kept.
    if (!_itemView) _itemView = GetComponent<ItemView>();
    if (!_actionsBroadcaster) _actionsBroadcaster = GetComponent<ActionsBroadcaster>();
    if (!_polygonCollider2D) _polygonCollider2D = GetComponent<PolygonCollider>();
}

void ItemDrinkable::OnStart() {
    GatherReferences();
    EnableActionBroadcaster(_canBeEaten);
    // Whatever follows is for glasses that can be consumed. Others keep the default _initialScale,
    // with x and z at 1.
    if (!_canBeEaten) return;
    if (_usePolligonColliderBounds) FitBroadcasterToCollider();
    if (!_fullGlass) return Log::Error("Falta asignar fullGlass en el inspector.");
    _initialScale = _fullGlass->LocalScale();
}

void ItemDrinkable::EnableActionBroadcaster(bool enable) const {
    if (_actionsBroadcaster) _actionsBroadcaster->SetEnabled(enable);
}

void ItemDrinkable::FitBroadcasterToCollider() const {
    if (!_polygonCollider2D || !_actionsBroadcaster || _polygonCollider2D->Paths().empty()) return;
    const auto& path = _polygonCollider2D->Paths().front();
    if (path.empty()) return;
    // Starting from a real point, not from zero, keeps the origin out of the box unless the
    // outline reaches it.
    Vec2 low = path.front();
    Vec2 high = path.front();
    for (const Vec2& point : path) {
        low = Vec2(std::min(low.x, point.x), std::min(low.y, point.y));
        high = Vec2(std::max(high.x, point.x), std::max(high.y, point.y));
    }
    // Points (1, 2), (3, 6) and (2, 5) give low (1, 2) and high (3, 6), so a box centred on (2, 4)
    // and 2 by 4 in size.
    _actionsBroadcaster->SetDetectionBounds(Rect::FromCenter((low + high) * 0.5f, high - low));
}

bool ItemDrinkable::IsGlassFill() const {
    if (!_fullGlass) return false;
    // All three axes count, so x and z must be at 1 too. With a maximum of 1.3, a scale of (1,
    // 1.299, 1) leaves a squared gap of about 0.000001, well over the tolerance, and is not full.
    const Vec3 gap = _fullGlass->LocalScale() - Vec3(1, _maxScaleY, 1);
    return gap.x * gap.x + gap.y * gap.y + gap.z * gap.z < kFullTolerance;
}

float ItemDrinkable::Level() const { return _fullGlass ? _fullGlass->LocalScale().y : 0.0f; }

Color ItemDrinkable::DrinkColour() const {
    const auto sprite = _fullGlass ? _fullGlass->GetComponent<SpriteRenderer>() : nullptr;
    return sprite ? sprite->Tint() : Color::White();
}

void ItemDrinkable::SetLevel(float y) const { _fullGlass->SetLocalScale(Vec3(_initialScale.x, y, _initialScale.z)); }

void ItemDrinkable::FillGlass(Color colour) {
    Log::Info("EntryParticles collider");
    if (!_fullGlass || _fullGlass->LocalScale().y == _maxScaleY || _isFilling) return;
    Log::Info("filling glass");
    StopRoutines();
    _isFilling = true;
    if (const auto sprite = _fullGlass->GetComponent<SpriteRenderer>()) sprite->SetTint(colour);
    _pouring.Start(_fillSound);
    _fill.Kill();
    _fill = tween::ScaleY(*this, *_fullGlass, _maxScaleY, _fillDuration).OnComplete([this] {
        _isFilling = false;
        _pouring.Stop();
    });
    // Set as the fill starts, not as it ends, so the glass can be drunk from while the level is
    // still rising.
    _canDrink = true;
}

void ItemDrinkable::EmptyGlass() {
    if (!_canDrink || !_fullGlass) return;
    // Ends a fall already under way, or two routines would set the level in turn.
    StopRoutines();
    // A fill that is still running would go on raising the level.
    _fill.Kill();
    _pouring.Stop();
    StartRoutine(ScaleGlass(_maxScaleY, _minScaleY, _emptyDuration));
}

Routine ItemDrinkable::ScaleGlass(float fromY, float toY, float duration) {
    // Up during a fall as well, so that a stream still striking the glass can't start a fill
    // against it.
    _isFilling = true;
    SetLevel(fromY);
    // From 1.3 to 0 over 5 seconds, the level after 2 seconds is 1.3 - 1.3 * 0.4 = 0.78. A
    // duration of zero skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        SetLevel(fromY + (toY - fromY) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await NextFrame();
    }
    // The loop ends without having set the final level, so it is set exactly here.
    SetLevel(toY);
    _isFilling = false;
}

void ItemDrinkable::OnParticleHit(Particles& emitter, Object& struck) {
    // The glass hears of its own hits only: it may carry an emitter too.
    if (&struck != &GetObject()) return;
    // FillGlass logs before it makes its own tests; asking first keeps hits on a full or moving
    // glass out of the log.
    if (IsGlassFill() || _isFilling) return;
    FillGlass(emitter.StartColor());
}

bool ItemDrinkable::IsHeldBy(const CharacterView& character) const {
    const BoneSlot& hand = character.HandSlot();
    // Compares the object itself: another glass of the same kind in the hand doesn't count.
    return hand.AttachedItem && hand.AttachedItem.Get() == &GetObject();
}

void ItemDrinkable::AddReaction(Ref<Object> listener) {
    if (!listener) return;
    // The hand test is for characters. A listener without a CharacterView goes straight on, and
    // drinks if it has a skeleton.
    if (const auto character = listener->GetComponent<CharacterView>()) {
        _characterView = character;
        if (!IsHeldBy(*character)) return;
    }
    Log::Info("{}", _canDrink ? "True" : "False");
    if (!_canDrink) return;
    const auto skeleton = FindOwn<Skeleton>(*listener);
    if (!skeleton) return Log::Info("No SkeletonAnimation attached to {}", listener->Name());
    _targetSkeletonAnimation = skeleton;
    StartDrinking(*skeleton);
}

void ItemDrinkable::StartDrinking(Puppet& drinker) {
    const std::string& body = drinker.CurrentName(kBodyTrack);
    // Both names are noted before Play changes the body track. A drink or reaction still running
    // is noted as empty, so that the idle animation follows later instead of a looping drink.
    _currentAnimation = body == _drinkAnimation || body == _reactionAnimation ? "" : body;
    _currentExpression = drinker.CurrentName(kFaceTrack);
    if (!drinker.HasAnimation(_drinkAnimation)) return Log::Warning("Animation not found: {}", _drinkAnimation);
    // Subscribes to this one entry, not to the skeleton, so other animations ending don't count as
    // the drink.
    drinker.Play(kBodyTrack, _drinkAnimation)->Completed.Subscribe(*this, &ItemDrinkable::OnDrinkComplete);
    if (_characterView) _characterView->SetEating(true);
    _gulpSound.Play();
}

void ItemDrinkable::OnTakenInHand(CharacterView& character) {
    // The order matters: the drink starts first, and _canDrink stays up until it completes, so
    // EmptyGlass still passes its own test and the level falls meanwhile.
    AddReaction(&character.GetObject());
    EmptyGlass();
}

void ItemDrinkable::OnDrinkComplete(TrackEntry& /*entry*/) {
    // Cleared before the test for a skeleton, so the drink is used up even if the drinker has
    // gone.
    _canDrink = false;
    if (_characterView) _characterView->SetEating(false);
    if (!_targetSkeletonAnimation) return;
    Puppet& drinker = *_targetSkeletonAnimation;
    drinker.Play(kBodyTrack, _reactionAnimation);
    drinker.Play(kFaceTrack, _expressionAnimation);
    _reactionSound.Play();
    // What it did before goes on for as long as it did before: a one-shot here would leave it standing frozen.
    drinker.Queue(kBodyTrack, _currentAnimation.empty() ? _idleAnimation : _currentAnimation, true);
    // With no former expression there is nothing to loop, so an empty entry follows the reaction's
    // expression on the face track.
    if (_currentExpression.empty()) {
        drinker.QueueEmpty(kFaceTrack, kFaceMix);
    } else {
        drinker.Queue(kFaceTrack, _currentExpression, true);
    }
}

}  // namespace mimsy
