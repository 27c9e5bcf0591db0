#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Random.h"

// Picks and shuffles, all from the game's one generator unless they say otherwise.
namespace wick {

/// Throws for an empty list.
template <class T>
T GetRandom(const std::vector<T>& list) {
    return list.at(engine::Random::Index(list.size()));
}

/// One of those that match. When none does, the default of T, and no number is drawn.
template <class T, class Match>
T GetRandom(const std::vector<T>& list, Match match) {
    std::vector<T> matching;
    for (const T& each : list) {
        if (match(each)) matching.push_back(each);
    }
    return matching.empty() ? T{} : GetRandom(matching);
}

/// Shuffles until the order differs from the one given, if it can.
template <class T>
void Shuffle(std::vector<T>& list) {
    constexpr int kMostPasses = 100;
    const std::vector<T> before = list;
    for (int pass = 0; pass < kMostPasses && list == before; ++pass) {
        for (std::size_t left = list.size(); left > 1; --left) {
            std::swap(list[engine::Random::Index(left)], list[left - 1]);
        }
    }
}

/// The numbers from 0 to `maxNumber` - 1, shuffled.
std::vector<int> GetShuffledList(int maxNumber);
/// From `min` to `max`, both included. Throws when that leaves nothing to draw.
int GetRandomExcluding(int exclude, int min, int max);
/// Up to `count` different numbers from 0 to `max`, both included.
std::vector<int> GetRandomNumbersExcluding(int exclude, int max, int count);

namespace detail {
engine::RandomStream& EnumStream();
}

/// From a generator of its own, so it does not disturb the game's.
template <engine::NamedEnum E>
E GetRandomEnumValue() {
    const std::vector<E> values = engine::AllValues<E>();
    return values.at(detail::EnumStream().Range(0, static_cast<int>(values.size())));
}

}  // namespace wick
