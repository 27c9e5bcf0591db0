#pragma once

#include <array>
#include <cstdint>
#include <optional>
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
    /// Each area costs a pass over every draw call that reaches it, which is worth about this many pixels of a software
    /// renderer's layers: two areas that a box would join with fewer unchanged pixels than this are joined.
    static constexpr std::int64_t kAreaWorth = 12'000;

    /// What to draw now: areas within the screen that do not overlap, none when nothing changed. Forgets them.
    std::vector<PixelBox> Take();
    /// How far, in pixels, the vertex that went furthest has moved since the areas were last taken, on the screen or
    /// across its picture, when moving is all that changed; nothing when strokes came, went, changed their picture or
    /// order, changed colour by more than `kUnseenShade`, or follow the clock. Within a triangle every pixel moves by a
    /// mix of its corners' moves, so no pixel moved further.
    std::optional<float> MovementSinceTaken() const;
    /// A change of colour of at most this, out of 255 in each channel, is not seen.
    static constexpr int kUnseenShade = 2;

private:
    /// Where a vertex lies on the screen and on its page, in pixels, and how it is coloured and lit.
    struct Place {
        Vec2 position, texel;
        Pixel color;
        float lit = 0;
    };
    /// What decides the pixels that a stroke paints, and where they can be.
    struct StrokeMark {
        std::uint64_t look = 0;
        /// The same, but for what `Place` holds of its vertices.
        std::uint64_t form = 0;
        PixelBox box;
        /// Its pixels move with the clock, as a shine does.
        bool isLive = false;
        /// Where the places of its vertices lie.
        std::uint32_t firstPlace = 0, placeCount = 0;

        /// When it has any, the parts of the box that the stroke can touch, in bands across it.
        std::array<PixelBox, 6> bands;
        int bandCount = 0;

        bool IsSameAs(const StrokeMark& other) const { return !isLive && !other.isLive && look == other.look; }
    };

    /// Only large strokes of few triangles are marked in bands.
    static constexpr int kBandHeight = 48;
    static constexpr std::uint32_t kMostBandedTriangles = 16;
    static constexpr int kMostBands = 6;

    static void MarkBands(const DrawList& list, const Stroke& stroke, int reach, StrokeMark& mark);

    /// Also adds the places of its vertices.
    static StrokeMark MarkOf(const DrawList& list, const FramePlan& plan, std::size_t stroke,
                             std::vector<Place>& places);
    void Compare();
    /// Adds the box to the areas to draw, which stay apart.
    void Mark(const PixelBox& box);
    /// Adds the box joined with every area that it overlaps.
    void Absorb(PixelBox box);
    /// Joins two areas whose box wastes fewer pixels than an area costs, and meets no other area. False when none do.
    bool JoinCheap();
    /// Joins the two areas whose box wastes the fewest pixels, with all that their box meets.
    void JoinClosest();

    std::vector<StrokeMark> _last, _current;
    /// The marks and the places of the list last added, and of the last one added before the areas were taken.
    std::vector<StrokeMark> _taken;
    std::vector<Place> _lastPlaces, _currentPlaces, _takenPlaces;
    PixelBox _screen;
    Color _background, _ambient;
    std::vector<PixelBox> _pending;
    bool _isAll = true;
};

}  // namespace engine
