#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Skeleton;
}

namespace mimsy {

class CharacterActivityZone;
class ItemStorageHandler;

/// A toilet in a booth. Its lid and its cistern answer only while its first storage group is open; the booth's door,
/// which a character's coming and going opens and closes, lets somebody sit on the seat and opens the shelf behind.
class WC_Controller : public engine::Component {
public:
    static constexpr int kTrack = 0;
    static constexpr int kSeatGroup = 0;
    static constexpr int kToiletGroup = 0;
    static constexpr int kBoothGroup = 2;

    static void Describe(engine::Schema<WC_Controller>& schema);

    void OnPressToilet();
    void OnPressCisterna();
    void OnCharacterOpenDoor();
    void OnCharacterCloseDoor();

protected:
    void OnValidate() override;
    void OnCreate() override;

private:
    bool IsToiletReachable() const;
    void Play(const std::string& animation) const;

    engine::Ref<CharacterActivityZone> _activityZone;
    engine::Ref<ItemStorageHandler> _storageHandler;
    engine::Ref<engine::Skeleton> _skeletonAnimation;
    std::string _closeToiletAnimation;
    std::string _openToiletAnimation;
    std::string _openDoorAnimation;
    std::string _waterToiletAnimation;
    bool _doActionAfterWaterAnimation = false;
};

}  // namespace mimsy
