#pragma once

#include <string_view>

namespace mimsy {

/// Games that show one of several pictures, puzzles or sets take them in turn from game to game.
struct Turn {
    int used = 0;
    int next = 0;
};

/// The turn of `count` things after the stored one: a stored turn out of range, a negative one too, is the first, as
/// when the list grew shorter since; the next wraps round to the first. Throws for a count below one.
Turn TurnAfter(int stored, int count);

/// Which of `count` things this game uses, from the turn stored under `key` in the preferences, and stores the next.
int TakeTurn(std::string_view key, int count);

}  // namespace mimsy
