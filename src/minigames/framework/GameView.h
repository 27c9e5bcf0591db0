#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Canvas;
}  // namespace engine

namespace mimsy {

class BackButton;
class Camera_View;
class GlobalGameConfig;
class MessagePopUpFX;

/// What is seen and heard of one game. A subclass's Describe begins with `schema.Extends<GameView>()`. It overrides
/// only the hooks that it needs: each does nothing by default.
class GameView : public engine::Component {
public:
    using Completion = std::function<void()>;

    static void Describe(engine::Schema<GameView>& schema);

    // For the controller's base class.

    /// Also fits the camera to the screen.
    void Initialize(engine::Ref<engine::Canvas> canvas, engine::Ref<Camera_View> cameraView);
    /// The loading screen may still be up.
    virtual void StartGame() {}
    virtual void EndGame() {}
    /// Begins once no loading screen covers the game: OnStartAnimation, then the music and, unless the game is being
    /// played again, the instruction, and half a second later the completion.
    void ShowStartAnimation(Completion onCompleteAnimation);
    /// OnEndAnimation, then a pause for the last move to be seen, the camera back at the origin, and the completion.
    void ShowEndAnimation(Completion onCompleteAnimation);

    /// An effect heard once. Nothing for a missing clip, while effects are muted, or where there is no sound service.
    static void PlaySound(engine::Ref<engine::AudioClip> clip);
    /// A sound that loops until the game ends, when it fades out. Empty for a missing clip and while effects are muted.
    engine::Ref<engine::AudioSource> PlayLoopingSound(engine::Ref<engine::AudioClip> clip);
    /// Those of PlayLoopingSound, and the looping sources in the game's own tree. The controller calls it at the end.
    void StopLoopingSounds();

    engine::Ref<BackButton> BackButtonRender() const { return _backButtonRender; }
    /// Either way up.
    static bool IsAspectRatio4by3();

protected:
    /// What the game shows once it is uncovered, before its music and instruction begin.
    virtual engine::Routine OnStartAnimation();
    /// What the game shows once it has ended, before the result screens.
    virtual engine::Routine OnEndAnimation();

    void OnValidate() override;

    engine::Ref<GlobalGameConfig> _globalConfig;
    engine::Ref<engine::AudioClip> _audioNarrationClip;
    engine::Ref<engine::AudioClip> _music;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<Camera_View> _cameraView;

private:
    engine::Routine StartAnimationCoroutine(Completion onCompleteCallback);
    engine::Routine EndAnimationCoroutine(Completion onCompleteCallback);

    engine::Ref<MessagePopUpFX> _messageFX;
    engine::Ref<BackButton> _backButtonRender;
    std::vector<engine::Ref<engine::AudioSource>> _loopingSounds;
};

}  // namespace mimsy
