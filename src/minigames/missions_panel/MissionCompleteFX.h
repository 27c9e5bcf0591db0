#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace mimsy {

/// The medal of a mission row: it bursts on ("Set") when the mission is met, or simply stands there, over a grey
/// veil, for one met before.
class MissionCompleteFX : public engine::Component {
public:
    static void Describe(engine::Schema<MissionCompleteFX>& schema);

    void Initialize();
    void PlaySetAnimation();
    void SetAsCompleted(bool showGreyPanel);

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Object> _explosionPS;
    engine::Ref<engine::Object> _idlePS;
    engine::Ref<engine::Image> _shadowImage;
    engine::Ref<engine::Image> _completeMedal;
};

}  // namespace mimsy
