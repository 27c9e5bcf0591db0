#pragma once

#include "engine/ui/Arrangement.h"
#include "engine/ui/Element.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// Slides its content along one axis under a finger, glides on after it, and springs back from beyond the ends. The
/// view is its own element's box, all of which takes touches. Add a Clip to hide what is outside.
class ScrollView : public Widget, public DragHandler, public WheelHandler {
public:
    static void Describe(Schema<ScrollView>& schema);

    Element& Content() const { return Element::Of(*_content); }
    /// 0 shows the content's left or top end, and 1 the other.
    float Progress() const;
    /// Stops any glide.
    void SetProgress(float progress);
    bool IsDragging() const { return _finger.has_value(); }
    /// Of the content along the axis, in canvas pixels a second.
    float Velocity() const { return _velocity; }
    void StopMovement() { _velocity = 0; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float amount) override;

    /// Carries `Progress` whenever the content has moved.
    BoundEvent<float> onScrolled;

protected:
    /// The offsets at which the content's left or top end, and its other end, meet the edge of the view.
    struct Range {
        float start = 0;
        float end = 0;

        float Nearest(float offset) const { return Clamp(offset, std::min(start, end), std::max(start, end)); }
    };

    virtual Range Limits() const;
    /// Moves the content in a frame in which no finger holds it.
    virtual void Coast(float seconds);

    void OnDisable() override;
    void OnLateUpdate() override;

    int Along() const { return IndexOf(_axis); }
    /// The content's local position along the axis.
    float Offset() const;
    void SetOffset(float offset);
    /// Brings the content a frame nearer to rest at `offset`.
    void SpringTo(float offset, float smoothTime, float seconds);

    Axis _axis = Axis::Vertical;

private:
    float FingerAt(const PointerEvent& event) const;

    Ref<Object> _content;
    bool _elastic = true;
    bool _inertia = true;
    std::optional<int> _finger;
    /// From the finger to the content's offset, when the drag began.
    float _grip = 0;
    float _velocity = 0;
    std::optional<float> _lastOffset;
};

}  // namespace engine
