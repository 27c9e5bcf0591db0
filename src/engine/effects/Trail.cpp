/*
 * Each late update ages the recorded steps and drops the old ones, then records the object's place
 * if it has moved. Draw and Bounds build their ribbon from those steps.
 */
#include "engine/effects/Trail.h"

#include "engine/core/Time.h"

namespace engine {

ENGINE_REGISTER(Trail);

void Trail::Describe(Schema<Trail>& schema) {
    schema.Extends<Renderer>()
        .Field("life", &Trail::_life)
        .Field("width", &Trail::_width)
        .Field("endWidth", &Trail::_endWidth)
        .Field("endColor", &Trail::_endColor)
        .Field("removeWhenDetached", &Trail::_removeWhenDetached);
    schema.Operation("Clear", &Trail::Clear);
}

Rect Trail::Bounds() const { return BoundsOf(InWorld(), GetObject().ToWorld().origin); }

void Trail::Draw(Painter& painter) {
    // A single step would be painted as a dot under an object at rest.
    if (_steps.size() > 1) PaintRibbon(painter, InWorld(), LineCap::Round, *SharedMaterial());
}

void Trail::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void Trail::OnLateUpdate() {
    Age(Time::Delta());
    Follow(GetObject().ToWorld().origin);
    // Follow restarts _stillFor at each move, so by now the older steps have gone.
    if (_removeWhenDetached && _stillFor > _life && !GetObject().Parent()) GetObject().Destroy();
}

void Trail::Age(float seconds) {
    _stillFor += seconds;
    for (Step& step : _steps) step.age += seconds;
    // The newest step stays, as the place from which the next move starts.
    while (_steps.size() > 1 && _steps.front().age >= _life) _steps.pop_front();
}

void Trail::Follow(Vec2 position) {
    if (!_steps.empty() && Approximately(_steps.back().position, position)) return;
    // After a rest this step may be far older than _life, and the next Age would drop it at once.
    if (_steps.size() == 1) _steps.front().age = 0;
    _steps.push_back({position});
    _stillFor = 0;
}

std::vector<RibbonPoint> Trail::InWorld() const {
    std::vector<RibbonPoint> ribbon;
    for (const Step& step : _steps) {
        const float faded = InverseLerp(0, _life, step.age);
        ribbon.push_back({step.position, Lerp(_width, _endWidth, faded), Lerp(Color::White(), _endColor, faded)});
    }
    return ribbon;
}

}  // namespace engine
