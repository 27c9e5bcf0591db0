#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FramePlan.h"

namespace engine {

/// Finds the part of the screen that must be drawn again for the picture to show the latest draw list: the old and new
/// boxes of every stroke that moved, changed, came or went. Outside it, the same strokes paint the same pixels in the
/// same order, so what the screen holds is already right there.
class Damage {
public:
    /// Compares the list with the one before it. The area to draw grows until it is taken, so that frames that were
    /// never shown still count.
    void Add(const DrawList& list, const FramePlan& plan);
    /// The next picture is drawn whole: the screen lost what it held, or someone outside wants every pixel.
    void MarkAll() { _isAll = true; }

    /// At most this many areas are drawn, each once.
    static constexpr std::size_t kMostAreas = 12;

    /// What to draw now: areas within the screen that do not overlap, none when nothing changed. Forgets them.
    std::vector<PixelBox> Take();

private:
    /// What decides the pixels that a stroke paints, and where they can be.
    struct StrokeMark {
        std::uint64_t look = 0;
        PixelBox box;
        /// Its pixels move with the clock, as a shine does.
        bool isLive = false;

        bool IsSameAs(const StrokeMark& other) const { return !isLive && !other.isLive && look == other.look; }
    };

    static StrokeMark MarkOf(const DrawList& list, const FramePlan& plan, std::size_t stroke);
    void Compare();
    void Mark(PixelBox box);
    void JoinClosest();

    std::vector<StrokeMark> _last, _current;
    PixelBox _screen;
    Color _background, _ambient;
    std::vector<PixelBox> _pending;
    bool _isAll = true;
};

}  // namespace engine
