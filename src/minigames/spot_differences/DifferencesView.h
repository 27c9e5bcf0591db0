#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/framework/GameView.h"

namespace mimsy {

class DifferencesPuzzle;

/// The two pictures of this game's puzzle, taken in turn from game to game, and the friend who pops up at each find.
class DifferencesView : public GameView {
public:
    /// The preference that turns the puzzles round.
    static constexpr const char* kPuzzleIndexKey = "puzzleDifferencesIndex";

    /// Which puzzle a game shows, from the stored turn, and the turn to store for the next game. A turn that is out
    /// of range, a negative one too, counts as the first. The stored turn may equal the count: the next game wraps it.
    struct PuzzleTurn {
        int used;
        int next;
    };
    static PuzzleTurn TakePuzzleTurn(int stored, int puzzleCount);

    static void Describe(engine::Schema<DifferencesView>& schema);

    /// Makes the puzzle whose turn it is under the game's container, and moves the turn on. Throws with no puzzle.
    void GeneratePuzzle();
    /// The left mark of a pair drawn at random from those still to find: the pictures take taps while the
    /// instruction plays, before the hand is shown. Empty when every pair is found.
    std::optional<engine::Vec2> GetRandomDifferencePosition() const;
    /// Up from below the pictures, a second of cheering, and back down.
    engine::Routine ShowCharacter();

    engine::Ref<DifferencesPuzzle> CurrentPuzzle() const { return _currentPuzzle; }
    engine::Ref<engine::Object> Character() const { return _character; }
    engine::Vec2 CharacterOriginalPosition() const { return _characterOriginalPosition; }
    /// Content sets them; this is for a game made up in code.
    void SetPuzzles(std::vector<engine::Ref<DifferencesPuzzle>> puzzles) { _puzzles = std::move(puzzles); }

protected:
    void OnStart() override;

private:
    engine::Ref<engine::Object> _gameContainer;
    std::vector<engine::Ref<DifferencesPuzzle>> _puzzles;
    engine::Ref<engine::Object> _character;
    engine::Vec2 _characterOriginalPosition{};
    engine::Ref<engine::AudioClip> _SFXCharacterUp;
    engine::Ref<DifferencesPuzzle> _currentPuzzle;
};

}  // namespace mimsy
