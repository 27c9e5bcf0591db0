/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle, or the
 * fill amount of an image. Presses and drags become values in OnDrag, and all changes of the value
 * pass through SetValueSilently, which limits it and updates the visuals.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

namespace engine {

ENGINE_REGISTER(Slider);

void Slider::Describe(Schema<Slider>& schema) {
    schema.Extends<Control>()
        .Field("value", &Slider::_value)
        .Field("min", &Slider::_min)
        .Field("max", &Slider::_max)
        .Field("wholeNumbers", &Slider::_wholeNumbers)
        .Field("axis", &Slider::_axis)
        .Field("fill", &Slider::_fill)
        .Field("filledImage", &Slider::_filledImage)
        .Field("handle", &Slider::_handle)
        .Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    // Compared after rounding and clamping, so dragging on past an end raises nothing.
    if (_value != before) onValueChanged.Raise(_value);
}

void Slider::SetValueSilently(float value) {
    // NaN would survive the clamping, so it leaves the old value in place.
    if (!std::isnan(value)) _value = Clamp(_wholeNumbers ? Round(value) : value, _min, _max);
    ShowValue();
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // The value jumps to the finger at the press, without waiting for the drag threshold.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsUsable()) return;
    const Ref<Object> mover = _handle ? _handle : _fill;
    // Anchors are fractions of the parent's box, so the finger must be measured in that same box
    // for the handle to land under it.
    const Element& track = mover ? *mover->Parent()->GetComponentInAncestors<Element>() : GetElement();
    const int along = IndexOf(_axis);
    const Rect box = track.Box();
    // On a track from -100 to 100, a finger at 40 is at 0.7, which in a range of 0 to 10 gives 7.
    SetValue(Lerp(_min, _max, InverseLerp(box.min[along], box.max[along], track.ScreenToLocal(event.position)[along])));
}

void Slider::OnEnable() {
    Control::OnEnable();
    // Brings a value loaded from content into its range and shows it, without raising an event.
    SetValueSilently(_value);
}

void Slider::ShowValue() {
    const int along = IndexOf(_axis);
    if (_filledImage) _filledImage->SetFillAmount(Fraction());
    if (_fill) {
        Element& fill = Element::Of(*_fill);
        // A fill that content did not stretch has its sprite's size, which would be added to the span.
        if (fill.GetAnchor() == Anchor{}) fill.SetSize({0, 0});
        Anchor span = Anchor::Fill();
        span.max[along] = Fraction();
        fill.SetAnchor(span);
    }
    if (_handle) {
        Vec2 point{0.5f, 0.5f};
        point[along] = Fraction();
        Element::Of(*_handle).SetAnchor(Anchor::At(point));
    }
}

}  // namespace engine
