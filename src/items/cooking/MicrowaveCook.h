#pragma once

#include "items/cooking/DisplayingCook.h"

namespace mimsy {

/// A microwave, whose door opens as an ingredient comes near.
class MicrowaveCook : public DisplayingCook {
public:
    static void Describe(engine::Schema<MicrowaveCook>& schema);

    void OpenDoor(engine::Ref<engine::Object> item);
    void CloseDoor() { SetDoorOpen(false); }
    /// Keeps a state of its own, of which the two above know nothing.
    void OpenCloseMicrowave();

protected:
    void OnValidate() override;
    engine::Routine PlayCookingAnimation() override;

private:
    int _microWaveTrack = 0;
    std::string _openAnimationName;
    std::string _closeAnimationName;
    bool _open = false;
};

}  // namespace mimsy
