/*
 * Parses a song such as 'ya 0.2 0 5, _ 0.1' into syllables that can be sampled at any progress
 * from 0 to 1. The constructor checks the text and lays the letters out as mouth shapes along that
 * span; MouthAt and SemitonesAt then glide between neighbouring shapes and pitches.
 */
#include "bake/sound/Song.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <sstream>

#include <fmt/format.h>

#include "bake/Stage.h"

namespace bake::sound {
namespace {

constexpr std::string_view kRest = "_";
constexpr std::string_view kVowels = "aeiou";
constexpr float kConsonantSeconds = 0.05f;
constexpr float kLongestSyllable = 10.0f;

// The mouths below list their resonances in hertz, then tone, then hiss.
struct Letter {
    char letter;
    Mouth mouth;
};

/// The vowels are those of a small child.
constexpr Letter kLetters[] = {
    {'a', {{1000, 1600, 3200}, 1.0f, 0.0f}},  {'e', {{640, 2450, 3300}, 0.95f, 0.0f}},
    {'i', {{420, 2950, 3700}, 0.8f, 0.0f}},   {'o', {{620, 1050, 3100}, 0.95f, 0.0f}},
    {'u', {{430, 900, 3000}, 0.8f, 0.0f}},    {'w', {{340, 720, 2800}, 0.45f, 0.0f}},
    {'y', {{330, 3000, 3800}, 0.5f, 0.0f}},   {'l', {{400, 1500, 3400}, 0.45f, 0.0f}},
    {'m', {{280, 1200, 2700}, 0.45f, 0.0f}},  {'n', {{280, 1800, 3000}, 0.45f, 0.0f}},
    {'b', {{260, 850, 2600}, 0.15f, 0.0f}},   {'p', {{350, 1000, 2600}, 0.0f, 0.06f}},
    {'h', {{750, 1700, 3100}, 0.05f, 0.35f}}, {'f', {{400, 3200, 4200}, 0.0f, 0.2f}},
    {'s', {{400, 6000, 7000}, 0.0f, 0.25f}},
};

const Mouth& MouthOf(char letter) {
    const auto found = std::ranges::find(kLetters, letter, &Letter::letter);
    if (found == std::end(kLetters))
        throw ContentError(fmt::format("'{}' cannot be sung. Use a e i o u w y l m n b p h f s.", letter));
    return found->mouth;
}

bool IsVowel(char letter) { return kVowels.find(letter) != std::string_view::npos; }

// Flat at 0 and 1, so a glide starts and ends without a jerk: 0.25 gives about 0.16, and 0.5 gives
// 0.5.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

Mouth Blend(const Mouth& from, const Mouth& to, float t) {
    Mouth mouth{.tone = std::lerp(from.tone, to.tone, t), .hiss = std::lerp(from.hiss, to.hiss, t)};
    for (size_t i = 0; i < mouth.formants.size(); ++i)
        mouth.formants[i] = std::lerp(from.formants[i], to.formants[i], t);
    return mouth;
}

}  // namespace

Syllable::Syllable(std::string_view text) {
    std::istringstream words{std::string(text)};
    std::string letters;
    words >> letters >> _seconds;
    for (float pitch = 0.0f; words >> pitch;) _semitones.push_back(pitch);

    const bool timed = _seconds > 0.0f && _seconds <= kLongestSyllable;
    // The pitch loop stops at the first thing that is no number, and only text read to its end
    // sets eof, so '0 5x' is refused. A sung syllable needs a pitch because SemitonesAt counts on
    // at least one; a rest needs none.
    if (!words.eof() || !timed || (letters != kRest && _semitones.empty()))
        throw ContentError(fmt::format("'{}' is no syllable. Write letters, seconds and pitches: 'ya 0.2 0 5'.", text));
    if (letters != kRest) SpreadLetters(letters);
}

/// Consonants are brief and the vowels share the rest; a hum without vowels is shared evenly.
void Syllable::SpreadLetters(std::string_view letters) {
    const auto count = static_cast<float>(letters.size());
    const auto vowels = static_cast<float>(std::ranges::count_if(letters, IsVowel));
    // For 'ya 0.2' the consonant takes 0.05 / 0.2 = 0.25 and the vowel 0.75. At 0.08 seconds the
    // cap of an even share holds the consonant to 0.5, so the vowel is not squeezed out.
    const float consonantShare = vowels > 0 ? std::min(kConsonantSeconds / _seconds, 1.0f / count) : 1.0f / count;

    float start = 0.0f;
    for (const char letter : letters) {
        const float share = IsVowel(letter) ? (1.0f - consonantShare * (count - vowels)) / vowels : consonantShare;
        // Each shape is held for a while, and glides only near its edges.
        const float glide = std::min(share / 2.0f, 0.6f * kConsonantSeconds / _seconds + share / 8.0f);
        // Two keys bound the stretch in which the shape holds. The cap of half a share keeps them
        // from crossing; in 'ya 0.2' both keys of the 'y' meet at 0.125.
        _mouths.push_back({start + glide, MouthOf(letter)});
        _mouths.push_back({start + share - glide, MouthOf(letter)});
        start += share;
    }
}

Mouth Syllable::MouthAt(float progress) const {
    // The next key lies strictly after `progress` and the last one does not, so the division below
    // is never by zero, even where keys coincide. A rest has no keys and must not be asked.
    const auto next = std::ranges::find_if(_mouths, [&](const MouthKey& key) { return key.progress > progress; });
    if (next == _mouths.begin()) return next->mouth;
    const MouthKey& last = *std::prev(next);
    if (next == _mouths.end()) return last.mouth;
    return Blend(last.mouth, next->mouth, Smooth((progress - last.progress) / (next->progress - last.progress)));
}

// Pitches are spaced evenly: with 0 5 7, progress 0.75 is position 1.5, halfway from 5 to 7, which
// gives 6. At progress 1 the next index is capped and the last pitch holds.
float Syllable::SemitonesAt(float progress) const {
    const float position = progress * static_cast<float>(_semitones.size() - 1);
    const auto index = static_cast<size_t>(position);
    const size_t next = std::min(index + 1, _semitones.size() - 1);
    return std::lerp(_semitones[index], _semitones[next], Smooth(position - static_cast<float>(index)));
}

Song ParseSong(std::string_view text) {
    Song song;
    // An empty piece, as after a trailing comma, has no pitches and is refused by the constructor.
    for (const auto syllable : std::views::split(text, ','))
        song.emplace_back(std::string_view(syllable.begin(), syllable.end()));
    return song;
}

}  // namespace bake::sound
