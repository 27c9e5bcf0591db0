#pragma once

#include <vector>

#include "minigames/balloon_shoot/BalloonModel.h"
#include "minigames/framework/GameView.h"
#include "minigames/kit/StepBar.h"

namespace wick {
class InGameCharacter;
}

namespace mimsy {

class BalloonControl;
class ProgressbarRender;

/// Lets the balloons go, keeps the bar, and brings Vexie in to celebrate.
class BalloonShootView : public GameView {
public:
    static void Describe(engine::Schema<BalloonShootView>& schema);

    void StartGame() override;

    void SpawnBaloon(const std::vector<SharedBalloon>& balloonData, const BalloonCallback& onBalloonPopped,
                     const BalloonCallback& onBalloonEndMovement);
    void ChangeGameProgress(int score, int goal);

protected:
    /// Vexie runs in and jumps for joy.
    engine::Routine OnEndAnimation() override;

private:
    /// Away from where earlier balloons were born, while there is such a place.
    engine::Vec2 CalculateSpawnPosition();
    bool IsNearEarlierSpawn(engine::Vec2 point) const;

    engine::Ref<BalloonControl> _balloonPrefab;
    engine::Ref<ProgressbarRender> _progressBar;
    /// The ends of the line on which balloons are born.
    engine::Ref<engine::Object> _spawnStart, _spawnEnd;
    engine::Ref<engine::Object> _vexieRectTransform;
    engine::Ref<wick::InGameCharacter> _vexieSkeleton;
    float _vexieTimeToGoIn = 1;
    float _vexieDistanceToMove = 0;
    /// How long she celebrates, in seconds.
    float _endTime = 2.5f;

    std::vector<engine::Vec2> _previousPositions;
    StepBar _bar;
};

}  // namespace mimsy
