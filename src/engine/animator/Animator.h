#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animator/KeyedClip.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimatedObject;
class AnimatorStates;

/// Moves its object and those below it through keyed states (docs/rigs.md). It starts in the first state, and again
/// whenever its object is reactivated. Disabling it freezes everything where it is.
class Animator : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    Animator();
    ~Animator() override;

    Event<const KeyedEvent&> Keyed;

    /// Enters the trigger's state from its start at the next evaluation: until then, all that is read here is of the
    /// state before. Several triggers apply one a frame, in order. An unknown name logs a warning.
    void SetTrigger(std::string name);
    void ResetTrigger(std::string_view name);
    bool HasTrigger(std::string_view name) const;
    /// Enters a state at once, and drops the waiting triggers.
    void Play(std::string state);
    /// Puts back all that it has changed, drops the waiting triggers and returns to the first state.
    void Rebind();

    const std::string& StateName() const;
    /// In seconds.
    float StateLength() const;
    /// Passes of the current state so far: it reaches 1 at the end and counts on.
    float NormalizedTime() const;
    /// Of any state or trigger, in seconds; 0 for an unknown name.
    float LengthOf(std::string_view name) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = std::max(speed, 0.0f); }

protected:
    void OnValidate() override;
    void OnCopiedFrom(const Component& original) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorClock;

    void CheckNames() const;
    void BindTargets();
    std::optional<int> FindState(std::string_view name) const;
    std::optional<int> FindStateOrWarn(std::string_view name) const;
    void Enter(int state);
    void Evaluate();
    void Advance(float seconds);
    void ShowIfChanged();
    void Announce(const KeyedEvent& event);

    Node _stateText;
    Node _triggerText;
    std::map<std::string, BoundEvent<>> _onEvent;
    float _speed = 1;
    bool _isUnscaled = false;

    std::shared_ptr<const AnimatorStates> _states;
    std::vector<AnimatedObject> _targets;
    std::vector<int> _triggered;
    int _state = 0;
    double _time = 0;
    double _heardUntil = -1;
    bool _isShown = false;
    bool _isListed = false;
};

}  // namespace engine
