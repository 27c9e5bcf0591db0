#pragma once

#include <memory>
#include <vector>

#include "engine/core/Facility.h"
#include "engine/core/Random.h"
#include "engine/tween/Timeline.h"

namespace engine::tween {

/// Owns all tweens, and advances them once a frame in the order they were made. Private to this folder.
class Player : public Facility {
public:
    void Run(Phase phase) override;

    template <class Handle = Tween>
    Handle Play(const std::shared_ptr<Timeline>& timeline) {
        _timelines.push_back(timeline);
        return Handle(timeline);
    }

    /// A snapshot, so that callbacks may start and kill tweens while it is walked.
    std::vector<Tween> Find(const std::function<bool(const Timeline&)>& wanted) const;

    /// Shakes are decoration, and leave the game's generator alone.
    RandomStream& Jitter() { return _jitter; }

private:
    std::vector<std::shared_ptr<Timeline>> _timelines;
    RandomStream _jitter;
};

}  // namespace engine::tween
