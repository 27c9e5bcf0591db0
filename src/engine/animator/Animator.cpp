/*
 * Plays keyed states on an object and those below it. Validation reads the text into
 * AnimatorStates and binds an AnimatedObject to each target; a clone shares the states but binds
 * targets of its own. Enabled animators join AnimatorClock, which has them choose a state, advance
 * the time, show the pose and then announce the events passed. Later in the frame, it shows poses
 * that are still marked as unshown. The states' targets, `_targets` and each pose use the same
 * order, so one index means the same object in all three.
 */
#include "engine/animator/Animator.h"

#include <utility>

#include "engine/animator/AnimatedObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr std::string_view kSelf = "self";

// A direct path wins over a search through all descendants. The result is null if both fail, which
// CheckNames accepts only for an optional target.
Ref<Object> FindTarget(Object& root, const std::string& name) {
    if (name == kSelf) return &root;
    const Ref<Object> byPath = root.FindChild(name);
    return byPath ? byPath : root.FindDescendant(name);
}

void CollectNames(const Object& object, std::vector<std::string>& names) {
    for (const auto& child : object.ChildSpan()) {
        names.push_back(child->Name());
        CollectNames(*child, names);
    }
}

}  // namespace

/// Evaluates all enabled animators once a frame.
class AnimatorClock : public Facility {
public:
    void Add(Animator& animator) {
        // The flag prevents a second entry when an animator is disabled and enabled again before
        // DropIdle has run.
        if (!std::exchange(animator._isListed, true)) _animators.emplace_back(&animator);
    }

    void Run(Phase phase) override {
        if (phase == Phase::Animators) {
            DropIdle();
            ForEach([](Animator& animator) { animator.Evaluate(); });
        } else if (phase == Phase::Destruction) {
            // One that was enabled late in the frame must not be drawn unposed.
            ForEach([](Animator& animator) { animator.ShowIfChanged(); });
        }
    }

private:
    void DropIdle() {
        std::erase_if(_animators, [](const Ref<Animator>& animator) {
            // The flag is cleared together with the removal, so that the next OnEnable can list
            // the animator again.
            if (animator) animator->_isListed = animator->IsActiveAndEnabled();
            return !animator || !animator->_isListed;
        });
    }

    /// By index, because an animator may enable others.
    void ForEach(void (*step)(Animator&)) {
        // The size is read anew on each pass, so an animator added by a step still gets its turn
        // in this run. The Ref is copied because that addition may reallocate the vector.
        for (std::size_t i = 0; i < _animators.size(); ++i) {
            const Ref<Animator> animator = _animators[i];
            if (animator && animator->IsActiveAndEnabled()) Guard(animator, [&] { step(*animator); });
        }
    }

    std::vector<Ref<Animator>> _animators;
};

ENGINE_REGISTER(Animator);

void Animator::Describe(Schema<Animator>& schema) {
    schema.Required("states", &Animator::_stateText)
        .Field("triggers", &Animator::_triggerText)
        .Field("onEvent", &Animator::_onEvent)
        .Field("speed", &Animator::_speed)
        .Field("unscaled", &Animator::_isUnscaled);
    schema.Operation("SetTrigger", &Animator::SetTrigger)
        .Operation("Play", &Animator::Play)
        .Operation("Rebind", &Animator::Rebind);
}

// The constructor and destructor are defined here because the header only declares AnimatedObject,
// and the vector of them needs the complete type.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnValidate() {
    // The text is handed over and not kept here, since the states hold on to it for as long as
    // their library's entries point into it.
    _states = std::make_shared<AnimatorStates>(std::exchange(_stateText, {}), _triggerText);
    CheckNames();
    BindTargets();
}

void Animator::CheckNames() const {
    for (const AnimatorStates::Target& target : _states->Targets()) {
        if (target.optional || FindTarget(GetObject(), target.name)) continue;
        std::vector<std::string> known{std::string(kSelf)};
        CollectNames(GetObject(), known);
        throw ContentError(target.source,
                           Format("There is no object '{}' below. {}", target.name, Suggest(target.name, known)));
    }
    const std::vector<std::string> events = _states->EventNames();
    for (const auto& [name, calls] : _onEvent) {
        if (std::ranges::count(events, name) > 0) continue;
        throw ContentError(Format("No state has the event '{}'. {}", name, Suggest(name, events)));
    }
}

void Animator::OnCopiedFrom(const Component& original) {
    const auto& source = static_cast<const Animator&>(original);
    _states = source._states;
    if (!_states) return;
    BindTargets();
    // Both lists were bound from the same shared targets, so equal indices belong together.
    for (std::size_t i = 0; i < _targets.size(); ++i) _targets[i].TakeRestFrom(source._targets[i]);
}

void Animator::BindTargets() {
    for (const auto& target : _states->Targets()) _targets.emplace_back(FindTarget(GetObject(), target.name));
}

void Animator::OnEnable() {
    if (_states) Use<AnimatorClock>().Add(*this);
}

void Animator::OnDisable() {
    // If the object is still active, only the component was disabled, and its state and time must
    // stay as they are.
    if (GetObject().IsActive()) return;
    _triggered.clear();
    Enter(0);
}

std::optional<int> Animator::FindState(std::string_view name) const {
    return _states ? _states->Find(name) : std::nullopt;
}

std::optional<int> Animator::FindStateOrWarn(std::string_view name) const {
    const std::optional<int> state = FindState(name);
    if (!state) Log::Warning(Format("{} has no state or trigger '{}'", Label(), name));
    return state;
}

bool Animator::HasTrigger(std::string_view name) const { return FindState(name).has_value(); }

void Animator::SetTrigger(std::string name) {
    const std::optional<int> state = FindStateOrWarn(name);
    // The queue holds state indices, so two names that lead to the same state count as one waiting
    // trigger.
    if (state && std::ranges::count(_triggered, *state) == 0) _triggered.push_back(*state);
}

// An unknown name gives an empty optional, which equals no index, so nothing is erased. A known
// one also removes a trigger that was set under another name for the same state.
void Animator::ResetTrigger(std::string_view name) { std::erase(_triggered, FindState(name)); }

void Animator::Play(std::string state) {
    const std::optional<int> index = FindStateOrWarn(state);
    if (!index) return;
    _triggered.clear();
    Enter(*index);
}

void Animator::Rebind() {
    _triggered.clear();
    Enter(0);
    // An empty KeyedObject asks for nothing, so each property that was keyed returns to its rest.
    // The first state's pose follows when the clock next runs, because Enter has marked it as
    // unshown.
    for (AnimatedObject& target : _targets) target.Show({});
}

const std::string& Animator::StateName() const {
    static const std::string kNone;
    return _states ? (*_states)[_state].clip->name : kNone;
}

float Animator::StateLength() const { return _states ? (*_states)[_state].clip->length : 0.0f; }

// A state without length counts as finished at once, which also avoids dividing by zero. A length
// of 2 and a time of 3 give 1.5.
float Animator::NormalizedTime() const { return StateLength() > 0 ? static_cast<float>(_time / StateLength()) : 1.0f; }

float Animator::LengthOf(std::string_view name) const {
    const std::optional<int> state = FindState(name);
    return state ? (*_states)[*state].clip->length : 0.0f;
}

void Animator::Enter(int state) {
    _state = state;
    _time = 0;
    // Lies before 0, so that the first span handed to ForEachMoment starts ahead of an event keyed
    // at the very beginning.
    _heardUntil = -1;
    _isShown = false;
}

// A finished state gives way only at the next evaluation, so that whoever waits for its end sees it.
void Animator::Evaluate() {
    const std::optional<int> next = (*_states)[_state].next;
    // A waiting trigger goes before `next`. The switch comes ahead of Advance, so this frame's
    // time already counts for the new state, while any time by which the old one overran is
    // dropped.
    if (!_triggered.empty()) {
        Enter(_triggered.front());
        _triggered.erase(_triggered.begin());
    } else if (next && NormalizedTime() >= 1) {
        Enter(*next);
    }
    Advance(_speed * (_isUnscaled ? Time::UnscaledDelta() : Time::Delta()));
}

void Animator::Advance(float seconds) {
    const AnimatorStates::State& state = (*_states)[_state];
    // Judged before the time is added, so the step that crosses the end still shows the final
    // pose. With a length of 1 and no loop, the step from 0.98 to 1.03 is shown and later ones are
    // not.
    if (seconds > 0 && (state.loops || NormalizedTime() < 1)) _isShown = false;
    _time += seconds;
    ShowIfChanged();
    // Updated before any event is raised, because a handler may call Play, and the reset made by
    // Enter must then remain. The pose is already shown by now, so handlers find the objects in
    // place.
    const double from = std::exchange(_heardUntil, _time);
    ForEachMoment(*state.clip, state.loops, from, _time, [this](const KeyedEvent& event) { Announce(event); }, [] {});
}

void Animator::ShowIfChanged() {
    if (std::exchange(_isShown, true)) return;
    std::vector<KeyedObject> pose(_targets.size());
    (*_states)[_state].Apply(_time, pose);
    for (std::size_t i = 0; i < pose.size(); ++i) _targets[i].Show(pose[i]);
}

void Animator::Announce(const KeyedEvent& event) {
    if (const auto bound = _onEvent.find(event.name); bound != _onEvent.end()) bound->second.Raise();
    Keyed.Raise(event);
}

}  // namespace engine
