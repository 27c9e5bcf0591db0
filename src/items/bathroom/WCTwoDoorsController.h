#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Skeleton;
}

namespace mimsy {

class CharacterActivityZone;
class ItemStorageHandler;
class TrashControl;

/// A toilet in a cabinet with two doors. With the doors open, its shelves and its seat can be used, its bin takes
/// rubbish, and its lid and its flush answer; each door change holds every touch off for a moment, so that a quick
/// second tap cannot catch the doors half way.
class WCTwoDoorsController : public engine::Component {
public:
    static constexpr int kDoorTrack = 0;
    static constexpr int kLidTrack = 1;
    static constexpr int kFlushTrack = 2;
    static constexpr float kLockSeconds = 0.1f;

    static void Describe(engine::Schema<WCTwoDoorsController>& schema);

    void OpenDoors();
    void CloseDoors();
    void OnClickWC();
    void OpenWC();
    void CloseWC();
    void OnFlush();

    bool IsDoorOpen() const { return _isDoorOpen; }
    bool IsWCOpen() const { return _isWCOpen; }

protected:
    void OnValidate() override;
    void OnStart() override;

private:
    void SetDoors(bool open);
    void EnableBin(bool enable) const;

    engine::Ref<engine::Skeleton> _skeleton;
    engine::Ref<TrashControl> _trashControl;
    engine::Ref<ItemStorageHandler> _itemStorageHandler;
    engine::Ref<CharacterActivityZone> _characterActivityZone;
    std::string _openDoorsAnimation;
    std::string _closeDoorsAnimation;
    std::string _openWCAnimation;
    std::string _closeWCAnimation;
    std::string _flushAnimation;
    bool _isDoorOpen = false;
    bool _isWCOpen = false;
    bool _isAnimating = false;
};

}  // namespace mimsy
