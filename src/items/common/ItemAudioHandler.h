#pragma once

#include "WickFramework/audio/GameAudio.h"
#include "engine/scene/Component.h"

namespace mimsy {

/// Plays an item's sounds: when it is tapped, picked up, put down, or refused.
class ItemAudioHandler : public engine::Component {
public:
    static void Describe(engine::Schema<ItemAudioHandler>& schema);

protected:
    void OnCreate() override;

private:
    wick::GameAudio _onPressSFX;
    wick::GameAudio _onPickSFX;
    wick::GameAudio _onDropOKSFX;
    wick::GameAudio _onDropKOSFX;
};

}  // namespace mimsy
