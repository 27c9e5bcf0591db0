#include "engine/tween/Player.h"

#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace engine::tween {

void Player::Run(Phase phase) {
    if (phase != Phase::Tweens) return;

    // Tweens that callbacks start are added behind this count, and wait for the next frame.
    const std::size_t count = _timelines.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timeline& timeline = *_timelines[i];
        if (timeline.IsStep() || timeline.settings.paused) continue;
        const float seconds = timeline.settings.unscaled ? Time::UnscaledDelta() : Time::Delta();
        // A setter that throws would do so again in every frame.
        if (!Guard(timeline.Owner(), [&] { timeline.Advance(seconds); })) timeline.Kill();
    }
    std::erase_if(_timelines, [](const auto& timeline) { return !timeline->IsAlive(); });
}

std::vector<Tween> Player::Find(const std::function<bool(const Timeline&)>& wanted) const {
    std::vector<Tween> found;
    for (const auto& timeline : _timelines) {
        if (timeline->IsAlive() && wanted(*timeline)) found.emplace_back(timeline);
    }
    return found;
}

}  // namespace engine::tween
