/*
 * Builds the strips of a round from one picture and animates them as a group. DrawPuzzle clears
 * the old strips, takes the next picture and creates a piece for each model entry; MovePieces
 * later sends those pieces to the slots in a newer puzzle. A piece's id is its index in the list
 * and must equal its model's RealPosition, or the wrong strip would move. The routines that fade
 * or move strips start them all together and wait once for the shared duration.
 */
#include "minigames/sort_strips/SortImagePartsView.h"

#include <stdexcept>

#include "WickFramework/utilities/RandomExtensions.h"
#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "engine/data/Node.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/skeleton/Puppet.h"
#include "minigames/kit/Audience.h"
#include "minigames/kit/TakeTurn.h"
#include "minigames/sort_strips/SortImagePartsControl.h"
#include "minigames/sort_strips/SortImagePartsPiece.h"

namespace mimsy {

using namespace engine;
using Voice = VoiceExpressionManager;

ENGINE_REGISTER(SortImagePartsView);

namespace {
constexpr float kFadeSeconds = 0.3f;
constexpr float kMoveSeconds = 0.3f;
}  // namespace

void SortImagePartsView::Describe(Schema<SortImagePartsView>& schema) {
    schema.Extends<GameView>()
        .Required("_control", &SortImagePartsView::_control)
        .Field("_puzzleImages", &SortImagePartsView::_puzzleImages)
        .Required("_puzzlePiecePrefab", &SortImagePartsView::_puzzlePiecePrefab)
        .Required("_puzzleParent", &SortImagePartsView::_puzzleParent)
        .Required("_piecesParent", &SortImagePartsView::_piecesParent)
        .Field("_cubeImages", &SortImagePartsView::_cubeImages)
        .Field("_sideCharacters", &SortImagePartsView::_sideCharacters);
}

void SortImagePartsView::OnValidate() {
    GameView::OnValidate();
    if (_puzzleImages.empty()) throw ContentError("Sorting the strips needs a picture");
    // With this many, no entry of the list is dealt twice in a round.
    if (_cubeImages.size() < static_cast<std::size_t>(SortImagePartsModel::kMostStrips))
        throw ContentError("Sorting the strips needs a cube for each of the most strips a round can have");
}

int SortImagePartsView::GetNextPuzzleIndex() {
    if (_puzzleImages.empty()) throw std::logic_error("Sorting the strips has no picture");
    return TakeTurn(kPuzzleIndexKey, static_cast<int>(_puzzleImages.size()));
}

Routine SortImagePartsView::DrawPuzzle(SortImagePartsModel::Puzzle puzzle) {
    DestroyCurrentPuzzle();
    wick::Shuffle(_cubeImages);
    // Asking for the index moves the turn on, so it is done once for each puzzle drawn.
    _currentImage = _puzzleImages.at(static_cast<std::size_t>(GetNextPuzzleIndex()));
    const int count = static_cast<int>(puzzle.size());
    // A picture 10 units wide in 5 strips gives each a width of 2.
    const float width = _currentImage->Bounds().Size().x / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const SortImagePartsModel::SortImagePuzzlePieceModel& model = puzzle[static_cast<std::size_t>(i)];
        Ref<SortImagePartsPiece> piece = Instantiate(_puzzlePiecePrefab, _piecesParent);
        // The loop index serves as both id and slice, while the shuffled slot is applied just
        // below. Orders go up by two because a strip uses one for its mask and one for its
        // picture.
        piece->Init(i, _currentImage, 2 * i, width, i, model.Number,
                    _cubeImages[static_cast<std::size_t>(i) % _cubeImages.size()], _control);
        piece->MoveToPosition(model.CurrentPosition, 0);
        engine::StartRoutine(*piece, piece->AnimationIn(kFadeSeconds));
        _puzzlePieces.push_back(piece);
    }
    co_await Seconds(kFadeSeconds);
}

// The puzzle is taken by value, so the routine keeps its own copy while it waits, whatever becomes
// of the caller's.
Routine SortImagePartsView::MovePieces(SortImagePartsModel::Puzzle puzzle) {
    for (const SortImagePartsModel::SortImagePuzzlePieceModel& model : puzzle) {
        if (const Ref<SortImagePartsPiece> piece = Piece(model.RealPosition))
            piece->MoveToPosition(model.CurrentPosition, kMoveSeconds);
    }
    co_await Seconds(kMoveSeconds);
}

Routine SortImagePartsView::EndGameEffect(bool lastIteration) {
    Audience(_sideCharacters).React("action", "idle");
    Voice::Say(Voice::ExpressionType::WIN, Voice::CharacterID::MIMSY);
    // The character's sound goes with every finished picture, the narration with the last alone.
    FXManager::Get()->GameGoodStepFX(GetPuzzlePosition(), /*particlesScale=*/1, /*playNarration=*/lastIteration,
                                     /*playCharacterSFX=*/true, /*uiParticles=*/false);
    // Waits a single frame, not for the cheer or the stars to finish; the caller has to leave time
    // for them.
    co_await NextFrame();
}

// The strips are faded but not destroyed: they stay in the list until DestroyCurrentPuzzle.
Routine SortImagePartsView::AnimationOut() {
    for (const Ref<SortImagePartsPiece>& piece : _puzzlePieces)
        engine::StartRoutine(*piece, piece->AnimationOut(kFadeSeconds));
    co_await Seconds(kFadeSeconds);
}

void SortImagePartsView::DestroyCurrentPuzzle() {
    for (const Ref<SortImagePartsPiece>& piece : _puzzlePieces) {
        if (piece) piece->GetObject().Destroy();
    }
    // Emptied so that Piece finds no old strip and the next deal starts again at id 0.
    _puzzlePieces.clear();
}

Vec2 SortImagePartsView::GetPuzzlePosition() const { return Vec2(_puzzleParent->Position()); }

Ref<SortImagePartsPiece> SortImagePartsView::Piece(int id) const {
    // Negative ids are turned away before the cast, which would make them huge.
    if (id < 0 || id >= static_cast<int>(_puzzlePieces.size())) return {};
    return _puzzlePieces[static_cast<std::size_t>(id)];
}

}  // namespace mimsy
