#pragma once

#include <vector>

#include "engine/core/Facility.h"
#include "engine/scene/Component.h"

namespace engine {
class Light;
}

namespace mimsy {

/// The light that a window lets into a dark room: it comes on when a light switch puts the house's lights out, and goes
/// when they come back on. It takes the colour of the hour, sunny by day and moonlit by night.
class WindowIlumination : public engine::Component {
public:
    static void Describe(engine::Schema<WindowIlumination>& schema);

    /// For every window light alive.
    static void ActivateIlumination(bool active);
    static void SwitchColor(bool isDay);
    static const std::vector<engine::Ref<WindowIlumination>>& All() { return *_allWindowIluminations; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Light> _windowLight;
    engine::Color _dayColor;
    engine::Color _nightColor;

    inline static engine::PerRun<std::vector<engine::Ref<WindowIlumination>>> _allWindowIluminations;
};

}  // namespace mimsy
