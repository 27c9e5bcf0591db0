/*
 * Dresses a skeleton as the given character and plays its entrance. Choosing the character swaps
 * the rig and then the skin, and the entrance plays on whatever rig is then in place, so the
 * character should be chosen first. Missing rigs, skins, animations or animator are passed over in
 * silence.
 */
#include "minigames/missions_panel/CharacterResultRender.h"

#include "engine/animator/Animator.h"
#include "engine/skeleton/CanvasSkeleton.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(CharacterResultRender);

void CharacterResultRender::Describe(Schema<CharacterResultRender>& schema) {
    using Self = CharacterResultRender;
    schema.Extends<Component>()
        .Required("skeleton", &Self::_skeleton)
        .Field("animator", &Self::_animator)
        .Field("skeletonCharacters", &Self::_skeletonCharacters)
        .Field("jumpAnimation", &Self::_jumpAnimation)
        .Field("mimsySkin", &Self::_mimsySkin)
        .Field("defaultSkin", &Self::_defaultSkin);
}

CharacterResultRender& CharacterResultRender::Initialize(Characters character) {
    ChangeCharacter(character);
    return *this;
}

void CharacterResultRender::ChangeCharacter(Characters character) {
    // A character without an entry keeps the rig already shown.
    if (const Ref<Rig>* rig = _skeletonCharacters.Find(character)) _skeleton->SetRig(*rig);
    const std::string& skin = character == Characters::MIMSY ? _mimsySkin : _defaultSkin;
    // Asked after the rig is set, so the skin is looked for on the new character.
    if (!skin.empty() && _skeleton->HasSkin(skin)) _skeleton->SetSkin(skin);
}

void CharacterResultRender::PlayStartAnimation() {
    if (_animator) _animator->SetTrigger("Start");
    if (_skeleton->HasAnimation(_jumpAnimation)) _skeleton->Play(0, _jumpAnimation, true);
}

}  // namespace mimsy
