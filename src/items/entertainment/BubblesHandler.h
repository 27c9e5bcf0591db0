#pragma once

#include "WickFramework/audio/GameAudio.h"
#include "engine/scene/Component.h"
#include "houses/behaviours/LoopingSound.h"

namespace engine {
class Particles;
}

namespace mimsy {

/// A bubble wand: dipped, it rests in its pot; blown, it streams bubbles and they fizz until it is dipped again.
class BubblesHandler : public engine::Component {
public:
    static void Describe(engine::Schema<BubblesHandler>& schema);

    void MakeBubbles(bool on);
    bool IsBlowing() const { return _blowing; }

protected:
    void OnCreate() override { MakeBubbles(false); }
    void OnDestroy() override { _fizz.Stop(); }

private:
    engine::Ref<engine::Object> _openBubbles;
    engine::Ref<engine::Object> _closeBubbles;
    engine::Ref<engine::Particles> _particles;
    wick::GameAudio _bubblesSound;
    LoopingSound _fizz;
    bool _blowing = false;
};

}  // namespace mimsy
