#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Canvas;
}  // namespace engine

namespace mimsy {

class BackButton;
class Camera_View;
class GlobalGameConfig;
class MessagePopUpFX;

/// What is seen and heard of one game. A subclass's Describe begins with `schema.Extends<GameView>()`.
class GameView : public engine::Component {
public:
    using Completion = std::function<void()>;

    static void Describe(engine::Schema<GameView>& schema);

    // For the controller's base class.

    /// Also fits the camera to the screen.
    void Initialize(engine::Ref<engine::Canvas> canvas, engine::Ref<Camera_View> cameraView);
    /// The loading screen may still be up.
    virtual void StartGame() = 0;
    virtual void EndGame() = 0;
    /// Begins once no loading screen covers the game.
    void ShowStartAnimation(Completion onCompleteAnimation);
    void ShowEndAnimation(Completion onCompleteAnimation);

    engine::Ref<BackButton> BackButtonRender() const { return _backButtonRender; }
    /// Either way up.
    static bool IsAspectRatio4by3();

protected:
    // An override of these two must call its completion in the end, as a rule by awaiting the base's routine.

    /// Starts the music and, unless the game is being played again, the instruction.
    virtual engine::Routine StartAnimationCoroutine(Completion onCompleteCallback);
    /// Lets the last move be seen, and brings the camera to the origin for the result screens.
    virtual engine::Routine EndAnimationCoroutine(Completion onCompleteCallback);

    void OnValidate() override;

    engine::Ref<GlobalGameConfig> _globalConfig;
    engine::Ref<engine::AudioClip> _audioNarrationClip;
    engine::Ref<engine::AudioClip> _music;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<Camera_View> _cameraView;

private:
    engine::Ref<MessagePopUpFX> _messageFX;
    engine::Ref<BackButton> _backButtonRender;
};

}  // namespace mimsy
