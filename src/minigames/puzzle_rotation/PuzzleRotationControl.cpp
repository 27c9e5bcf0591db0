/*
 * Runs the game from picture to picture: build the tiles above the screen, slide them in, take
 * taps until all stand upright, slide out, then build the next or end. Turns are counted in _turns
 * at the moment of the tap, and the tiles' angles only follow, so the rules never wait for an
 * animation. One index, row by row, names the same tile in divisions, _turns and _turning. The
 * flag _animating blocks taps and the hand while the picture slides.
 */
#include "minigames/puzzle_rotation/PuzzleRotationControl.h"

#include <cmath>

#include "app/audio/AudioManager.h"
#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "engine/core/Time.h"
#include "engine/data/Node.h"
#include "engine/effects/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "minigames/kit/FramedPicture.h"
#include "minigames/kit/TakeTurn.h"
#include "minigames/puzzle_rotation/Division.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PuzzleRotationControl);

namespace {

/// Above the screen, where a picture waits to drop in; and below it, where it leaves.
constexpr float kAboveHeight = 10;
constexpr float kBelowHeight = -10;
/// The picture is built at the frame's size and shown smaller.
constexpr float kShownScale = 0.73f;
constexpr float kSecondsBeforeDrop = 0.3f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSecondsBeforeNextPicture = 1;
// Has to stay longer than the slide: OutAnimation clears _animating at its end, and if InAnimation
// had already begun, taps would be let through during the drop.
constexpr float kSecondsBetweenPictures = 0.6f;
constexpr float kSecondsBeforeEnd = 1;

/// The shorter way round from one angle to another, in degrees.
float Shortest(float from, float to) { return std::fmod(to - from + 540.0f, 360.0f) - 180.0f; }

}  // namespace

void PuzzleRotationControl::Describe(Schema<PuzzleRotationControl>& schema) {
    schema.Extends<GameControl>()
        .Field("minWrongPieces", &PuzzleRotationControl::minWrongPieces)
        .Field("fillColor", &PuzzleRotationControl::fillColor)
        .Required("modelRef", &PuzzleRotationControl::modelRef)
        .Required("textures", &PuzzleRotationControl::textures)
        .Required("cols", &PuzzleRotationControl::cols)
        .Required("rows", &PuzzleRotationControl::rows)
        .Field("pieceSound", &PuzzleRotationControl::pieceSound)
        .Required("piecesParent", &PuzzleRotationControl::piecesParent)
        .Required("_gameContainer", &PuzzleRotationControl::_gameContainer)
        .Field("_maxIterations", &PuzzleRotationControl::_maxIterations)
        .Field("rotationTime", &PuzzleRotationControl::rotationTime);
}

void PuzzleRotationControl::OnValidate() {
    GameControlBase::OnValidate();
    // Also keeps PlaceTiles from dividing by zero.
    if (cols < 1 || rows < 1 || cols * rows < 2) throw ContentError("A picture needs at least two tiles to turn.");
    if (textures.empty()) throw ContentError("Puzzle rotation needs a picture.");
}

void PuzzleRotationControl::OnGameInitialized() {
    const Vec3 at = _gameContainer->Position();
    _gameContainer->SetPosition(Vec3(at.x, kAboveHeight, 0));
}

void PuzzleRotationControl::OnGameStart() {
    _animating = true;
    Object& frame = modelRef->GetObject();
    const Ref<Mesh> mesh = modelRef->GetComponent<Mesh>();
    mat = mesh->SharedMaterial();
    // Read while the container is parked at kAboveHeight, which CorrectAnimation counts on when it
    // works out the centre.
    modelPos = frame.Position();
    modelScale = frame.LocalScale();
    // Width over height: a frame of 8 by 6 gives about 1.33.
    modelRelation = modelScale.x / modelScale.y;
    // Stays on as the template that PlaceTiles copies for every picture.
    frame.SetActive(false);
    divisions.clear();
    BuildPieces();
}

void PuzzleRotationControl::BuildPieces() {
    // After an earlier picture the container is below the screen and shrunk. The tiles are placed
    // from the frame's measured position and size, so both are undone first.
    _gameContainer->SetPosition(Vec3(_gameContainer->Position().x, kAboveHeight, 0));
    _gameContainer->SetLocalScale(Vec3(1, 1, 1));
    for (const Ref<Division>& tile : divisions) tile->GetObject().Destroy();
    divisions.clear();

    // The picture goes on a copy, which leaves the frame's shared material as it was.
    const Ref<Material> picture = mat->Copy(*this);
    picture->SetPicture(FramedPicture(textures[GetNextPuzzleIndex()]));
    mat = picture;
    PlaceTiles();
    RotatePieces();

    // Shrunk only once the tiles are in place, so that the grid shrinks as a whole.
    _gameContainer->SetLocalScale(Vec3(kShownScale, kShownScale, 1));
    StartRoutine(InAnimation());
}

/// Each tile is the frame again, cut to its own cell of the picture.
void PuzzleRotationControl::PlaceTiles() {
    const float width = modelScale.x / static_cast<float>(cols), height = modelScale.y / static_cast<float>(rows);
    _turning.assign(static_cast<std::size_t>(cols * rows), {});
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const Ref<Division> tile = Instantiate(modelRef, piecesParent);
            Object& object = tile->GetObject();
            // The frame was switched off in OnGameStart, so its copies have to be switched on.
            object.SetActive(true);
            object.SetLocalScale(Vec3(width, height, 1));
            // Centres the grid on the frame: three columns of width 2 stand at -2, 0 and 2 from
            // its middle, and three rows of height 2 at 2, 0 and -2.
            object.SetPosition(Vec3(width * static_cast<float>(1 - cols) * 0.5f + width * static_cast<float>(col),
                                    height * static_cast<float>(rows - 1) * 0.5f - height * static_cast<float>(row),
                                    0) +
                               modelPos);
            const Ref<Mesh> mesh = tile->GetComponent<Mesh>();
            // A material for each tile, since each shows a different cell.
            const Ref<Material> own = mat->Copy(object);
            own->SetPictureScale(Vec2(1.0f / static_cast<float>(cols), 1.0f / static_cast<float>(rows)));
            // Rows count down from the top but the offset counts up from the bottom: of three
            // rows, the top one starts at 2/3.
            own->SetPictureOffset(Vec2(static_cast<float>(col) / static_cast<float>(cols),
                                       static_cast<float>(rows - 1 - row) / static_cast<float>(rows)));
            mesh->SetMaterial(own);
            // The same number as the tile's place in divisions: with 3 columns, row 1 and column 2
            // give 5.
            tile->SetRefs(Ref<PuzzleRotationControl>(this), row * cols + col);
            divisions.push_back(tile);
        }
    }
}

void PuzzleRotationControl::RotatePieces() {
    _turns.Scramble(cols * rows, minWrongPieces);
    for (int index = 0; index < _turns.Count(); ++index) {
        // Set at once, without a turn, as the picture is still above the screen.
        divisions[index]->GetObject().SetLocalAngle(static_cast<float>(_turns.At(index)) * 90);
    }
    PlaceHand();
}

int PuzzleRotationControl::GetNextPuzzleIndex() const {
    return TakeTurn(kPictureKey, static_cast<int>(textures.size()));
}

/// A copy of the picture with bars of `fillColor` where its proportions differ from the frame's.
Ref<Sprite> PuzzleRotationControl::FramedPicture(const Ref<Sprite>& picture) {
    return Sprite::FromPixels(*this, FitToFrame(picture->CopyPixels(), modelRelation, fillColor));
}

void PuzzleRotationControl::RotateSingle(int index) {
    // The picture counts as whole from the last tap on, so further taps are refused even while
    // that tile is still turning.
    if (_animating || _turns.IsWhole()) return;
    _turns.Turn(index);
    AudioManager::Get()->PlaySound(pieceSound);
    // Restarting drops a turn under way on this tile. The turn that makes the picture whole is not
    // dropped, as no tap gets here after it, so its ending runs once.
    _turning.at(index).Restart(*this, RotateSingleAnimation(index, _turns.IsWhole()));
    PlaceHand();
}

Routine PuzzleRotationControl::RotateSingleAnimation(int index, bool makesWhole) {
    Object& tile = divisions.at(index)->GetObject();
    const float start = tile.LocalAngle();
    // Taken from the count and not from the present angle, so an interrupted turn still ends
    // upright or square: caught at 60 and sent on to 180, the tile sweeps 120.
    const float goal = static_cast<float>(_turns.At(index)) * 90;
    // From 270 to 0 this gives 90, so the tile goes on forward instead of back through 270
    // degrees.
    const float sweep = Shortest(start, goal);
    // A rotationTime of 0 skips the loop, and with it the division, and the tile jumps to its
    // goal.
    for (float time = 0; time < rotationTime; time += Time::Delta()) {
        tile.SetLocalAngle(start + sweep * std::min(time / rotationTime, 1.0f));
        co_await NextFrame();
    }
    // The loop usually ends a little short of the full sweep, so the exact angle is set here.
    tile.SetLocalAngle(goal);
    if (!makesWhole) co_return;

    CorrectAnimation();
    // PlaceHand returns early once the picture is whole, so a hand still showing has to be
    // dismissed here.
    if (_currentLevel == 0) Hand().Dismiss();
    // Levels count from 0: with three pictures, the game ends after level 2.
    if (_currentLevel >= _maxIterations - 1) {
        StartRoutine(EndDelay());
        co_return;
    }
    ++_currentLevel;
    StartRoutine(NextPicture());
}

Routine PuzzleRotationControl::NextPicture() {
    co_await Seconds(kSecondsBeforeNextPicture);
    StartRoutine(OutAnimation());
    co_await Seconds(kSecondsBetweenPictures);
    // By now the old picture is below the screen, so the swap is not seen.
    BuildPieces();
}

/// Only on the first picture, and only until tile 0 has once stood upright.
void PuzzleRotationControl::PlaceHand() {
    if (_currentLevel != 0 || _turns.IsWhole() || _handDone || _animating) return;
    // If the scramble leaves tile 0 upright, the hint is over before it was ever shown.
    if (_turns.At(0) == 0) {
        Hand().Dismiss();
        _handDone = true;
    } else if (!Hand().IsShown()) {
        Hand().PointAt(Vec2(divisions[0]->GetObject().Position()));
    }
}

Routine PuzzleRotationControl::InAnimation() {
    _animating = true;
    co_await Seconds(kSecondsBeforeDrop);
    tween::MoveY(*this, *_gameContainer, 0, kSlideSeconds).Ease(Ease::OutBack);
    co_await Seconds(kSlideSeconds);
    _animating = false;
    // The tiles have only now come to rest, so the hand can point at where tile 0 really stands.
    PlaceHand();
}

Routine PuzzleRotationControl::OutAnimation() {
    _animating = true;
    tween::MoveY(*this, *_gameContainer, kBelowHeight, kSlideSeconds).Ease(Ease::InBack);
    co_await Seconds(kSlideSeconds);
    _animating = false;
}

void PuzzleRotationControl::CorrectAnimation() {
    // The frame's offset from the container, measured at full size, shrinks with the picture: 2
    // above the container becomes 1.46 above where it stands now.
    const Vec3 centre =
        _gameContainer->Position() + (modelPos - Vec3(_gameContainer->Position().x, kAboveHeight, 0)) * kShownScale;
    FXManager::Get()->ExtendedGameGoodStepFX(Vec2(centre));
    // Rosella hosts the game, so hers is the cheer.
    VoiceExpressionManager::Say(VoiceExpressionManager::ExpressionType::WIN,
                                VoiceExpressionManager::CharacterID::ROSELLA);
}

Routine PuzzleRotationControl::EndDelay() {
    co_await Seconds(kSecondsBeforeEnd);
    // Waits for the whole slide, so the container is switched off only when it has left the
    // screen.
    co_await OutAnimation();
    _gameContainer->SetActive(false);
    EndMinigame();
}

}  // namespace mimsy
