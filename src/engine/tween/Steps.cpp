#include "engine/tween/Steps.h"

#include <algorithm>

namespace engine::tween {

void Steps::Add(double start, std::shared_ptr<Timeline> timeline) {
    if (timeline->IsStep() || timeline.get() == this) return;
    timeline->BecomeStep();
    _lastStart = start;
    _passSeconds = std::max(_passSeconds, start + timeline->TotalSeconds());
    _steps.insert(std::ranges::upper_bound(_steps, start, {}, &Step::start), {start, std::move(timeline)});
}

void Steps::Kill() {
    Timeline::Kill();
    KillSteps();
}

void Steps::KillSteps() {
    for (const Step& step : _steps) step.timeline->Kill();
}

/// Going back, the last step is undone first, so that a property shared by several ends on its earliest value.
void Steps::Show(double time) {
    const bool backwards = time < _shown;
    _shown = time;
    for (std::size_t i = 0; i < _steps.size() && IsAlive(); ++i) {
        const Step step = _steps[backwards ? _steps.size() - 1 - i : i];
        step.timeline->Seek(time - step.start);
    }
}

}  // namespace engine::tween
