#pragma once

#include <array>
#include <cstdint>

#include "drive/Player.h"
#include "engine/core/Random.h"

namespace drive {

/// A small child with three fingers: it taps, flicks and drags between whatever is on screen, all at once, and presses
/// every button but the one that leaves. The same seed plays the same way.
class Masher {
public:
    Masher(Player& player, std::uint64_t seed) : _player(player), _random(seed) {}

    /// Ends with every finger lifted.
    void Play(int frames);

private:
    /// A straight line from touching to lifting.
    struct Stroke {
        Vec2 from;
        Vec2 to;
        int framesMoving = 0;
        int framesInAll = 0;
        int frame = 0;
    };

    void Advance(int finger, std::optional<Stroke>& stroke);
    Stroke NewStroke();
    Vec2 Anywhere();
    Vec2 Somewhere();

    Player& _player;
    engine::RandomStream _random;
    std::array<std::optional<Stroke>, 3> _strokes;
};

}  // namespace drive
