#pragma once

#include "WickFramework/animation/TapAnimation.h"
#include "engine/scene/Component.h"

namespace wick {
class AppDefaultButton;
}

namespace mimsy {

/// Covers a game with one big play button. It is authored active and hides itself when it is created; content binds
/// the button to the game's start and to Hide.
class BigPlayOverlay : public engine::Component {
public:
    static void Describe(engine::Schema<BigPlayOverlay>& schema);

    /// The button pops in after a second, and takes presses once it has settled.
    void Show();
    void Hide();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void PutButtonAway();
    engine::Routine PopIn();

    engine::Ref<wick::AppDefaultButton> _playButton;
    float _playButtonInitialScale = 1;
    engine::RoutineSlot _popIn;
    wick::TapAnimation _growth;
};

}  // namespace mimsy
