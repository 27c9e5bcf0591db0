/*
 * Keeps child timelines in order of start time and shows each of them at its own share of the
 * sequence's time. Adding a step extends the pass to cover it, and killing or destroying the
 * sequence kills its steps.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Timeline.h"

namespace engine::tween {

/// The timeline behind a `Sequence`. Private to this folder.
class Steps : public Timeline {
public:
    explicit Steps(const Entity& owner) : Timeline(owner, 0.0) {}
    ~Steps() override { KillSteps(); }

    double End() const { return _passSeconds; }
    double LastStart() const { return _lastStart; }

    void Add(double start, std::shared_ptr<Timeline> timeline);
    void Kill() override;

private:
    struct Step {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    void Show(double time) override;
    void KillSteps();

    std::vector<Step> _steps;  ///< By start time.
    double _lastStart = 0.0;
    // Lies before any step, so the first Show counts as going forwards.
    double _shown = kBeforeStart;
};

}  // namespace engine::tween
