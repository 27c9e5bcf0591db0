#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Skeleton;
}

namespace mimsy {

class GlassFullGenerator;

/// A machine of one drink, on track 1, that fills a glass held under its spout while it is enabled. Tapped, it pours a
/// new glass of its own, through the GlassFullGenerator beside it: one at a time, however fast the taps come.
class DrinksMachine : public engine::Component {
public:
    static void Describe(engine::Schema<DrinksMachine>& schema);

    /// A new full glass, unless the machine is disabled or still pouring the last one.
    void GenerateDrink();
    void ServeDrink(engine::Ref<engine::Object> brodcasterObject);
    /// Also while it is disabled, so that a spout never runs on.
    void StopServingDrink();
    void SetEnabled(bool value) { _isEnabled = value; }
    bool IsEnabled() const { return _isEnabled; }
    bool IsServing() const { return _serving; }

protected:
    void OnCreate() override;
    /// A pour that a closed cupboard cut short must not keep the machine busy for ever.
    void OnDisable() override { _serving = false; }

private:
    static constexpr int kSpoutTrack = 1;

    /// The spout opens, the glass comes, and the machine is ready for the next a moment later.
    engine::Routine GenerateDrinkAnimation();

    std::string _serveDrinkAnimation;
    std::string _stopDrinkAnimation;
    engine::Color _drinkColor;
    engine::Ref<engine::Skeleton> _skeleton;
    engine::Ref<GlassFullGenerator> _glassFullGenerator;
    bool _serving = false;
    bool _isEnabled = true;
};

}  // namespace mimsy
