#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "houses/behaviours/LoopingSound.h"

namespace engine {
class Skeleton;
}

namespace mimsy {

/// A basin whose tap runs and stops at a touch of its zone, while the cabinet below keeps its own doors.
class SinkAndCabinet : public engine::Component {
public:
    static void Describe(engine::Schema<SinkAndCabinet>& schema);

    void WaterOn();
    void WaterOff();
    void OnPressedZone();

    bool IsWaterOn() const { return _waterOn; }

protected:
    void OnValidate() override;
    void OnCreate() override;
    void OnDisable() override;

private:
    void SetWater(bool on);

    engine::Ref<engine::Skeleton> _skeletonAnimation;
    std::string _sinkOnAnimation;
    int _sinkTrack = 0;
    std::string _sinkOffAnimation;
    bool _waterOn = false;
    engine::Ref<engine::AudioClip> _waterSound;
    LoopingSound _water;
};

}  // namespace mimsy
