#pragma once

#include "app/cast/Characters.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class Puppet;
class Rig;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace mimsy {

/// One card, with one of the cast alive on its face.
class MemoryCardView : public engine::Component, public engine::PressListener {
public:
    static void Describe(engine::Schema<MemoryCardView>& schema);

    /// Leaves it face down and inactive, ready to be dealt.
    void Initialize(const engine::Entity& owner, std::function<void()> onClick);
    void UpdateCharacter(Characters character);

    /// Takes over from a flip that is under way.
    void Flip(bool show);
    void PlaySkeletonAnimation(std::string_view animationName, bool loop);
    void Shake();
    /// Celebrates that its pair was found.
    void Find();

    bool IsFaceShown() const { return _front->IsActiveSelf(); }
    /// How many of the cast it can show.
    int FaceCount() const { return static_cast<int>(_spritesBG.size()); }

protected:
    void OnColliderClick() override { _onClick.Raise(); }

private:
    void ShowFace(bool show);

    engine::Ref<engine::Object> _back;
    engine::Ref<engine::Object> _front;
    engine::Ref<engine::Object> _foundBadge;
    engine::Ref<engine::AudioClip> _sfxFlipCard;
    engine::Ref<engine::SpriteRenderer> _spriteRendererBG;
    engine::Ref<engine::Puppet> _skeletonCharacter;
    /// These two are in the order of `Characters`.
    std::vector<engine::Ref<engine::Sprite>> _spritesBG;
    std::vector<engine::Ref<engine::Rig>> _skeletonDataAssets;

    engine::Event<> _onClick;
    engine::Tween _flip;
    engine::Tween _shake;
};

}  // namespace mimsy
