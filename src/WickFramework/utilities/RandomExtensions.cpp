/*
 * Builds lists of distinct whole numbers by shuffling a counted sequence, and draws single numbers
 * by trying again until one is allowed. Enum picks use a separate stream, which the first pick
 * creates and later ones continue.
 */
#include "WickFramework/utilities/RandomExtensions.h"

#include <chrono>
#include <numeric>
#include <stdexcept>

#include "engine/core/Facility.h"
#include "engine/core/RunOptions.h"

namespace wick {

using namespace engine;

namespace {

PerRun<std::optional<RandomStream>> enumStream;

// A negative `top` gives an empty list; unclamped, it would turn into a huge size.
std::vector<int> NumbersBelow(int top) {
    std::vector<int> numbers(std::max(top, 0));
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

}  // namespace

std::vector<int> GetShuffledList(int maxNumber) {
    std::vector<int> numbers = NumbersBelow(maxNumber);
    Shuffle(numbers);
    return numbers;
}

int GetRandomExcluding(int exclude, int min, int max) {
    // Past this check at least one allowed number exists, so the loop below can end.
    if (min > max || (min == max && min == exclude)) throw std::invalid_argument("The range has no other number.");
    while (true) {
        if (const int drawn = Random::Range(min, max + 1); drawn != exclude) return drawn;
    }
}

std::vector<int> GetRandomNumbersExcluding(int exclude, int max, int count) {
    std::vector<int> numbers = NumbersBelow(max + 1);
    std::erase(numbers, exclude);
    Shuffle(numbers);
    // Excluding 2 with a `max` of 4 leaves 0, 1, 3 and 4: a count of 3 keeps three of them, 9
    // keeps all four, and a negative count none.
    numbers.resize(Clamp(count, 0, static_cast<int>(numbers.size())));
    return numbers;
}

RandomStream& detail::EnumStream() {
    // A seeded run must repeat, so only an unseeded one asks the clock.
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    // Inverting the bits gives a seed that always differs from the run's own.
    if (!*enumStream) enumStream->emplace(~RunOptions::Current().seed.value_or(now));
    return **enumStream;
}

}  // namespace wick
