#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animator/KeyText.h"
#include "engine/tween/Ease.h"

namespace engine {

/// A number over the length of an animation: keys, with oscillators added. docs/rigs.md gives the syntax.
class KeyCurve {
public:
    using ValueReader = std::function<float(std::string_view word)>;

    /// Throws `ContentError`. `rest` is the value where no key says otherwise.
    static KeyCurve Parse(std::string_view text, float rest, const ValueReader& readValue = ParseKeyNumber);

    /// The time of the last key that is given in seconds.
    float LastSecond() const;
    /// Whether it changes, and so needs an animation of some length.
    bool Moves() const { return _keys.size() > 1 || !_oscillators.empty(); }
    /// Places the keys in an animation of that length; needed before `At`. Throws if they are out of order.
    void Fit(float length);
    /// The value at a progress from 0 to 1.
    float At(float progress) const;

private:
    struct Key {
        KeyTime time;
        float value = 0;
        std::optional<Ease> ease;  ///< Of the way into this key; the smooth curve without one.
        bool steps = false;
        float progress = 0;
        float slope = 0;
    };

    struct Oscillator {
        enum class Shape { Wave, Hop, Shake };

        float At(float progress) const;

        Shape shape = Shape::Wave;
        float amplitude = 0;
        float cycles = 1;
        float lag = 0;
    };

    static std::optional<Oscillator> ParseOscillator(std::string_view term);
    static Key ParseKey(std::string_view text, const ValueReader& readValue);
    void ChooseSlopes();
    float KeyedValue(float progress) const;

    std::vector<Key> _keys;  ///< Never empty, and the first is at 0.
    std::vector<Oscillator> _oscillators;
};

/// A word over the length of an animation, such as the name of a picture: each holds until the next.
class KeySteps {
public:
    struct Step {
        KeyTime time;
        std::string word;
        float progress = 0;
    };

    static KeySteps Parse(std::string_view text);

    float LastSecond() const;
    bool Moves() const { return !_steps.empty() && _steps.back().time.amount > 0; }
    void Fit(float length);
    const std::vector<Step>& Steps() const { return _steps; }
    /// The index of the step that holds at a progress from 0 to 1; none before the first.
    std::optional<std::size_t> At(float progress) const;

private:
    std::vector<Step> _steps;
};

}  // namespace engine
