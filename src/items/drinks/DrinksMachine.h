#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Skeleton;
}

namespace mimsy {

/// A machine of one drink, on track 1, that fills a glass held under its spout while it is enabled.
class DrinksMachine : public engine::Component {
public:
    static void Describe(engine::Schema<DrinksMachine>& schema);

    void ServeDrink(engine::Ref<engine::Object> brodcasterObject);
    /// Also while it is disabled, so that a spout never runs on.
    void StopServingDrink();
    void SetEnabled(bool value) { _isEnabled = value; }
    bool IsEnabled() const { return _isEnabled; }

protected:
    void OnCreate() override;

private:
    static constexpr int kSpoutTrack = 1;

    std::string _serveDrinkAnimation;
    std::string _stopDrinkAnimation;
    engine::Color _drinkColor;
    engine::Ref<engine::Skeleton> _skeleton;
    bool _isEnabled = true;
};

}  // namespace mimsy
