#pragma once

#include "WickFramework/audio/GameAudio.h"
#include "engine/schema/BoundEvent.h"
#include "houses/behaviours/ItemBehaviour.h"

namespace mimsy {

/// A collectible figure in its box. A tap opens it, once: the box tells its look (`_onOpen`), and after
/// `_appearDelayTime` the figure pops out where the box stood, on the same shelf if it stood on one, and the box is
/// gone. The figure is saved in the box's place as it arrives.
class KeepsyHandler : public ItemBehaviour {
public:
    static void Describe(engine::Schema<KeepsyHandler>& schema);

    void OpenPresent();
    bool IsOpened() const { return _alreadyOpened; }

protected:
    void OnTouched() override { OpenPresent(); }

private:
    engine::Routine DelayedItemAppear();

    /// What it holds.
    engine::Ref<ItemModelData> _containingItem;
    float _appearDelayTime = 0.5f;
    engine::BoundEvent<> _onOpen;
    wick::GameAudio _openSFX;
    bool _alreadyOpened = false;
};

}  // namespace mimsy
