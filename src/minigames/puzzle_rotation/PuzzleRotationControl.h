#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "minigames/framework/GameControl.h"
#include "minigames/puzzle_rotation/PuzzleRotationModel.h"
#include "minigames/puzzle_rotation/PuzzleRotationView.h"
#include "minigames/puzzle_rotation/TileTurns.h"

namespace engine {
class AudioClip;
class Material;
class Sprite;
}  // namespace engine

namespace mimsy {

class Division;

/// A picture cut into a grid of tiles, most of them turned. Each tap turns a tile a further quarter turn, and the
/// picture is whole when all stand upright. The pictures drop in one after the other, and the next game takes the next
/// picture. There is no start overlay: the first picture drops in as play begins.
class PuzzleRotationControl : public GameControl<PuzzleRotationModel, PuzzleRotationView> {
public:
    /// The preference that names the next game's picture.
    static constexpr const char* kPictureKey = "puzzleRotationIndex";

    static void Describe(engine::Schema<PuzzleRotationControl>& schema);

    /// A tap on a tile: ignored while a picture slides and once it is whole.
    void RotateSingle(int index);

    const TileTurns& Turns() const { return _turns; }
    /// Row by row from the top left.
    const std::vector<engine::Ref<Division>>& Divisions() const { return divisions; }
    /// The picture in play, from 0.
    int CurrentLevel() const { return _currentLevel; }
    /// While a picture slides in or out, taps do nothing.
    bool IsAnimating() const { return _animating; }

protected:
    void OnGameInitialized() override;
    void OnGameStart() override;
    void OnValidate() override;

private:
    void BuildPieces();
    void PlaceTiles();
    void RotatePieces();
    void PlaceHand();
    int GetNextPuzzleIndex() const;
    engine::Ref<engine::Sprite> FramedPicture(const engine::Ref<engine::Sprite>& picture);

    engine::Routine InAnimation();
    engine::Routine OutAnimation();
    /// Only the tap that makes the picture whole brings its ending, however many turns are still under way.
    engine::Routine RotateSingleAnimation(int index, bool makesWhole);
    engine::Routine NextPicture();
    engine::Routine EndDelay();
    void CorrectAnimation();

    int minWrongPieces = 2;
    engine::Color fillColor{1, 0.92156863f, 0.015686275f, 1};
    engine::Ref<Division> modelRef;
    float modelRelation = 1;
    std::vector<engine::Ref<engine::Sprite>> textures;
    int cols = 0;
    int rows = 0;
    engine::Ref<engine::AudioClip> pieceSound;
    engine::Ref<engine::Object> piecesParent;
    engine::Ref<engine::Object> _gameContainer;
    engine::Vec3 modelPos{};
    engine::Vec3 modelScale{1};
    engine::Ref<engine::Material> mat;
    std::vector<engine::Ref<Division>> divisions;
    TileTurns _turns;
    bool _animating = true;
    int _currentLevel = 0;
    int _maxIterations = 1;
    /// Once tile 0 has stood upright, the hand has made its point and does not come back in this game.
    bool _handDone = false;
    float rotationTime = 0.1f;
    /// One for each tile: a tap that comes while its tile is turning takes over from where it stands.
    std::vector<engine::RoutineSlot> _turning;
};

}  // namespace mimsy
