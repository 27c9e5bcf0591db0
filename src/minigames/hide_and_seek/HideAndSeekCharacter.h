#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class Skeleton;
}  // namespace engine

namespace mimsy {

/// Hopsy, who jumps behind a hiding place, ducks out of sight, and pops up again where he hid. His skeleton is on a
/// child and drawn behind every place, so a place hides whatever of him is below its top.
class HideAndSeekCharacter : public engine::Component {
public:
    static void Describe(engine::Schema<HideAndSeekCharacter>& schema);

    /// Standing, idle and in sight, where he began the game.
    void Reset();
    void Win();
    void Loose();

    /// Jumps there, in an arc, and idles.
    engine::Routine GoTo(engine::Vec2 point);
    /// Ducks out of sight.
    engine::Routine Hide();
    /// Pops up again, cheering when he was found and sorry when he was not.
    engine::Routine Show(bool isSolution);
    /// Only the tips of his ears rise over the place and drop again: a clue for a child who cannot find him.
    engine::Routine Peek();

    bool IsShown() const;
    bool IsPeeking() const { return _peeking; }
    engine::Skeleton& Skeleton() const { return *_skeleton; }
    engine::Vec2 OriginalPosition() const { return _originalPosition; }

protected:
    void OnCreate() override;
    void OnValidate() override;

private:
    void PlayLooping(const std::string& animation);
    engine::Tween ScaleTo(float scale, float seconds);

    engine::Ref<engine::Skeleton> _skeleton;
    std::string _idleAnimation = "Common/idle";
    std::string _runAnimation = "Common/jump";
    std::string _winAnimation = "Common/win";
    std::string _looseAnimation = "Common/lose";
    engine::Ref<engine::AudioClip> _jumpSFX;
    engine::Ref<engine::AudioClip> _peekSFX;
    /// How large he is while he peeks: just the tips of his ears clear a place.
    float _peekScale = 0.6f;
    engine::Vec2 _originalPosition{};
    engine::Tween _scaling;
    bool _peeking = false;
};

}  // namespace mimsy
