#include "minigames/kit/StepBar.h"

#include "app/widgets/ProgressbarRender.h"

namespace mimsy {

using namespace engine;

namespace {
constexpr float kStepSeconds = 0.5f;
}

StepBar StepBar::Emptied(Ref<ProgressbarRender> bar) {
    StepBar steps(bar);
    steps.Reset();
    return steps;
}

void StepBar::Reset() {
    _bar->UpdateValue(0);
    _bar->UpdateColor(0.0f);
}

void StepBar::Show(float done, float needed) {
    // The bar celebrates only at exactly 1, which a last step worth more than one would overshoot.
    _bar->UpdateValue(Clamp01(done / needed), kStepSeconds, /*showEndParticles=*/true);
}

}  // namespace mimsy
