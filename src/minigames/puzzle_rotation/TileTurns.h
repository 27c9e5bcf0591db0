#pragma once

#include <vector>

namespace mimsy {

/// How far each tile of a picture stands from upright, in quarter turns anticlockwise (0 to 3), and how many are not
/// upright. Tiles are numbered row by row from the top left.
class TileTurns {
public:
    /// Turns at least `minWrong` tiles away from upright, the first one always, so that the hand has a tile to show.
    /// A grid with fewer tiles than `minWrong` has all of them turned. Throws for a grid of fewer than two tiles.
    void Scramble(int tileCount, int minWrong);
    /// A further quarter turn, which may take the tile away from upright as well as bring it back. Throws for an
    /// unknown tile.
    void Turn(int index);

    int At(int index) const { return _answers.at(index); }
    int Count() const { return static_cast<int>(_answers.size()); }
    /// Tiles that are not upright.
    int Wrong() const { return _wrong; }
    bool IsWhole() const { return _wrong == 0; }

private:
    std::vector<int> _answers;
    int _wrong = 0;
};

}  // namespace mimsy
