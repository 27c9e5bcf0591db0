/*
 * Moves a slider to a value, at once or over time, and tints its fill with a given colour or one
 * blended from a list. The value and the colour are independent: a caller that wants both to
 * change must call both methods.
 */
#include "app/widgets/ProgressbarRender.h"

#include "WickFramework/utilities/CoroutineUtils.h"
#include "engine/effects/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ProgressbarRender);

void ProgressbarRender::Describe(Schema<ProgressbarRender>& schema) {
    schema.Required("_slider", &ProgressbarRender::_slider)
        .Required("_fillImage", &ProgressbarRender::_fillImage)
        .Field("_colors", &ProgressbarRender::_colors)
        .Field("_endParticles", &ProgressbarRender::_endParticles);
    schema.Operation("UpdateValue", &ProgressbarRender::UpdateValue);
}

void ProgressbarRender::UpdateValue(float value, float animationTime, bool showEndParticles) {
    // Each step blends from where the slider is now, not from where it began: from 0 to 1, t =
    // 0.25 gives 0.25 and t = 0.5 then gives 0.625. From t = 1 on, the target is set exactly.
    const auto approach = [this, value](float t) {
        _slider->SetValue(Clamp01(t < 1 ? Lerp(_slider->Value(), value, t) : value));
    };
    const auto finish = [this, celebrates = showEndParticles && value == 1] {
        if (celebrates && _endParticles) _endParticles->Play();
    };

    // Two timers would otherwise pull the same slider to different values.
    _animation.Stop();
    if (animationTime > 0 && CanRunRoutines()) {
        _animation = wick::CoroutineUtils::StartTimer(*this, animationTime, approach, finish);
    } else {
        approach(1);
        finish();
    }
}

void ProgressbarRender::UpdateColor(Color color) { _fillImage->SetTint(color); }

void ProgressbarRender::UpdateColor(float progress) {
    if (_colors.empty()) return;
    // Three colours and a progress of 0.75 give place 1.5, so halfway between colours 1 and 2. At
    // progress 1 `below` is already the last index, and std::min keeps its neighbour inside the
    // list.
    const int last = static_cast<int>(_colors.size()) - 1;
    const float place = static_cast<float>(last) * Clamp01(progress);
    const int below = FloorToInt(place);
    UpdateColor(Lerp(_colors[below], _colors[std::min(below + 1, last)], place - static_cast<float>(below)));
}

float ProgressbarRender::Value() const { return _slider->Value(); }

}  // namespace mimsy
