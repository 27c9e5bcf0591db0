#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace bake::sound {

/// The shape of the mouth at an instant, and what passes through it.
struct Mouth {
    std::array<float, 3> formants{};  ///< Resonances in hertz.
    float tone = 0.0f;
    float hiss = 0.0f;
};

/// One breath of wordless singing, or a rest when it has no letters.
class Syllable {
public:
    /// `text` is letters, seconds and pitches, such as "huu 0.4 10 12 7". Throws ContentError.
    explicit Syllable(std::string_view text);

    float Seconds() const { return _seconds; }
    bool IsRest() const { return _mouths.empty(); }

    /// `progress` runs from 0 to 1 over the syllable.
    Mouth MouthAt(float progress) const;
    float SemitonesAt(float progress) const;

private:
    struct MouthKey {
        float progress;
        Mouth mouth;
    };

    void SpreadLetters(std::string_view letters);

    float _seconds = 0.0f;
    std::vector<MouthKey> _mouths;
    std::vector<float> _semitones;
};

using Song = std::vector<Syllable>;

/// Reads syllables parted by commas. Throws ContentError.
Song ParseSong(std::string_view text);

}  // namespace bake::sound
