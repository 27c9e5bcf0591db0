#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Element.h"

namespace mimsy {

/// The space between two icons of the character panel. It widens to make room for one who is coming back.
class PlacementGapView : public engine::Widget {
public:
    static void Describe(engine::Schema<PlacementGapView>& schema);

    /// `parent` is the row that lays it out.
    PlacementGapView& Initialize(engine::Ref<engine::Object> parent);
    void Expand(bool animate) { Resize(_expandedWidth, animate); }
    void Collapse(bool animate) { Resize(_originalWidth, animate); }

private:
    void Resize(float width, bool animate);
    void SetWidth(float width) const;

    float _originalWidth = 0;
    float _expandedWidth = 400;
    float _animationDuration = 0.1f;

    engine::Ref<engine::Object> _parent;
    engine::Tween _resizing;
};

}  // namespace mimsy
