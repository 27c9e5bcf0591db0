#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Puppet;
}

namespace mimsy {

/// The friends who watch a game from the side: they all react at once, on the body's track.
class Audience {
public:
    Audience() = default;
    explicit Audience(std::vector<engine::Ref<engine::Puppet>> members) : _members(std::move(members)) {}

    /// Every member plays the animation now, looping or not.
    void Play(std::string_view animation, bool loop);
    /// Every member plays the animation once, and then loops `then`.
    void React(std::string_view animation, std::string_view then);

    const std::vector<engine::Ref<engine::Puppet>>& Members() const { return _members; }

private:
    std::vector<engine::Ref<engine::Puppet>> _members;
};

}  // namespace mimsy
