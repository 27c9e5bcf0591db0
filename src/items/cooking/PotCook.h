#pragma once

#include "items/cooking/Cook.h"

namespace mimsy {

/// A pot, whose lid lifts as an ingredient comes near.
class PotCook : public Cook {
public:
    static void Describe(engine::Schema<PotCook>& schema);

    void OpenDoor(engine::Ref<engine::Object> item);
    void CloseDoor() { SetDoorOpen(false); }
};

}  // namespace mimsy
