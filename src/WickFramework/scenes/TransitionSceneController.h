#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace wick {

class GameSettings;

/// Runs the transition scene: covers the screen, lets the ScenesManager change scenes, uncovers it and unloads itself.
class TransitionSceneController : public engine::Component {
public:
    static void Describe(engine::Schema<TransitionSceneController>& schema);

protected:
    void OnStart() override { StartRoutine(Transition()); }
    virtual engine::Routine Transition();

private:
    engine::Routine Fade(engine::Color from, engine::Color to);

    /// Gives the cover's colour and how long it stays. Without one it is white, and brief.
    engine::Ref<GameSettings> _gameSettings;
    engine::Ref<engine::Image> fadeImage;
    float fadeTime = 0.42f;
    engine::Ref<engine::Object> loadingGif;
};

}  // namespace wick
