#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "minigames/kit/SoundLoop.h"

namespace engine {
class AudioClip;
class AudioSource;
class Body;
}  // namespace engine

namespace mimsy {

/// The ball that the finger pulls through the maze, as it is heard: it rolls louder the faster it goes, and knocks on
/// the walls that it meets.
class MazeBall : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<MazeBall>& schema);

    /// Empty while effects are muted.
    engine::Ref<engine::AudioSource> RollingSound() const { return _rolling.Source(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnContactBegin(const engine::Contact& contact) override;

private:
    engine::Ref<engine::AudioClip> _rollSFX;
    engine::Ref<engine::AudioClip> _bumpSFX;

    engine::Ref<engine::Body> _body;
    SoundLoop _rolling;
    float _lastBump = -1;
};

}  // namespace mimsy
