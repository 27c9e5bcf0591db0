#pragma once

#include "items/cooking/DisplayingCook.h"

namespace mimsy {

class ItemStorageHandler;
class MultiStorageSkeletonAnimationsHandler;

/// An oven, which is also a cupboard: its door is the first group of its storage. The start animation closes the door
/// and the finish animation opens it.
class OvenCook : public DisplayingCook {
public:
    static void Describe(engine::Schema<OvenCook>& schema);

    void OpenDoor(engine::Ref<engine::Object> item);
    void CloseDoor();

protected:
    engine::Routine PlayCookingAnimation() override;

private:
    int& DoorState() const;
    void MarkDoorOpen();

    engine::Ref<MultiStorageSkeletonAnimationsHandler> _multiStorage;
    engine::Ref<ItemStorageHandler> _itemStorage;
};

}  // namespace mimsy
