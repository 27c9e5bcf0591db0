/*
 * Shows the launcher's arrow and spare balls, and creates the balls that are thrown. CreateBall
 * neither pushes the ball nor shortens the preview row; BallLauncher_Control does both once it
 * returns.
 */
#include "minigames/camel_race/BallLauncher_View.h"

#include "app/audio/AudioManager.h"
#include "engine/scene/Instantiate.h"
#include "minigames/camel_race/Ball_Control.h"
#include "minigames/kit/PreviewRow.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BallLauncher_View);

void BallLauncher_View::Describe(Schema<BallLauncher_View>& schema) {
    schema.Required("arrowTransform", &BallLauncher_View::_arrowTransform)
        .Required("spawnPoint", &BallLauncher_View::_spawnPoint)
        .Required("storeTransform", &BallLauncher_View::_storeTransform)
        .Required("ballPrefab", &BallLauncher_View::_ballPrefab)
        .Field("_throwBallSFX", &BallLauncher_View::_throwBallSFX)
        .Required("preview", &BallLauncher_View::_preview)
        .Field("_onThrow", &BallLauncher_View::_onThrow)
        .Field("_onEmpty", &BallLauncher_View::_onEmpty);
}

Ref<Ball_Control> BallLauncher_View::CreateBall() {
    AudioManager::Get()->PlaySound(_throwBallSFX);
    _onThrow.Raise();
    // Only the position is taken from the spawn point. The rotation is fixed at zero, so the
    // arrow's angle reaches the ball through the launch impulse alone.
    return Instantiate(_ballPrefab, {_storeTransform, _spawnPoint->Position(), FromAngle(0)});
}

void BallLauncher_View::ShowEmpty() { _onEmpty.Raise(); }

void BallLauncher_View::CreatePreviewBall() { _preview->Add(); }

void BallLauncher_View::RemovePreviewBall() { _preview->RemoveOldest(); }

}  // namespace mimsy
