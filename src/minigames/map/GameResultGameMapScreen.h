#pragma once

#include "minigames/results/GameResultSubScreen.h"

namespace mimsy {

class GamesMap;

/// A screen after a game that slides in the map of levels beside the character. No result sequence plays it yet; a
/// result template may hold it.
class GameResultGameMapScreen : public GameResultSubScreen {
public:
    static void Describe(engine::Schema<GameResultGameMapScreen>& schema);

    engine::Routine AnimationIn() override;
    engine::Routine AnimationOut() override;
    bool LevelAchieved(int level);

    const engine::Ref<mimsy::GamesMap>& GamesMap() const { return _gamesMap; }

protected:
    /// Unlike the other screens, the map stays in sight where it waits.
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Ref<mimsy::GamesMap> _gamesMap;
    engine::Ref<engine::Object> _mapPosition;
    float _animationInTime = 0.5f;
    float _animationOutTime = 0.3f;
    engine::Vec2 _originalPos{0, 0};
};

}  // namespace mimsy
