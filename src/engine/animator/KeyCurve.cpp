/*
 * Turns key text into numbers or words over an animation's progress. Parsing keeps each time as
 * written, in seconds or as a share, and needs no length; LastSecond reports the latest time in
 * seconds. Fit then places the keys for a given length and, for a curve, picks the slopes from
 * those places, so it has to come before At. A curve's value is that of its keys plus the sum of
 * its oscillators, while steps yield the index of the word that holds.
 */
#include "engine/animator/KeyCurve.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The first letter is raised before the lookup, so "outBack" is sought as "OutBack". The word must
// not be empty, which SplitKeyText ensures for the caller.
Ease ParseEase(std::string_view word) {
    std::string name(word);
    name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    if (const std::optional<Ease> ease = ParseEnum<Ease>(name)) return *ease;
    throw ContentError(fmt::format("'{}' is not an easing such as outBack, inQuad, linear or step", word));
}

template <class Key>
float LastSecondOf(const std::vector<Key>& keys) {
    float last = 0;
    // A share counts as 0 here, so keys given only in shares yield 0.
    for (const Key& key : keys) last = std::max(last, key.time.Seconds());
    return last;
}

template <class Key>
void Place(std::vector<Key>& keys, float length) {
    for (Key& key : keys) key.progress = key.time.Progress(length);
    // Order can be judged only now, since seconds and shares may be mixed: "50% 1, .25 2" fails
    // for a length of 1 (.5, .25) but passes for .4 (.5, .625). Keys at the same progress pass.
    if (!std::ranges::is_sorted(keys, {}, &Key::progress)) throw ContentError("the keys are not in order of time");
    // The keys are sorted by now, so the last one speaks for all.
    if (!keys.empty() && keys.back().progress > 1) {
        throw ContentError(fmt::format("a key lies beyond the animation's length of {} s", length));
    }
}

}  // namespace

KeyCurve KeyCurve::Parse(std::string_view text, float rest, const ValueReader& readValue) {
    KeyCurve curve;
    for (const std::string_view term : SplitKeyText(text, "+")) {
        if (const std::optional<Oscillator> oscillator = ParseOscillator(term)) {
            curve._oscillators.push_back(*oscillator);
            continue;
        }
        // Keys may stand before or after oscillators but in one term only: "wave 3 + 0 1, 1 2" is
        // accepted, "0 1 + 1 2" is not.
        if (!curve._keys.empty()) throw ContentError("only oscillators can be added to keys");
        for (const std::string_view key : SplitKeyText(term, ",")) curve._keys.push_back(ParseKey(key, readValue));
    }
    // KeyedValue relies on a key at 0. With a rest of 1, ".5 5" becomes a way from 1 at the start
    // to 5 at half a second.
    if (curve._keys.empty() || curve._keys.front().time.amount > 0) {
        curve._keys.emplace(curve._keys.begin())->value = rest;
    }
    return curve;
}

KeyCurve::Key KeyCurve::ParseKey(std::string_view text, const ValueReader& readValue) {
    const std::vector<std::string_view> words = SplitKeyText(text, " ");
    if (words.size() > 3) {
        throw ContentError(fmt::format("'{}' is not 'time value [easing]': is a comma missing?", text));
    }
    Key key;
    // A lone word is a value at time 0; with two or three words the time comes first.
    if (words.size() > 1) key.time = KeyTime::Parse(words[0]);
    key.value = readValue(words[words.size() > 1 ? 1 : 0]);
    if (words.size() == 3) {
        // "step" is no Ease but a flag of its own, so it is tested before the word is looked up as
        // one.
        key.steps = words[2] == "step";
        if (!key.steps) key.ease = ParseEase(words[2]);
    }
    return key;
}

// Gives nothing for a term that starts with none of the three shape words, and Parse then reads it
// as keys. "hop 5 x2 @.25" has amplitude 5, 2 cycles and a lag of .25.
std::optional<KeyCurve::Oscillator> KeyCurve::ParseOscillator(std::string_view term) {
    const std::vector<std::string_view> words = SplitKeyText(term, " ");
    Oscillator oscillator;
    if (words[0] == "hop") {
        oscillator.shape = Oscillator::Shape::Hop;
    } else if (words[0] == "shake") {
        oscillator.shape = Oscillator::Shape::Shake;
    } else if (words[0] != "wave") {
        return std::nullopt;
    }
    if (words.size() < 2) throw ContentError(fmt::format("'{}' needs an amplitude", term));
    oscillator.amplitude = ParseKeyNumber(words[1]);
    // Counts and phases may come in either order, and a repeated one replaces the earlier.
    for (std::size_t i = 2; i < words.size(); ++i) {
        if (!words[i].starts_with('x') && !words[i].starts_with('@')) {
            throw ContentError(fmt::format("'{}' is neither a count (x2) nor a phase (@.25)", words[i]));
        }
        (words[i].starts_with('x') ? oscillator.cycles : oscillator.lag) = ParseKeyNumber(words[i].substr(1));
    }
    return oscillator;
}

float KeyCurve::LastSecond() const { return LastSecondOf(_keys); }

void KeyCurve::Fit(float length) {
    // The slopes are computed from progress, so the keys must be placed first.
    Place(_keys, length);
    ChooseSlopes();
}

// The harmonic mean of the neighbouring gradients flows through a key on the way and never overshoots. The curve is
// flat at its ends and wherever it turns back.
void KeyCurve::ChooseSlopes() {
    const auto gradient = [](const Key& from, const Key& to) {
        // Two keys at the same progress make a jump; a gradient of 0 avoids the division by zero
        // and leaves the curve flat on both sides of it.
        return to.progress > from.progress ? (to.value - from.value) / (to.progress - from.progress) : 0.0f;
    };
    // The first and last keys keep their slope of 0. Writing i + 1 keeps the unsigned bound from
    // wrapping when there are few keys.
    for (std::size_t i = 1; i + 1 < _keys.size(); ++i) {
        const float before = gradient(_keys[i - 1], _keys[i]);
        const float after = gradient(_keys[i], _keys[i + 1]);
        // Gradients of 2 and 6 give 2 * 12 / 8 = 3, nearer the gentler one; 2 and -6 give 0. A
        // positive product also means that the sum is not 0.
        _keys[i].slope = before * after > 0 ? 2 * before * after / (before + after) : 0.0f;
    }
}

float KeyCurve::At(float progress) const {
    float value = KeyedValue(progress);
    for (const Oscillator& oscillator : _oscillators) value += oscillator.At(progress);
    return value;
}

float KeyCurve::KeyedValue(float progress) const {
    // Finds the first key strictly after the progress. At a key's own progress that key is already
    // `from`, the last of several at one place wins, and the span below is above 0.
    const auto to = std::ranges::upper_bound(_keys, progress, {}, &Key::progress);
    // After the last key its value holds.
    if (to == _keys.end()) return _keys.back().value;
    if (to == _keys.begin()) return to->value;
    const Key& from = *(to - 1);
    if (to->steps) return from.value;

    const float span = to->progress - from.progress;
    const float t = (progress - from.progress) / span;
    // Easing belongs to the key being approached and ignores the slopes.
    if (to->ease) return from.value + (to->value - from.value) * Eased(*to->ease, t);
    // Together with the smooth step below this is a cubic Hermite curve. The bend is 0 at t = 0
    // and t = 1, so it shapes the way without moving the keys; `span` turns slopes per progress
    // into slopes per t.
    const float bend = span * t * (1 - t) * (from.slope * (1 - t) - to->slope * t);
    return from.value + (to->value - from.value) * t * t * (3 - 2 * t) + bend;
}

float KeyCurve::Oscillator::At(float progress) const {
    const float turns = progress * cycles - lag;
    if (shape == Shape::Hop) {
        // Subtracting the floor keeps t from 0 up to 1 even where the lag makes the turns
        // negative: -.25 becomes .75.
        const float t = turns - std::floor(turns);
        // A parabola that is 0 at both ends of a cycle and reaches the full amplitude at t = .5.
        return amplitude * 4 * t * (1 - t);
    }
    const float wave = amplitude * std::sin(2 * std::numbers::pi_v<float> * turns);
    // A shake fades evenly, to nothing at progress 1.
    return shape == Shape::Shake ? wave * (1 - progress) : wave;
}

KeySteps KeySteps::Parse(std::string_view text) {
    KeySteps steps;
    for (const std::string_view key : SplitKeyText(text, ",")) {
        const std::vector<std::string_view> words = SplitKeyText(key, " ");
        if (words.size() > 2) throw ContentError(fmt::format("'{}' is not 'time name': is a comma missing?", key));
        steps._steps.push_back({words.size() == 2 ? KeyTime::Parse(words[0]) : KeyTime{}, std::string(words.back())});
    }
    return steps;
}

float KeySteps::LastSecond() const { return LastSecondOf(_steps); }

void KeySteps::Fit(float length) { Place(_steps, length); }

std::optional<std::size_t> KeySteps::At(float progress) const {
    const auto next = std::ranges::upper_bound(_steps, progress, {}, &Step::progress);
    // Steps have no rest value, so nothing holds before the first. With steps at 0 and .5, a
    // progress of .5 finds the end and gives index 1.
    if (next == _steps.begin()) return std::nullopt;
    return next - _steps.begin() - 1;
}

}  // namespace engine
