#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

namespace mimsy {

/// Plays a tune from when its scene starts: the place's own music, which a radio gives back when it is switched off.
class SceneMusic : public engine::Component {
public:
    static void Describe(engine::Schema<SceneMusic>& schema);

    engine::Ref<engine::AudioClip> Clip() const { return _clip; }

protected:
    void OnStart() override;

private:
    engine::Ref<engine::AudioClip> _clip;
};

}  // namespace mimsy
