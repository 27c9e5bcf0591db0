/*
 * Reads an animator's text into numbered states that can be laid over a pose. The constructor
 * registers all states with the clip library, reads them in the order of the text, and then adds
 * triggers as further names for their indices. While the lines are read, Bind collects the
 * distinct targets; the index it gives each one is the place that Apply later fills in the
 * caller's pose.
 */
#include "engine/animator/AnimatorStates.h"

#include "engine/animator/ClipLines.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

AnimatorStates::AnimatorStates(Node states, const Node& triggers) : _text(std::move(states)) {
    if (_text.AsMap().empty()) throw ContentError("An Animator needs at least one state.");
    // All states are registered and numbered before the first is read, because `next` or a reuse
    // may name one that stands further down.
    for (int index = 0; const Node& state : _text.AsMap()) {
        _clips.Add(state);
        _indexOf[state.Key()] = index++;
    }
    for (const Node& state : _text.AsMap()) _states.push_back(ReadState(state));
    // Triggers come last, so that they can name any state, or a trigger above them. One that bears
    // a state's name redirects later calls of Find, but no longer affects a `next`, which is
    // already resolved.
    for (const Node& trigger : triggers.AsMap()) _indexOf[trigger.Key()] = Named(trigger);
}

AnimatorStates::State AnimatorStates::ReadState(const Node& text) {
    State state;
    state.clip = _clips.Find(text.Key());
    if (const Node* loop = text.Find("loop")) state.loops = loop->AsBool();
    if (const Node* next = text.Find("next")) state.next = Named(*next);
    for (const ClipLine& keys : state.clip->lines) state.lines.push_back(Bind(keys));
    return state;
}

AnimatorStates::Line AnimatorStates::Bind(const ClipLine& keys) {
    if (keys.channel == Channel::Show || keys.channel == Channel::Order) {
        throw ContentError(keys.source, "That channel is for rigs: an object has 'active' and 'sprite'");
    }
    Line line{&keys, 0, {}};
    // For a new name, the search ends at the list's size, which is just the index that the
    // push_back below gives it. For a known name, the optional flag and source of its first line
    // stay.
    line.target = std::ranges::find(_targets, keys.target, &Target::name) - _targets.begin();
    if (line.target == _targets.size()) _targets.push_back({keys.target, keys.optional, keys.source});

    // Sprites are loaded in the order of the steps, so that Apply can use the index of a step
    // directly. Checking the words here makes a wrong one fail on reading and not during play.
    for (const KeySteps::Step& step : keys.words.Steps()) {
        if (keys.channel == Channel::Sprite) {
            line.sprites.push_back(ReadAt(keys.source, [&] { return Assets::Load<Sprite>(step.word); }));
        } else if (step.word != "on" && step.word != "off") {
            throw ContentError(keys.source, Format("'{}' is neither on nor off", step.word));
        }
    }
    return line;
}

int AnimatorStates::Named(const Node& name) const {
    if (const std::optional<int> index = Find(name.AsText())) return *index;
    name.Fail(Format("There is no state '{}'. {}", name.AsText(), Suggest(name.AsText(), _clips.Names())));
}

std::optional<int> AnimatorStates::Find(std::string_view name) const {
    const auto found = _indexOf.find(name);
    return found == _indexOf.end() ? std::nullopt : std::optional(found->second);
}

// A name appears once for each keyed event that bears it, so the list may hold duplicates.
std::vector<std::string> AnimatorStates::EventNames() const {
    std::vector<std::string> names;
    for (const State& state : _states) {
        for (const KeyedEvent& event : state.clip->events) names.push_back(event.name);
    }
    return names;
}

void AnimatorStates::State::Apply(double seconds, std::vector<KeyedObject>& pose) const {
    const float progress = ProgressAt(*clip, loops, seconds);
    for (const Line& line : lines) {
        KeyedObject& object = pose[line.target];
        const ClipLine& keys = *line.keys;
        // If there is no step at this progress, the entry stays unset and the property remains at
        // rest.
        const std::optional<std::size_t> step = keys.Word(progress);
        if (IsNumber(keys.channel)) {
            object.offsets[keys.channel] = keys.Number(progress);
        } else if (step && keys.channel == Channel::Sprite) {
            object.sprite = line.sprites[*step];
        } else if (step) {
            // Bind has let through only "on" and "off", so whatever is not "on" means off.
            object.active = keys.words.Steps()[*step].word == "on";
        }
    }
}

}  // namespace engine
