/*
 * Turns the strokes of a draw list into an ordered list of batches, each a clear, a draw call or
 * both. Build finds what a full-screen cover hides, gets a slot for each stroke and moves texture
 * coordinates onto the pages, before it adds any batch. Light batches come first, then the picture
 * in list order, with mask and figure passes put in just before the batch that reads them. Strokes
 * and slots share one numbering. Build rewrites the list it is given, so a list can go through it
 * only once.
 */
#include "engine/render/FramePlan.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Index ranges must touch: a batch of 6 indices from 12 takes only a stroke that starts at 18.
// Effects bar joining because the batch holds a single uvScale and uvOffset, which belong to one
// slot.
bool CanJoin(const Batch& batch, const Stroke& stroke, const Batch::Setup& setup) {
    const Batch::Setup& own = batch.setup;
    const bool plain = own.effects == PixelEffects{} && setup.effects == PixelEffects{} && own.outline.width == 0;
    return plain && batch.firstIndex + batch.indexCount == stroke.firstIndex && own.surface == setup.surface &&
           own.page.id == setup.page.id && own.clip == setup.clip && own.masking == setup.masking;
}

/// Appends a white rectangle and returns the position of its first index.
std::uint32_t AppendBox(DrawList& list, const PixelBox& box) {
    const auto firstIndex = static_cast<std::uint32_t>(list.indices.size());
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    for (const Vec2& corner :
         {Vec2(box.left, box.bottom), Vec2(box.right, box.bottom), Vec2(box.right, box.top), Vec2(box.left, box.top)}) {
        list.vertices.push_back({corner, {0, 0}, {255, 255, 255, 255}, 0});
    }
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(base + corner);
    return firstIndex;
}

/// Whether the stroke is one rectangle of plain, opaque colour over the whole screen.
bool IsCover(const Stroke& stroke, const DrawList& list) {
    const bool plain = stroke.texture.get() == &Texture::White() && stroke.paints == Stroke::kPicture &&
                       stroke.masking == MaskMode::None && stroke.effects == PixelEffects{};
    if (!plain || stroke.clip != list.screen || stroke.vertexCount != 4 || stroke.indexCount != 6) return false;

    // The centres of the outermost pixels decide, so a rectangle that rounding left a hair short still counts.
    constexpr float kSlack = 0.25f;
    // Pixel centres lie half a pixel inside the edge. On a screen 1920 wide, a left side up to
    // 0.25 and a right side from 1919.75 still take in the centres at 0.5 and 1919.5.
    const Vec2 low(kSlack), high = Vec2(list.screen.right, list.screen.top) - kSlack;
    const auto corners = std::span(list.vertices).subspan(stroke.firstVertex, stroke.vertexCount);
    const Vec2 a = corners[0].position, b = corners[1].position, c = corners[2].position, d = corners[3].position;
    return std::max(a.x, d.x) <= low.x && std::max(a.y, b.y) <= low.y && std::min(b.x, c.x) >= high.x &&
           std::min(c.y, d.y) >= high.y &&
           std::ranges::all_of(corners, [](const DrawVertex& corner) { return corner.color.a == 255; });
}

// Searches from the front. A cover at 5 returns 5, so strokes 0 to 4 are behind it and the cover
// itself is still drawn.
std::size_t CountStrokesBehindCover(const DrawList& list) {
    for (std::size_t i = list.strokes.size(); i-- > 0;) {
        if (IsCover(list.strokes[i], list)) return i;
    }
    return 0;
}

}  // namespace

void FramePlan::Build(DrawList& list, TextureCache& cache) {
    _batches.clear();
    _strokesBehindCover = CountStrokesBehindCover(list);
    _slots = cache.Place(list);
    MoveCoordinatesToPages(list);
    _hasLocalLight = AddScratch(list, Surface::Light, list.screen,
                                [](const Stroke& stroke) { return stroke.paints == Stroke::kLight; });
    // Only the clearing batch is there at this point, so without local lights the whole light pass
    // can go.
    if (!_hasLocalLight) _batches.clear();
    AddPicture(list);
}

bool FramePlan::IsCovered(const DrawList& list, std::size_t stroke) const {
    // Lights, masks and the parts of an outlined figure may still shape what is in front.
    return stroke < _strokesBehindCover && list.strokes[stroke].paints == Stroke::kPicture &&
           list.strokes[stroke].figure < 0;
}

void FramePlan::MoveCoordinatesToPages(DrawList& list) const {
    for (std::size_t i = 0; i < list.strokes.size(); ++i) {
        const Stroke& stroke = list.strokes[i];
        // Changes vertices in place, so the vertex ranges of strokes must not overlap. A
        // coordinate of 0.5 with scale 0.25 and offset 0.5 becomes 0.625.
        for (DrawVertex& vertex : std::span(list.vertices).subspan(stroke.firstVertex, stroke.vertexCount)) {
            vertex.uv = vertex.uv * _slots[i]->uvScale + _slots[i]->uvOffset;
        }
    }
}

void FramePlan::AddPicture(DrawList& list) {
    int currentMask = -1;
    std::vector<bool> outlined(list.figures.size());
    for (std::size_t i = 0; i < list.strokes.size(); ++i) {
        const Stroke& stroke = list.strokes[i];
        if (stroke.paints != Stroke::kPicture || IsCovered(list, i)) continue;
        // The mask surface holds one mask at a time, so strokes that use masks 0, 1 and 0 paint
        // three mask passes. This comes before the outline, whose rim is masked too.
        if (stroke.masking != MaskMode::None && stroke.mask != currentMask) {
            currentMask = stroke.mask;
            AddScratch(list, Surface::Mask, list.maskedAreas[currentMask],
                       [currentMask](const Stroke& shape) { return shape.paints == currentMask; });
        }
        // The rim goes in before the figure's first stroke and so lies behind the whole figure.
        if (stroke.figure >= 0 && !outlined[stroke.figure]) {
            outlined[stroke.figure] = true;
            AddOutline(list, stroke);
        }
        AddStroke(stroke, *_slots[i],
                  {Surface::Screen, _slots[i]->page, stroke.clip, stroke.masking, stroke.effects, {}});
        // A batch can hold lit and unlit strokes together, since each vertex says whether it is
        // lit. One lit stroke is enough to need the light surface.
        _batches.back().readsLight |= _hasLocalLight && stroke.lit;
    }
}

void FramePlan::AddOutline(DrawList& list, const Stroke& first) {
    const Figure& figure = list.figures[first.figure];
    // A width of 2.4 gives a reach of 4. Bounds from 10 to 20 then give a rim from 6 to 24 and a
    // cleared area from 2 to 28.
    const int reach = static_cast<int>(std::ceil(figure.style.width)) + 1;
    const PixelBox rim = figure.bounds.Grown(reach).Within(first.clip);
    // The rim looks as far outwards as it looks inwards, so that much more must be clean.
    AddScratch(list, Surface::Figure, rim.Grown(reach).Within(list.screen),
               [&first](const Stroke& stroke) { return stroke.figure == first.figure; });

    Batch& batch = _batches.emplace_back();
    batch.setup = {Surface::Screen, {}, first.clip, first.masking, {}, figure.style};
    batch.firstIndex = AppendBox(list, rim);
    batch.indexCount = static_cast<std::uint32_t>(list.indices.size()) - batch.firstIndex;
}

/// Clears `area` of a scratch surface and draws some of the strokes there. Returns whether there were any.
template <class Predicate>
bool FramePlan::AddScratch(const DrawList& list, Surface surface, PixelBox area, Predicate belongs) {
    // Added even when no stroke belongs, so that nothing from an earlier pass stays on the
    // surface.
    Batch& clearing = _batches.emplace_back();
    clearing.setup.surface = surface;
    clearing.clear = area;

    bool any = false;
    for (std::size_t i = 0; i < list.strokes.size(); ++i) {
        if (!belongs(list.strokes[i])) continue;
        AddStroke(list.strokes[i], *_slots[i], {surface, _slots[i]->page, area, MaskMode::None, {}, {}});
        any = true;
    }
    return any;
}

void FramePlan::AddStroke(const Stroke& stroke, const Slot& slot, const Batch::Setup& setup) {
    if (!_batches.empty() && CanJoin(_batches.back(), stroke, setup)) {
        _batches.back().indexCount += stroke.indexCount;
        return;
    }
    const bool followsClearing =
        !_batches.empty() && _batches.back().indexCount == 0 && _batches.back().setup.surface == setup.surface;
    // A batch that only clears this surface takes the stroke as well. Its `clear` is left alone,
    // so one batch clears and then draws.
    Batch& batch = followsClearing ? _batches.back() : _batches.emplace_back();
    batch.setup = setup;
    batch.uvScale = slot.uvScale;
    batch.uvOffset = slot.uvOffset;
    batch.firstIndex = stroke.firstIndex;
    batch.indexCount = stroke.indexCount;
}

}  // namespace engine
