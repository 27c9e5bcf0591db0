/*
 * Counts game time in frames of a fixed length and tells when physics steps fall due. BeginFrame
 * moves the clock on, then the loop calls NextPhysicsStep until it returns false, which also
 * switches Delta back to the frame's length.
 */
#include "engine/core/Time.h"

#include "engine/core/Facility.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr double kFramesPerSecond = 60;
constexpr double kStepsPerSecond = 50;

struct Clock {
    std::int64_t frame = 0;
    std::int64_t physicsSteps = 0;
    double now = 0;
    float delta = Time::kFrame;
    float scale = 1;
    bool inPhysicsStep = false;
};

PerRun<Clock> state;

double StepsOwed() { return state->now * kStepsPerSecond - static_cast<double>(state->physicsSteps); }

}  // namespace

float Time::Delta() { return state->inPhysicsStep ? kPhysicsStep : state->delta; }
double Time::PreciseNow() { return state->now; }
double Time::PreciseUnscaledNow() { return static_cast<double>(state->frame) / kFramesPerSecond; }
std::int64_t Time::Frame() { return state->frame; }
float Time::Scale() { return state->scale; }
void Time::SetScale(float scale) { state->scale = std::max(scale, 0.0f); }
// Rounding can leave the steps owed slightly below 0, hence the clamp.
float Time::PhysicsFraction() { return Clamp01(static_cast<float>(StepsOwed())); }

void Time::BeginFrame() {
    ++state->frame;
    state->delta = kFrame * state->scale;
    state->now += state->scale / kFramesPerSecond;
}

bool Time::NextPhysicsStep() {
    constexpr double kRounding = 1e-6;
    // At scale 1, frame 6 brings the steps owed to 5 in all. Without the tolerance, a rounding
    // error could put the fifth off to the next frame.
    state->inPhysicsStep = StepsOwed() >= 1 - kRounding;
    if (state->inPhysicsStep) ++state->physicsSteps;
    return state->inPhysicsStep;
}

}  // namespace engine
