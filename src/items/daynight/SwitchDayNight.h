#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Facility.h"
#include "engine/scene/Component.h"

namespace engine {
class Light;
}

namespace mimsy {

/// The base of everything that shows day or night: the sky, the windows. One flag says which it is for every house,
/// for the whole run (it starts as day and is never saved); any of them flips it, and then every one of them alive
/// shows its look again. One that stands in a house also colours the house's garden light.
class SwitchDayNight : public engine::Component {
public:
    static void Describe(engine::Schema<SwitchDayNight>& schema);

    static bool IsDay() { return *_isDay; }
    /// Flips day and night for all: the garden light, every look, and then `OnSwitch` with the new state.
    void Switch();
    /// Every one alive, in the order in which they started.
    static const std::vector<engine::Ref<SwitchDayNight>>& All() { return *_allDayNightSwitches; }
    /// After each switch, with whether it is day now.
    static engine::Event<bool>& OnSwitch() { return _onSwitchAction; }

protected:
    void OnStart() override;
    void OnDestroy() override;

    /// Shows the day or the night look, as the flag says.
    virtual void SetActionAnimation() {}
    void SetGardenLight(engine::Ref<engine::Light> light) { _gardenLight = std::move(light); }
    /// Gives the garden light the colour of the hour.
    void ColourGardenLight() const;

private:
    engine::Ref<engine::Light> _gardenLight;

    inline static engine::PerRun<std::vector<engine::Ref<SwitchDayNight>>> _allDayNightSwitches;
    inline static engine::PerRun<bool> _isDay{true};
    inline static engine::Event<bool> _onSwitchAction;
};

}  // namespace mimsy
