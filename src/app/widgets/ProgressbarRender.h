#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Particles;
class Slider;
}  // namespace engine

namespace mimsy {

/// The progress bar of the mini-games. Values are in 0..1.
class ProgressbarRender : public engine::Component {
public:
    static void Describe(engine::Schema<ProgressbarRender>& schema);

    /// Goes on from wherever the bar is. The particles play at the end, and only for a value of exactly 1.
    virtual void UpdateValue(float value, float animationTime = 0, bool showEndParticles = false);
    void UpdateColor(engine::Color color);
    /// Takes the colour from that far along the ramp.
    void UpdateColor(float progress);

    float Value() const;

private:
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Image> _fillImage;
    std::vector<engine::Color> _colors;
    engine::Ref<engine::Particles> _endParticles;
    engine::RoutineHandle _animation;
};

}  // namespace mimsy
