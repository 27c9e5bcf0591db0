/*
 * Finds the bin under a screen point and animates its size while something is held over it.
 */
#include "houses/drawer/ItemUIBin.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Pointer.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr float kHoveredScale = 1.4f;
constexpr float kGrowSeconds = 0.2f;

}  // namespace

ENGINE_REGISTER(ItemUIBin);

Ref<ItemUIBin> ItemUIBin::At(Vec2 screenPoint) {
    for (const auto& object : EventSystem::Raycast(screenPoint)) {
        // The component must sit on the very object that was hit; parents are not searched.
        if (const auto bin = object->GetComponent<ItemUIBin>()) return bin;
    }
    return {};
}

void ItemUIBin::SetHovered(bool hovered) {
    // Stops a half-finished growth, which would otherwise fight the shrinking.
    tween::KillAll(GetObject());
    tween::Scale(*this, GetObject(), hovered ? kHoveredScale : 1.0f, kGrowSeconds).Ease(Ease::OutBack);
}

}  // namespace mimsy
