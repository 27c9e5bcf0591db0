#pragma once

namespace mimsy {

/// Which of the pictures a game plays, taken in turn from game to game.
struct PictureTurn {
    int used = 0;
    /// What to keep for the next game. It may equal the number of pictures, which the next game reads as the first.
    int next = 1;

    /// From the kept value: one that names no picture, after the list shrank or because it was damaged, starts again
    /// at the first.
    static PictureTurn From(int stored, int pictureCount);
};

}  // namespace mimsy
