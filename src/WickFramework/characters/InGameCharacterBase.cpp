/*
 * Plays a character's reactions: a request draws a name from one of the lists, and a single
 * routine slot runs it, so a new reaction replaces the one in progress. StartAnimation does the
 * staging, with the slides of an offscreen character around the animation itself. The _animating
 * flag is raised before the routine starts and lowered at its end, which is how unforced requests
 * know to hold back. Touches bypass the routine and change the track directly.
 */
#include "WickFramework/characters/InGameCharacterBase.h"

#include "WickFramework/effects/FXCoreManager.h"
#include "WickFramework/utilities/RandomExtensions.h"
#include "engine/skeleton/Puppet.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(InGameCharacterBase);

void InGameCharacterBase::Describe(Schema<InGameCharacterBase>& schema) {
    using Self = InGameCharacterBase;
    schema.Extends<Component>()
        .Field("_linkToFXManager", &Self::_linkToFXManager)
        .Field("_touchEnabled", &Self::_touchEnabled)
        .Field("_idleAnimationsActiveOnStart", &Self::_idleAnimationsActiveOnStart)
        .Field("_isOffscreenCharacter", &Self::_isOffscreenCharacter)
        .Required("_defaultIdleAnimation", &Self::_defaultIdleAnimation)
        .Field("_idleAnimations", &Self::_idleAnimations)
        .Field("_goodActionAnimations", &Self::_goodActionAnimations)
        .Field("_winAnimations", &Self::_winAnimations)
        .Field("_loseAnimations", &Self::_loseAnimations)
        .Field("_touchAnimations", &Self::_touchAnimations);
    schema.Operation("PlayAnimation", &Self::PlayAnimation);
}

void InGameCharacterBase::OnValidate() {
    if (!Puppet() || !Puppet()->Rig()) throw ContentError("the character needs a skeleton with a rig, on or below it");
    const Rig& rig = *Puppet()->Rig();
    rig.CheckAnimation(_defaultIdleAnimation);
    // A misspelt name in a list fails here, not at the moment a random draw happens to pick it.
    for (const Pool* pool :
         {&_idleAnimations, &_goodActionAnimations, &_winAnimations, &_loseAnimations, &_touchAnimations}) {
        for (const std::string& name : *pool) rig.CheckAnimation(name);
    }
}

void InGameCharacterBase::OnCreate() {
    // Comes before any idle, because an offscreen character slides in from the place that this
    // sets.
    Reset();
    if (_idleAnimationsActiveOnStart) {
        // Gives the character a pose even when the idle list is empty, in which case the next call
        // does nothing.
        SetAnimation(_defaultIdleAnimation);
        StartIdleAnimations();
    }
    if (_linkToFXManager) LinkToFXManger();
}

void InGameCharacterBase::OnDestroy() {
    if (_linkToFXManager) UnLinkFXManger();
}

void InGameCharacterBase::LinkToFXManger() {
    // Without an effects service, linking and unlinking are silently skipped.
    if (const auto effects = FXCoreManager::Get()) effects->AddCurrentCharacter(Ref<InGameCharacterBase>(this));
}

void InGameCharacterBase::UnLinkFXManger() {
    if (const auto effects = FXCoreManager::Get()) effects->RemoveCurrentCharacter(Ref<InGameCharacterBase>(this));
}

void InGameCharacterBase::StartWinAnimation(float forcedTimeExposition) {
    if (_winAnimations.empty()) return;
    // Raised by hand, since this path skips StartOneOf and its busy check; unforced reactions then
    // wait out the exposition.
    _animating = true;
    _animationCoroutine.Restart(*this, StartAnimation(GetRandom(_winAnimations), false, forcedTimeExposition));
}

void InGameCharacterBase::PlayAnimation(std::string animation, bool loop) {
    if (GetObject().IsActive()) _animationCoroutine.Restart(*this, StartAnimation(std::move(animation), loop));
}

void InGameCharacterBase::OnTouch() {
    if (!_touchEnabled || _touchAnimations.empty()) return;
    // A copy, as the name is still needed after SetAnimation has changed what is playing.
    const std::string interrupted = CurrentAnimation();
    // Only names in the idle list count as idling. With a list of "blink" and a default of
    // "stand", a touch during "stand" is ignored unless "stand" is listed too.
    if (std::ranges::find(_idleAnimations, interrupted) == _idleAnimations.end()) return;
    SetAnimation(GetRandom(_touchAnimations));
    // Goes back to the very idle that was interrupted, not to the default one.
    AddAnimation(interrupted);
}

const std::string& InGameCharacterBase::CurrentAnimation() const { return Puppet()->CurrentName(); }

void InGameCharacterBase::StartOneOf(const Pool& pool, bool force, bool loop) {
    // A routine that was cut short by deactivation never cleared the flag.
    const bool isBusy = _animating && _animationCoroutine.IsRunning();
    if (pool.empty() || !GetObject().IsActive() || (isBusy && !force)) return;
    _animating = true;
    _animationCoroutine.Restart(*this, StartAnimation(GetRandom(pool), loop));
}

// The name is taken by value because the routine can outlive the caller's string. An offscreen
// character with an exposition of 2 slides in, performs for two seconds, slides out and only then
// stops being busy. One that stays on screen with no exposition has nothing to wait for, so it is
// free again at once.
Routine InGameCharacterBase::StartAnimation(std::string animation, bool loop, float exposition) {
    if (_isOffscreenCharacter) co_await ShowAnimation();
    SetAnimation(animation);
    if (!loop) AddAnimation(_defaultIdleAnimation);
    if (exposition > 0) co_await Seconds(exposition);
    if (_isOffscreenCharacter) co_await HideAnimation();
    _animating = false;
}

void InGameCharacterBase::SetAnimation(const std::string& name) { PuppetWith(name).Play(0, name, true); }

void InGameCharacterBase::AddAnimation(const std::string& name) { PuppetWith(name).Queue(0, name, true); }

// Checks the name before the track is touched, so an unknown one throws and leaves the current
// animation playing. PlayAnimation relies on this, as its names never pass OnValidate.
Puppet& InGameCharacterBase::PuppetWith(const std::string& animation) const {
    if (!Puppet()->HasAnimation(animation)) {
        throw std::invalid_argument("Animation name does not exists in the current SkeletonData.");
    }
    return *Puppet();
}

}  // namespace wick
