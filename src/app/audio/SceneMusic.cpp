#include "app/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"

namespace mimsy {

/// Plays a tune from when its scene starts.
class SceneMusic : public engine::Component {
public:
    static void Describe(engine::Schema<SceneMusic>& schema) {
        schema.Required("clip", &SceneMusic::_clip).Shorthand("clip");
    }

protected:
    void OnStart() override {
        if (const auto audio = AudioManager::Get()) audio->PlayMusic(_clip);
    }

private:
    engine::Ref<engine::AudioClip> _clip;
};

ENGINE_REGISTER(SceneMusic);

}  // namespace mimsy
