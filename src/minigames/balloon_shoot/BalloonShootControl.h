#pragma once

#include "minigames/balloon_shoot/BalloonShootModel.h"
#include "minigames/balloon_shoot/BalloonShootView.h"
#include "minigames/framework/GameControl.h"

namespace mimsy {

class SlingshotController;

/// A slingshot gallery: balloons rise in waves, and the child pops them until the bar is full.
class BalloonShootControl : public GameControl<BalloonShootModel, BalloonShootView> {
public:
    static void Describe(engine::Schema<BalloonShootControl>& schema);

    /// Play begins here. Content binds it to the end of the countdown.
    void OnEndCountDown();

protected:
    void OnGameInitialized() override;
    void OnGameUpdate() override;
    void OnGameEnd() override;

private:
    void SpawnBaloon();
    void OnBalloonPopped(const SharedBalloon& balloon);
    void OnBalloonEndMovement(const SharedBalloon& balloon) { _model.RemoveBalloon(balloon); }

    Timer* _baloonSpawner = nullptr;
    engine::Ref<SlingshotController> _slingshotControl;
};

}  // namespace mimsy
