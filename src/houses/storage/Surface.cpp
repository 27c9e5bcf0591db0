#include "houses/storage/Surface.h"

#include <algorithm>
#include <cmath>

namespace mimsy {

namespace {

constexpr float kSupportedShare = 1.0f / 3;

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
        .Field("surfaces", &SurfaceGroup::surfaces);
}

bool SurfaceGroup::Holds(const Surface* surface) const {
    return std::ranges::any_of(surfaces, [surface](const Surface& each) { return &each == surface; });
}

}  // namespace mimsy
