#pragma once

#include <string>

#include "items/daynight/SwitchDayNight.h"

namespace engine {
class Skeleton;
}

namespace mimsy {

/// A window with curtains. Its view loops day or night on track 1, its curtains open and close on track 2, and the
/// sunlight that it lets in shines only by day, and, if the curtains hide it, while they are open. Day and night
/// change only through open curtains.
class WindowController : public SwitchDayNight {
public:
    static void Describe(engine::Schema<WindowController>& schema);

    /// A tap on the glass: day becomes night, or night day, unless the curtains are shut or moving.
    void ChangeDayNight();
    void OpenCurtain();
    void CloseCurtain();
    /// A tap on a curtain: it opens a shut one, and shuts an open one.
    void ToggleCurtain();
    /// The sunlight shines by day, through open curtains or curtains that do not hide it.
    void CheckDayLight();
    void ActiveLightsInitially();

    bool IsCurtainOpened() const { return _isCurtainOpened; }

protected:
    void OnStart() override;
    void SetActionAnimation() override;

private:
    /// Plays a curtain's move, and takes no other for a moment.
    void MoveCurtain(const std::string& animation, bool opened);

    bool _isCurtainOpened = true;
    engine::Ref<engine::Skeleton> _skeleton;
    bool _isAnimating = false;
    std::string _dayAnimation = "day";
    std::string _nightAnimation = "night";
    std::string _openCurtainAnimation = "open";
    std::string _closeCurtainAnimation = "close";
    engine::Ref<engine::Light> _dayLight;
    bool _curtainsHideLight = true;
};

}  // namespace mimsy
