#pragma once

#include <string>

#include "items/daynight/SwitchDayNight.h"

namespace engine {
class Skeleton;
}

namespace mimsy {

/// A window that only looks out: its day or its night view loops on track 1 of its skeleton.
class WindowDayNightSwitch : public SwitchDayNight {
public:
    static void Describe(engine::Schema<WindowDayNightSwitch>& schema);

protected:
    void SetActionAnimation() override;

private:
    engine::Ref<engine::Skeleton> _skeletonAnimation;
    std::string _dayAnimation = "day";
    std::string _nightAnimation = "night";
};

}  // namespace mimsy
