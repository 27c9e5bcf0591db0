#pragma once

#include <string>
#include <vector>

#include "WickFramework/effects/IReactingCharacter.h"
#include "engine/scene/Component.h"

namespace engine {
class Puppet;
}

namespace wick {

/// A character who follows a game, reacting with animations drawn from its lists and then idling again. A reaction
/// whose list is empty does nothing, nor does any while the object is inactive.
class InGameCharacterBase : public engine::Component, public IReactingCharacter {
public:
    static void Describe(engine::Schema<InGameCharacterBase>& schema);

    // Without `force` these leave a character alone who is sliding in or out, or on show for a set time.
    void StartIdleAnimations(bool force = false, bool loop = false) { StartOneOf(_idleAnimations, force, loop); }
    void StartGoodActionAnimation(bool force = false) override { StartOneOf(_goodActionAnimations, force, false); }
    void StartWinAnimation(bool force = false, bool loop = false) override { StartOneOf(_winAnimations, force, loop); }
    void StartLoseAnimation(bool force = false, bool loop = false) override {
        StartOneOf(_loseAnimations, force, loop);
    }
    /// Always interrupts, and stays on show for that many seconds.
    void StartWinAnimation(float forcedTimeExposition);
    /// Always interrupts. Unless it loops, the default idle follows.
    void PlayAnimation(std::string animation, bool loop = false);
    /// Only a character who is idling answers.
    void OnTouch();

    /// Has the effects service drive its reactions.
    void LinkToFXManger();
    void UnLinkFXManger();

    /// Puts an offscreen character in its hiding place.
    virtual void Reset() = 0;
    const std::string& CurrentAnimation() const;

protected:
    virtual engine::Ref<engine::Puppet> Puppet() const = 0;
    virtual engine::Routine ShowAnimation() = 0;
    virtual engine::Routine HideAnimation() = 0;

    void OnValidate() override;
    void OnCreate() override;
    void OnDestroy() override;

    bool IsOffscreenCharacter() const { return _isOffscreenCharacter; }

private:
    using Pool = std::vector<std::string>;

    // Everything loops on track 0: it is the idle queued behind an animation that ends it after one pass.
    void SetAnimation(const std::string& name);
    void AddAnimation(const std::string& name);
    engine::Puppet& PuppetWith(const std::string& animation) const;

    void StartOneOf(const Pool& pool, bool force, bool loop);
    engine::Routine StartAnimation(std::string animation, bool loop, float exposition = 0);

    bool _linkToFXManager = false;
    bool _touchEnabled = false;
    bool _idleAnimationsActiveOnStart = false;
    bool _isOffscreenCharacter = false;
    std::string _defaultIdleAnimation;
    Pool _idleAnimations, _goodActionAnimations, _winAnimations, _loseAnimations, _touchAnimations;

    bool _animating = false;
    engine::RoutineSlot _animationCoroutine;
};

}  // namespace wick
