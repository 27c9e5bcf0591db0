/*
 * Reads a stored turn, uses it and stores the one after it, wrapping at the end.
 */
#include "minigames/kit/TakeTurn.h"

#include <stdexcept>
#include <string>

#include "engine/storage/Preferences.h"

namespace mimsy {

using namespace engine;

Turn TurnAfter(int stored, int count) {
    if (count <= 0) throw std::logic_error("Nothing to take turns with");
    // With a count of 3, a stored 2 gives used 2 and next 0; a stored 5 gives used 0 and next 1.
    const int used = stored >= 0 && stored < count ? stored : 0;
    return {.used = used, .next = used + 1 < count ? used + 1 : 0};
}

int TakeTurn(std::string_view key, int count) {
    Preferences& preferences = Use<Preferences>();
    const std::string name(key);
    const Turn turn = TurnAfter(preferences.GetInt(name), count);
    preferences.SetInt(name, turn.next);
    return turn.used;
}

}  // namespace mimsy
