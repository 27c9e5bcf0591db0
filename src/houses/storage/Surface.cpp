/*
 * Decides whether a prop rests on a line, whether a group owns a surface, and which area of the
 * world a tap on a group must hit. Surface positions are relative to the owner's pivot, so
 * Supports needs the owner's x.
 */
#include "houses/storage/Surface.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace mimsy {

namespace {

constexpr float kSupportedShare = 1.0f / 3;

engine::Rect BoxRound(const std::vector<engine::Ref<engine::Renderer>>& renderers) {
    // Stays unset until the first renderer, so that a default rectangle doesn't stretch the box.
    // Null renderers are skipped.
    std::optional<engine::Rect> box;
    for (const auto& renderer : renderers) {
        if (renderer) box = box ? box->Including(renderer->Bounds()) : renderer->Bounds();
    }
    return box.value_or(engine::Rect());
}

}  // namespace

void Surface::Describe(engine::Schema<Surface>& schema) {
    schema.Field("xPosition", &Surface::xPosition)
        .Field("yPosition", &Surface::yPosition)
        .Field("width", &Surface::width)
        .Field("height", &Surface::height)
        .Field("SortingLayerBottom", &Surface::SortingLayerBottom)
        .Field("IsWater", &Surface::IsWater);
}

bool Surface::Supports(float ownerX, float x, float itemWidth) const {
    return std::abs(x - ownerX - xPosition) + itemWidth * kSupportedShare / 2 <= width / 2;
}

void SurfaceGroup::Describe(engine::Schema<SurfaceGroup>& schema) {
    schema.Field("SurfaceName", &SurfaceGroup::SurfaceName)
        .Field("IsOpen", &SurfaceGroup::IsOpen)
        .Field("IsOpenSurface", &SurfaceGroup::IsOpenSurface)
        .Field("surfaces", &SurfaceGroup::surfaces)
        .Field("boundsMode", &SurfaceGroup::boundsMode)
        .Field("GroupBounds", &SurfaceGroup::GroupBounds)
        .Field("GroupBounds2", &SurfaceGroup::GroupBounds2)
        .Field("renderers", &SurfaceGroup::renderers);
}

bool SurfaceGroup::Holds(const Surface* surface) const {
    // Compares addresses, so a copy with equal values isn't held.
    return std::ranges::any_of(surfaces, [surface](const Surface& each) { return &each == surface; });
}

engine::Rect SurfaceGroup::GetCurrentBounds(const engine::Object& owner) const {
    switch (boundsMode) {
        case SurfaceBoundsMode::MANUAL: return owner.ToWorld().Bounds(IsOpen ? GroupBounds2 : GroupBounds);
        case SurfaceBoundsMode::AUTO_RENDERER: return BoxRound(renderers);
        case SurfaceBoundsMode::NONE: break;
    }
    // NONE ends here too and yields a default rectangle.
    engine::Log::Error("Unknown SurfaceBoundsMode");
    return {};
}

}  // namespace mimsy
