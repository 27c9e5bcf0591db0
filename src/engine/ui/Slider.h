#pragma once

#include "engine/ui/Arrangement.h"
#include "engine/ui/Control.h"

namespace engine {

class Image;

/// A value in a range, shown by a fill and a handle that each move within their parent. It grows rightwards or upwards.
class Slider : public Control, public DragHandler {
public:
    static void Describe(Schema<Slider>& schema);

    float Value() const { return _value; }
    /// Clamps it, and raises `onValueChanged` if that is a change.
    void SetValue(float value);
    void SetValueSilently(float value);
    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);
    /// The value's place in the range, in 0..1.
    float Fraction() const { return InverseLerp(_min, _max, _value); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    BoundEvent<float> onValueChanged;

protected:
    void OnEnable() override;

private:
    void ShowValue();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    Axis _axis = Axis::Horizontal;
    /// Stretched up to the value.
    Ref<Object> _fill;
    /// Or an image that keeps its size and is uncovered up to the value.
    Ref<Image> _filledImage;
    Ref<Object> _handle;
};

}  // namespace engine
