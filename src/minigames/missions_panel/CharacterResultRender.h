#pragma once

#include "app/cast/Characters.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class CanvasSkeleton;
class Rig;
}  // namespace engine

namespace mimsy {

/// The game's friend on the panel, who jumps in as it opens.
class CharacterResultRender : public engine::Component {
public:
    static void Describe(engine::Schema<CharacterResultRender>& schema);

    CharacterResultRender& Initialize(Characters character);
    /// Mimsy wears her own skin; the others the common one.
    void ChangeCharacter(Characters character);
    void PlayStartAnimation();

private:
    engine::Ref<engine::CanvasSkeleton> _skeleton;
    engine::Ref<engine::Animator> _animator;
    engine::OrderedMap<Characters, engine::Ref<engine::Rig>> _skeletonCharacters;
    std::string _jumpAnimation = "Common/jump";
    std::string _mimsySkin;
    std::string _defaultSkin;
};

}  // namespace mimsy
