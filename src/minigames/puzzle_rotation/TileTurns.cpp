/*
 * Keeps each tile's quarter turns beside a running count of those not at zero, so that asking
 * whether the picture is whole needs no scan. Whatever changes a turn must keep the count in step.
 */
#include "minigames/puzzle_rotation/TileTurns.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Random.h"

namespace mimsy {

using engine::Random;

void TileTurns::Scramble(int tileCount, int minWrong) {
    if (tileCount < 2) throw std::invalid_argument("A picture needs at least two tiles to turn");
    _answers.assign(tileCount, 0);
    _wrong = 0;
    // Passes go on until enough are turned; a tile once turned keeps its turn.
    const int goal = std::clamp(minWrong, 1, tileCount);
    while (_wrong < goal) {
        for (int index = 0; index < tileCount; ++index) {
            if (_answers[index] != 0) continue;
            // Tile 0 draws from 1 to 3, so it is settled in the first pass.
            _answers[index] = index == 0 ? Random::Range(1, 4) : Random::Range(0, 4);
            if (_answers[index] != 0) ++_wrong;
        }
    }
}

void TileTurns::Turn(int index) {
    int& answer = _answers.at(index);
    // A tile at 3 wraps to 0 and is upright again; at 1 or 2 the count stays.
    if (answer == 3) --_wrong;
    if (answer == 0) ++_wrong;
    answer = (answer + 1) % 4;
}

}  // namespace mimsy
