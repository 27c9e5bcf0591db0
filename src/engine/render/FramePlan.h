#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

namespace engine {

/// What a batch draws on. All but the screen are scratch pictures that later batches read.
enum class Surface { Screen, Light, Mask, Figure };

/// One draw call.
struct Batch {
    /// What must be the same for triangles to go in one call.
    struct Setup {
        Surface surface = Surface::Screen;
        Page page;
        PixelBox clip;
        MaskMode masking = MaskMode::None;
        PixelEffects effects;
        /// When it has a width, the batch draws a rim round what is on the figure surface.
        OutlineStyle outline;
    };

    Setup setup;
    /// The area of the surface to clear first.
    PixelBox clear;
    bool readsLight = false;
    /// Where the picture lies on the page, for the effects.
    Vec2 uvScale{1, 1};
    Vec2 uvOffset{0, 0};
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// Turns a draw list into as few draw calls as its order allows. It needs no graphics context.
class FramePlan {
public:
    /// Gives the list's textures their places in `cache`, and moves its vertices' coordinates there.
    void Build(DrawList& list, TextureCache& cache);

    std::span<const Batch> Batches() const { return _batches; }
    /// The slot of each stroke.
    std::span<Slot* const> Slots() const { return _slots; }
    /// Whether the stroke of that number is left out, because plain colour fills the screen in front of it. It has its
    /// slot even so, and its picture can be made ready before the cover lifts.
    bool IsCovered(const DrawList& list, std::size_t stroke) const;

private:
    void MoveCoordinatesToPages(DrawList& list) const;
    void AddPicture(DrawList& list);
    void AddOutline(DrawList& list, const Stroke& first);
    template <class Predicate>
    bool AddScratch(const DrawList& list, Surface surface, PixelBox area, Predicate belongs);
    void AddStroke(const Stroke& stroke, const Slot& slot, const Batch::Setup& setup);

    std::vector<Batch> _batches;
    std::span<Slot* const> _slots;
    std::size_t _strokesBehindCover = 0;
    bool _hasLocalLight = false;
};

}  // namespace engine
