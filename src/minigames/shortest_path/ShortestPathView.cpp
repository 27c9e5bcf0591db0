/*
 * Draws a round of paths with a friend on each, then runs the walk, the ending and the return to
 * the start. DrawPaths fills lists that share one index, which is also the friend's id: path
 * object, points, line and character. Init has to come before DrawPaths, which hands the control
 * to each friend. Clean has to come before the next DrawPaths, or the new round would be appended
 * behind the old one. The unrolling, the walks and the closing words run as routines over several
 * frames.
 */
#include "minigames/shortest_path/ShortestPathView.h"

#include "WickFramework/utilities/RandomExtensions.h"
#include "app/audio/AudioManager.h"
#include "app/effects/FXManager.h"
#include "engine/core/Time.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "minigames/shortest_path/ShortestPathCharacter.h"
#include "minigames/shortest_path/ShortestPathControl.h"
#include "minigames/shortest_path/ShortestPathLineRender.h"

namespace mimsy {

using namespace engine;
using Voice = VoiceExpressionManager;

ENGINE_REGISTER(ShortestPathView);

namespace {

/// From the last cell to the finish line: every path's last step, the same for all.
constexpr float kFinishStep = 0.75f;
/// The friends walk in front of every path.
constexpr int kCharacterOrder = 10;
// Seconds from the good or bad effect to the picked friend's voice and its win or lose animation.
constexpr float kVoiceDelay = 0.5f;
constexpr float kUnrollSeconds = 0.6f;

}  // namespace

void ShortestPathView::Describe(Schema<ShortestPathView>& schema) {
    schema.Extends<GameView>()
        .Required("_gameContainer", &ShortestPathView::_gameContainer)
        .Required("_linePrefab", &ShortestPathView::_linePrefab)
        .Required("_pathColors", &ShortestPathView::_pathColors)
        .Required("_pathMaterials", &ShortestPathView::_pathMaterials)
        .Field("_pathSegmentLength", &ShortestPathView::_pathSegmentLength)
        .Field("_pathsOffsetFactor", &ShortestPathView::_pathsOffsetFactor)
        .Field("_walkEndPoint", &ShortestPathView::_walkEndPoint)
        .Required("_characterPrefabs", &ShortestPathView::_characterPrefabs)
        .Field("_characterSpeed", &ShortestPathView::_characterSpeed)
        .Field("_walkSFX", &ShortestPathView::_walkSFX)
        .Field("_drawSFX", &ShortestPathView::_drawSFX)
        .Field("_resetSFX", &ShortestPathView::_resetSFX);
}

// Rejects content that the drawing code relies on without checking again: the two modulo lookups
// in DrawPaths need non-empty lists, and the components fetched from the prefabs are used at once.
void ShortestPathView::OnValidate() {
    GameView::OnValidate();
    if (_pathMaterials.empty()) throw ContentError("The shortest path needs at least one style of path.");
    // A style is one index into both lists, so four patterns with three colours would read past
    // the colours at style 3. Spare colours are allowed and are not picked.
    if (_pathColors.size() < _pathMaterials.size())
        throw ContentError("Each style of the shortest path needs a colour with its pattern.");
    if (_characterPrefabs.empty()) throw ContentError("The shortest path needs a friend to walk it.");
    for (const Ref<Object>& prefab : _characterPrefabs) {
        if (!prefab->GetComponent<ShortestPathCharacter>())
            throw ContentError("A friend of the shortest path needs a ShortestPathCharacter on its root.");
    }
    if (!_linePrefab->GetComponent<ShortestPathLineRender>())
        throw ContentError("The shortest path's line needs a ShortestPathLineRender on its root.");
    if (_characterSpeed <= 0 || _pathSegmentLength <= 0)
        throw ContentError("The shortest path needs a length for its steps and a speed for its friends.");
}

void ShortestPathView::StartGame() { _gameContainer->SetActive(true); }

void ShortestPathView::EndGame() { _gameContainer->SetActive(false); }

void ShortestPathView::DrawPaths(const std::vector<ShortestPathModel::Path>& paths) {
    std::vector<int> styles = wick::GetShuffledList(static_cast<int>(_pathMaterials.size()));
    // This reorders the member list itself, so the next round shuffles on from this order.
    wick::Shuffle(_characterPrefabs);
    AudioManager::Get()->PlaySound(_drawSFX);
    for (std::size_t index = 0; index < paths.size(); ++index) {
        const int p = static_cast<int>(index);
        const Ref<Object> path = Object::Create("path" + std::to_string(p), _gameContainer);
        path->SetLocalPosition(Vec3(0, 0, 0));
        // Styles repeat when there are more paths than styles: with three styles, path 3 takes the
        // style of path 0.
        const int style = styles[index % styles.size()];
        // With the default factor of 0.5, paths 0, 1 and 2 are shifted by 0, 0.5 and 1 in both
        // directions.
        const Vec2 offset(_pathsOffsetFactor.x * static_cast<float>(p), _pathsOffsetFactor.y * static_cast<float>(p));
        _pathsPoints.push_back(DrawPath(paths[index], path, style, offset));
        _paths.push_back(path);

        const Ref<ShortestPathCharacter> character =
            Instantiate(_characterPrefabs[index % _characterPrefabs.size()], path)
                ->GetComponent<ShortestPathCharacter>();
        // The friend wears the colour of its path, so that a child can tell whose path is whose.
        if (const Ref<SpriteRenderer> tint = character->GetComponentInDescendants<SpriteRenderer>())
            tint->SetTint(_pathColors[style]);
        if (const Ref<SortingGroup> group = character->GetComponent<SortingGroup>()) {
            group->SetLayer(SortingLayer::ItemOrCharacter);
            group->SetOrder(kCharacterOrder);
        }
        // The start point is in the path's frame, which suits a friend created as a child of the
        // path object. Taking the front needs a path of at least one cell.
        character->Init(_control, p, _pathsPoints.back().front());
        _characters.push_back(character);
    }
    // Started last, when the line of each path is in _pathsSegments for the routine to go through.
    _unrolling.Restart(*this, Unroll());
}

// All lines get the same share of their own length, so a longer path unrolls faster and they reach
// the finish line together. A frame of 0.03 s adds 0.05 to the share.
Routine ShortestPathView::Unroll() {
    for (float share = 0; share < 1; share += Time::Delta() / kUnrollSeconds) {
        for (const auto& lines : _pathsSegments) lines.front()->ShowShare(share);
        co_await NextFrame();
    }
    // The loop ends once the share reaches or passes 1, so its last drawn value is below 1, say
    // 0.98. Without this step the path would stay cut short and lack its end marker.
    for (const auto& lines : _pathsSegments) lines.front()->ShowShare(1);
}

// Turns each cell into one point in the path's frame and gives the points to a new line. The
// returned points are also the route that the friend walks.
std::vector<Vec2> ShortestPathView::DrawPath(const ShortestPathModel::Path& path, const Ref<Object>& parent, int style,
                                             Vec2 offset) {
    const Ref<ShortestPathLineRender> line = Instantiate(_linePrefab, parent)->GetComponent<ShortestPathLineRender>();
    line->GetObject().SetLocalPosition(Vec3(0, 0, 0));
    const float length = _pathSegmentLength;
    std::vector<Vec2> points;
    for (std::size_t k = 0; k < path.size(); ++k) {
        const ShortestPathModel::MazeCell& cell = path[k];
        // Rows count downwards while y grows upwards, hence the minus. With the defaults, paths 0,
        // 1 and 2 start in rows 0, 2 and 4, at y = 0, -1.5 and -3.
        const float y = offset.y - length * static_cast<float>(cell.Row);
        float x = offset.x + length * static_cast<float>(cell.Column);
        if (k == 0) {
            // Every friend stands on one line at the left, whatever its path's shift.
            x = 0;
        } else if (k + 1 == path.size()) {
            // And every path ends on one finish line, that of the first path drawn.
            if (!_commonFinalX) {
                // Taken without the path's shift and kept when Clean runs, so later rounds end on
                // the same line. Five columns of length 1 give 4, and the finish lies at 4.75.
                _commonFinalX = length * static_cast<float>(cell.Column);
                if (_walkEndPoint) _walkEndPoint->SetLocalPosition(Vec3(*_commonFinalX + kFinishStep, 0, 0));
            }
            // The shift lengthens the first step and shortens this last one by the same amount, so
            // it does not change who is first. With the defaults, a path of 6 cells measures 5.75
            // and one of 7 cells 6.75, whatever their shifts.
            x = *_commonFinalX + kFinishStep;
        }
        points.emplace_back(x, y);
    }
    // Each length of path has its own height in the drawing, longer over shorter, so that where two paths cross, one
    // lies wholly over the other, kerb and all, instead of the two weaving through each other.
    const int cells = static_cast<int>(points.size());
    // Six cells give layer 30 and seven give 42. The gap grows with the length and leaves orders
    // in between for the parts of one line.
    line->Initialize(points, _pathColors[style], cells * (cells - 1), _pathMaterials[style]);
    _pathsSegments.push_back({line});
    return points;
}

// The unrolling is stopped before the lists are emptied, because it goes through the lines again
// on each frame. The walks are stopped while their slots still exist.
void ShortestPathView::Clean() {
    _unrolling.Stop();
    for (const Ref<Object>& path : _paths) {
        if (path) path->Destroy();
    }
    StopWalkingAnimations();
    _characters.clear();
    _pathsSegments.clear();
    _paths.clear();
    _walkingCoroutines.clear();
    _pathsPoints.clear();
}

// Each friend gets the same speed, so the order of arrival follows from the lengths of the paths.
void ShortestPathView::StartWalkingAnimation() {
    _walking.Start(_walkSFX);
    // One fresh slot per friend, made before the loop because each walk is started by index.
    _walkingCoroutines.assign(_characters.size(), {});
    for (std::size_t index = 0; index < _characters.size(); ++index) {
        _walkingCoroutines[index].Restart(
            *this, _characters[index]->StartWalkingAnimation(_pathsPoints[index], _characterSpeed));
    }
}

void ShortestPathView::StopWalkingAnimations() {
    for (const RoutineSlot& walk : _walkingCoroutines) walk.Stop();
    // The feet stop at once, with the first friend home.
    _walking.Stop();
}

// True while at least one friend is still on its way, and false before the first walk, when there
// are no slots.
bool ShortestPathView::IsWalking() const {
    for (const RoutineSlot& walk : _walkingCoroutines) {
        if (walk.IsRunning()) return true;
    }
    return false;
}

void ShortestPathView::ResetCharacters() {
    AudioManager::Get()->PlaySound(_resetSFX);
    for (const Ref<ShortestPathCharacter>& character : _characters) character->ResetCharacter();
}

// The friends that were not picked go idle at once, while the picked one gets its animation only
// after the voice delay.
void ShortestPathView::SetFinishAnimation(int selectedCharacterId, bool win, Voice::CharacterID voice) {
    for (std::size_t index = 0; index < _characters.size(); ++index) {
        if (static_cast<int>(index) != selectedCharacterId) _characters[index]->PlayIdleAnimation();
    }
    // An id without a friend, such as the model's initial -1, ends here with no effect and no
    // voice.
    if (selectedCharacterId < 0 || selectedCharacterId >= static_cast<int>(_characters.size())) return;
    if (win) {
        FXManager::Get()->ExtendedGameGoodStepFX(GetCharacterPosition(selectedCharacterId), 1,
                                                 /*playNarration=*/false, /*playCharacterSFX=*/true);
    } else {
        FXManager::Get()->ExtendedGameBadStepFX(false, true, true);
    }
    StartRoutine(SayHowItWent(selectedCharacterId, win, voice));
}

// The arguments are taken by value because the routine goes on after its caller has returned.
Routine ShortestPathView::SayHowItWent(int selectedCharacterId, bool win, Voice::CharacterID voice) {
    co_await Seconds(kVoiceDelay);
    // Clean may have emptied the list during the wait, so the upper bound is checked again before
    // the lookup.
    if (selectedCharacterId >= static_cast<int>(_characters.size())) co_return;
    const Ref<ShortestPathCharacter> character = _characters[selectedCharacterId];
    if (!character) co_return;
    Voice::Say(win ? Voice::ExpressionType::WIN : Voice::ExpressionType::LOSE, voice);
    if (win) {
        character->PlayWinAnimation();
    } else {
        character->PlayLooseAnimation();
    }
}

// An id out of range throws std::out_of_range here, unlike in SetFinishAnimation, which returns
// quietly.
Vec2 ShortestPathView::GetCharacterPosition(int characterId) const {
    return Vec2(_characters.at(characterId)->GetObject().Position());
}

// The stored points are relative to the path object, so they are converted on each call and follow
// its present place in the world.
std::vector<Vec2> ShortestPathView::PathInWorld(int index) const {
    std::vector<Vec2> world;
    const Object& path = *_paths.at(index);
    for (const Vec2& point : _pathsPoints.at(index)) world.push_back(path.PointToWorld(point));
    return world;
}

}  // namespace mimsy
