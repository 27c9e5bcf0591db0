#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animator/ClipLibrary.h"
#include "engine/core/Ref.h"

namespace engine {

class Sprite;

/// What a state asks of one object. Whatever is unset is at rest.
struct KeyedObject {
    Offsets offsets;
    std::optional<bool> active;
    Ref<Sprite> sprite;
};

/// An animator's text, read once and shared by its clones.
class AnimatorStates {
public:
    struct Target {
        std::string name;
        bool optional = false;
        Source source;
    };

    struct Line {
        const ClipLine* keys = nullptr;
        std::size_t target = 0;
        std::vector<Ref<Sprite>> sprites;  ///< For each step of a `sprite` line.
    };

    struct State {
        /// `pose` has one entry for each target.
        void Apply(double seconds, std::vector<KeyedObject>& pose) const;

        const KeyedClip* clip = nullptr;
        bool loops = false;
        std::optional<int> next;
        std::vector<Line> lines;
    };

    /// Throws `ContentError`.
    AnimatorStates(Node states, const Node& triggers);
    AnimatorStates(const AnimatorStates&) = delete;

    /// There is at least one.
    const State& operator[](int index) const { return _states[index]; }
    /// By a trigger's name or a state's.
    std::optional<int> Find(std::string_view name) const;
    const std::vector<Target>& Targets() const { return _targets; }
    std::vector<std::string> EventNames() const;

private:
    State ReadState(const Node& text);
    Line Bind(const ClipLine& keys);
    int Named(const Node& name) const;

    Node _text;
    ClipLibrary _clips{{"loop", "next"}};
    std::vector<State> _states;
    std::vector<Target> _targets;
    std::map<std::string, int, std::less<>> _indexOf;
};

}  // namespace engine
