/*
 * Sets the width of a gap, at once or over a short animation that lays out the parent row again at
 * each step; Initialize must come first, because the animation uses the parent it stores.
 */
#include "characters/panel/PlacementGapView.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PlacementGapView);

void PlacementGapView::Describe(Schema<PlacementGapView>& schema) {
    schema.Extends<Widget>()
        .Field("originalWidth", &PlacementGapView::_originalWidth)
        .Field("expandedWidth", &PlacementGapView::_expandedWidth)
        .Field("animationDuration", &PlacementGapView::_animationDuration);
}

PlacementGapView& PlacementGapView::Initialize(Ref<Object> parent) {
    _parent = parent;
    SetWidth(_originalWidth);
    return *this;
}

void PlacementGapView::Resize(float width, bool animate) {
    // Killed even for an immediate resize, or the old animation would go on overwriting the new
    // width.
    _resizing.Kill();
    if (!animate) return SetWidth(width);
    _resizing = tween::Value(*this, GetElement().Size().x, width, _animationDuration, [this](float now) {
        SetWidth(now);
        Layout::RebuildNow(*_parent);
    });
}

void PlacementGapView::SetWidth(float width) const { GetElement().SetSize({width, GetElement().Size().y}); }

}  // namespace mimsy
