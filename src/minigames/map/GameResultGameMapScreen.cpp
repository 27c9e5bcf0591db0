/*
 * Slides the container with the map between its waiting place and its place on show. OnCreate
 * notes the waiting place and hands out the figures, and OnStart then sets up the map's points.
 * Each animation starts its tweens and waits as long as they last, so whoever awaits it goes on
 * when the map has arrived.
 */
#include "minigames/map/GameResultGameMapScreen.h"

#include "app/save/UserInfo.h"
#include "engine/skeleton/Puppet.h"
#include "engine/tween/Tweens.h"
#include "minigames/map/GamesMap.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GameResultGameMapScreen);

void GameResultGameMapScreen::Describe(Schema<GameResultGameMapScreen>& schema) {
    using Self = GameResultGameMapScreen;
    schema.Extends<GameResultSubScreen>()
        .Required("_gamesMap", &Self::_gamesMap)
        .Required("_mapPosition", &Self::_mapPosition)
        .Field("_animationInTime", &Self::_animationInTime)
        .Field("_animationOutTime", &Self::_animationOutTime)
        .Shown("_originalPos", &Self::_originalPos);
}

void GameResultGameMapScreen::OnCreate() {
    // Must be read before AnimationIn moves the container, since AnimationOut brings it back here.
    _originalPos = Vec2(_screenContainer->Position());
    _gamesMap->SetUpKeepsys();
}

void GameResultGameMapScreen::OnStart() {
    // A number of games becomes an index from zero: 3 completed gives 2, and none gives 0 instead
    // of -1.
    _gamesMap->SetUpMap(std::max(UserInfo::Instance().GameProgress().NumGamesCompleted() - 1, 0));
}

Routine GameResultGameMapScreen::AnimationIn() {
    _screenContainer->SetActive(true);
    _character->Play(0, "Common/idle", true);
    tween::Move(*this, _character->AsComponent().GetObject(), _characterPosition->Position(), _animationInTime)
        .Ease(Ease::InOutQuad);
    tween::Move(*this, *_screenContainer, _mapPosition->Position(), _animationInTime).Ease(Ease::OutQuad);
    co_await Seconds(_animationInTime);
}

Routine GameResultGameMapScreen::AnimationOut() {
    _screenContainer->SetActive(true);
    _character->Play(0, "Common/idle", true);
    // Only x and y were noted, so z becomes 0. The character stays where AnimationIn brought it.
    tween::Move(*this, *_screenContainer, Vec3(_originalPos, 0), _animationOutTime).Ease(Ease::InQuad);
    co_await Seconds(_animationOutTime);
}

// A negative level counts as the first; one beyond the last point is answered with false by the
// map.
bool GameResultGameMapScreen::LevelAchieved(int level) { return _gamesMap->LevelAchieved(std::max(level, 0)); }

}  // namespace mimsy
