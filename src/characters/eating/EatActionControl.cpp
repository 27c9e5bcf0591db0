/*
 * Runs one food's meal, from the hand of a character to the dish that is left. AddReaction starts
 * the eating animation, whose end hides the food and starts the reaction, whose end leads to
 * FinalizeItem. A timer runs alongside, shrinks the food bite by bite and finalizes it if the
 * animations have not. Foods eaten by the same character share a MealState on it, so that its
 * former animations return only after the last one. A food is either finalized, once and for good,
 * or cancelled, after which it can be eaten again.
 */
#include "characters/eating/EatActionControl.h"

#include <algorithm>

#include "app/catalogue/ItemModelData.h"
#include "characters/views/CharacterView.h"
#include "characters/views/ItemToss.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "houses/house/BuildingControl.h"
#include "houses/merging/MergeHandler.h"
#include "houses/spawning/ItemGeneratorManager.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"
#include "houses/views/ViewRenderingHandler.h"
#include "items/common/FindOwn.h"

namespace mimsy {

using namespace engine;

namespace {

// Separate tracks let the expression loop on the face while the body plays the eating and then the
// reaction.
constexpr int kBodyTrack = 0;
constexpr int kFaceTrack = 1;
constexpr float kFaceMix = 0.2f;
constexpr float kShortestFallback = 0.05f;
/// After the animations, before the fallback finishes a food whose animations never reported their end.
constexpr float kFallbackSlack = 0.1f;
/// When the mouth first closes on the food in Props/eat_loop, and the munching is heard; and the time to the second.
constexpr float kFirstBite = 0.44f;
constexpr float kBiteGap = 0.6f;
/// How much of the food is left after each bite, and how quickly a bite goes.
constexpr float kLeftAfterBites[] = {0.72f, 0.42f};
constexpr float kBiteSeconds = 0.08f;

}  // namespace

/// What a character was doing before its first food, and how many foods it has on the go. It lives on the character,
/// and is empty again once the last food is finished or given back.
class MealState : public Component {
public:
    static void Describe(Schema<MealState>& schema) { schema.Extends<Component>(); }

    // Counts foods, not calls: each food adds itself once and takes itself off once, guarded by
    // its own _pending.
    int pendingCount = 0;
    std::string previousBody;
    std::string previousExpression;
};

ENGINE_REGISTER(MealState);
ENGINE_REGISTER(EatActionControl);

void EatActionControl::Describe(Schema<EatActionControl>& schema) {
    schema.Extends<ItemBehaviour>()
        .Field("canBeEaten", &EatActionControl::_canBeEaten)
        .Field("eatAnim", &EatActionControl::_eatAnim)
        .Field("reactionAnim", &EatActionControl::_reactionAnim)
        .Field("expressionAnim", &EatActionControl::_expressionAnim)
        .Field("idleAnim", &EatActionControl::_idleAnim)
        .Field("resultDish", &EatActionControl::_resultDish)
        .Field("arcHeight", &EatActionControl::_arcHeight)
        .Field("throwDistance", &EatActionControl::_throwDistance)
        .Field("throwDuration", &EatActionControl::_throwDuration)
        .Field("eatSound", &EatActionControl::_eatSound)
        .Field("thanksSound", &EatActionControl::_thanksSound)
        .Operation("AddReaction", &EatActionControl::AddReaction)
        .Operation("CancelEatingAndRestore", &EatActionControl::CancelEatingAndRestore)
        .Operation("FinishEatingNow", &EatActionControl::FinishEatingNow);
}

void EatActionControl::OnTakenInHand(CharacterView& character) { AddReaction(&character.GetObject()); }

void EatActionControl::AddReaction(Ref<Object> listener) {
    // PrepareListener comes last because it stores the character: a food that cannot be eaten, or
    // is finished, keeps its fields as they were.
    if (!_canBeEaten || _finalized || !PrepareListener(listener)) return;
    Puppet& eater = *_characterSkeletonAnimation;
    const auto state = _characterView->GetObject().GetOrAddComponent<MealState>();
    // Only the first food records this. For a second one the character is already eating, and that
    // would be remembered as its former state.
    if (state->pendingCount == 0) {
        const std::string& body = eater.CurrentName(kBodyTrack);
        // An eating or reaction animation is no state to go back to; left empty, it makes
        // LeaveMeal use the idle animation.
        state->previousBody = body == _eatAnim || body == _reactionAnim ? "" : body;
        state->previousExpression = eater.CurrentName(kFaceTrack);
    }
    if (!_pending) ++state->pendingCount;
    _pending = true;
    _characterView->SetEating(true);

    SetItemInteractive(false);
    StartAnimations(eater);
    // Starting again on the same food restarts its time; the older timer would finish it too
    // early.
    StopRoutines();
    // An eating animation of 1.2 seconds and a reaction of 0.8 give 2.1, just after both should
    // have ended.
    const float seconds = eater.DurationOf(_eatAnim) + eater.DurationOf(_reactionAnim) + kFallbackSlack;
    StartRoutine(FallbackFinalize(std::max(kShortestFallback, seconds)));
}

bool EatActionControl::PrepareListener(const Ref<Object>& listener) {
    if (!listener) {
        Log::Warning("[EatActionControl] Listener null.");
        return false;
    }
    const auto character = listener->GetComponent<CharacterView>();
    const auto skeleton = FindOwn<Skeleton>(*listener);
    if (!character || !skeleton) {
        Log::Warning("[EatActionControl] Listener missing CharacterView and/or SkeletonAnimation.");
        return false;
    }
    // A food is eaten by one character at a time.
    if (_pending && _characterView != character) return false;
    _characterView = character;
    _characterSkeletonAnimation = skeleton;
    return true;
}

void EatActionControl::StartAnimations(Puppet& eater) {
    ForgetEntries();
    if (eater.HasAnimation(_eatAnim)) {
        _eatEntry = eater.Play(kBodyTrack, _eatAnim);
        _eatEntry->Completed.Subscribe(*this, &EatActionControl::OnEatTrackComplete);
    } else {
        Log::Warning("[EatActionControl] Eat animation '{}' not found.", _eatAnim);
    }
    if (eater.HasAnimation(_expressionAnim)) eater.Play(kFaceTrack, _expressionAnim, true);
}

// With no reaction animation the food is finalized here. If the character's skeleton is gone,
// nothing more is played and the running timer does the finalizing.
void EatActionControl::OnEatTrackComplete(TrackEntry& /*entry*/) {
    ForgetEntries();
    // Swallowed.
    SetItemVisible(false);
    if (!_characterSkeletonAnimation) return;
    Puppet& eater = *_characterSkeletonAnimation;
    if (!eater.HasAnimation(_reactionAnim)) return FinalizeItem();
    if (eater.HasAnimation(_expressionAnim)) {
        eater.Play(kFaceTrack, _expressionAnim, true);
    } else {
        eater.PlayEmpty(kFaceTrack, kFaceMix);
    }
    _reactionEntry = eater.Play(kBodyTrack, _reactionAnim);
    _reactionEntry->Completed.Subscribe(*this, &EatActionControl::OnReactionTrackComplete);
    _thanksSound.Play();
}

void EatActionControl::OnReactionTrackComplete(TrackEntry& /*entry*/) {
    ForgetEntries();
    FinalizeItem();
}

// Unsubscribes before dropping the entries, so that an animation from an earlier step or a
// cancelled meal cannot move this food on.
void EatActionControl::ForgetEntries() {
    if (_eatEntry) _eatEntry->Completed.UnsubscribeAll(*this);
    if (_reactionEntry) _reactionEntry->Completed.UnsubscribeAll(*this);
    _eatEntry = nullptr;
    _reactionEntry = nullptr;
}

Routine EatActionControl::FallbackFinalize(float seconds) {
    // The bites that fall within the time, and then the end.
    float elapsed = 0;
    // The bites fall at 0.44 and 1.04 seconds. Of 2.1 seconds the waits are thus 0.44, 0.6 and
    // 1.06; with 0.9 in all, the second bite is left out.
    for (std::size_t bite = 0; bite < std::size(kLeftAfterBites); ++bite) {
        const float at = kFirstBite + kBiteGap * static_cast<float>(bite);
        if (at >= seconds) break;
        co_await Seconds(at - elapsed);
        elapsed = at;
        if (bite == 0) _eatSound.Play();
        TakeBite(kLeftAfterBites[bite]);
    }
    co_await Seconds(seconds - elapsed);
    FinalizeItem();
}

void EatActionControl::TakeBite(float share) const {
    Object& food = GetObject();
    // A share of the original scale, not of the present one: the second bite leaves 0.42, not 0.72
    // * 0.42.
    tween::Scale(*this, food, Self().RenderingHandler()->OriginalScale() * share, kBiteSeconds);
}

// Works on a food that nobody has begun to eat as well: it is finalized, and LeaveMeal then has
// nothing to undo.
void EatActionControl::FinishEatingNow() {
    StopRoutines();
    FinalizeItem();
}

void EatActionControl::FinalizeItem() {
    // The end of the animations, the timer and FinishEatingNow all lead here. The first one wins,
    // or there could be two dishes.
    if (_finalized) return;
    _finalized = true;
    StopRoutines();
    ForgetEntries();
    // Only the food: whatever the character took in hand since then stays there.
    if (_characterView && IsHeldBy(*_characterView)) _characterView->DeattachItem(GenericBone::Hand, false);
    // The dish takes its position, room and house from the food, so it is ordered before the food
    // is taken away.
    CreateDish(GetObject().Position());
    TakeAway(Self());
    LeaveMeal();
}

void EatActionControl::CancelEatingAndRestore() {
    if (!_pending || _finalized) return;
    StopRoutines();
    ForgetEntries();
    LeaveMeal();
    // A bite still in progress would go on shrinking the food after its scale is restored.
    tween::KillAll(GetObject());
    GetObject().SetLocalScale(Self().RenderingHandler()->OriginalScale());
    SetItemVisible(true);
    SetItemInteractive(true);
}

void EatActionControl::LeaveMeal() {
    if (!_pending) return;
    _pending = false;
    const auto character = _characterView;
    const auto state = character ? character->GetComponent<MealState>() : nullptr;
    // With two foods on the go, the first to leave brings the count to 1 and stops here; the
    // second brings it to 0 and restores the character.
    if (!state || --state->pendingCount > 0) return;

    // Back to what it did before the first food, unless it has gone on to something else since.
    if (const auto eater = _characterSkeletonAnimation) {
        const std::string& body = eater->CurrentName(kBodyTrack);
        if (body.empty() || body == _eatAnim || body == _reactionAnim) {
            // With neither a former animation nor an idle one, the body track is left alone.
            const std::string& before = state->previousBody.empty() ? _idleAnim : state->previousBody;
            if (!before.empty()) eater->Play(kBodyTrack, before, true);
        }
        if (state->previousExpression.empty()) {
            eater->PlayEmpty(kFaceTrack, kFaceMix);
        } else {
            eater->Play(kFaceTrack, state->previousExpression, true);
        }
    }
    character->SetEating(false);
}

bool EatActionControl::IsHeldBy(const CharacterView& character) const {
    for (const BoneSlot& slot : character.BoneSlots()) {
        if (CharacterView::IsSlotOcuppied(slot) && slot.AttachedItem == &GetObject()) return true;
    }
    return false;
}

// Input, colliders and merging are switched together, so that a food being eaten can be neither
// handled nor merged, and a cancelled one gets all of them back.
void EatActionControl::SetItemInteractive(bool enable) const {
    Self().InputHandler()->SetInputEnabled(enable);
    for (const auto& collider : GetObject().GetComponents<Collider>()) collider->SetEnabled(enable);
    if (const auto merge = GetComponent<MergeHandler>()) merge->SetEnabled(enable);
}

void EatActionControl::SetItemVisible(bool visible) const {
    for (const auto& child : GetObject().ChildSpan()) {
        // Children that are interactive views themselves keep their state, and the food's own
        // object stays active.
        if (!child->GetComponent<InteractiveView>()) child->SetActive(visible);
    }
}

void EatActionControl::CreateDish(Vec3 position) const {
    if (!_resultDish || !_resultDish->Prefab) return;
    const auto house = Self().GetBuildingController();
    if (!house) return Log::Warning("[EatActionControl] Dish instantiation failed.");
    // The dish lands at the height of the character's position, or at the food's own height when
    // there is no character.
    const float feetY = _characterView ? _characterView->GetObject().Position().y : position.y;
    const Throw path{_throwDistance, _arcHeight, _throwDuration};
    ItemGeneratorManager::GenerateItem(
        position, Self().CurrentRoom(), house, _resultDish,
        [feetY, path](Ref<ItemView> dish) {
            if (dish) ThrowToFloor(*dish, feetY, path);
        },
        false, [] { Log::Warning("[EatActionControl] Dish instantiation failed."); });
}

}  // namespace mimsy
