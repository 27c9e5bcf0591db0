#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "listen/Meter.h"

namespace listen {

/// One figure of one clip or scene, and whether it lies where it should.
struct Figure {
    std::string name;
    float value = 0;
    /// The range it must keep to.
    float least = -1e9f;
    float most = 1e9f;
    /// Shown, but not yet held to its range: the content still has to be brought there.
    bool isAdvisory = false;

    bool IsInRange() const { return value >= least && value <= most; }
    bool Fails() const { return !isAdvisory && !IsInRange(); }
};

struct Report {
    std::string what;
    std::vector<Figure> figures;

    /// Whether every figure that is held to its range keeps to it.
    bool Passes() const;
};

/// What each kind of baked clip is held to.
enum class Kind { kMusic, kEffect, kNarration };

Kind KindOf(const std::string& path, const Sound& sound);

/// The figures of one baked clip. `musicLoudness` is that of the tunes, which effects must stand over; `words` is how
/// many a narration line says.
Report MeasureClip(const std::string& path, const Sound& sound, float musicLoudness, int words);

/// How long a line takes to say, from its first sound.
double SpokenSeconds(const Sound& sound);
/// The pace of a language over all its lines.
Report MeasurePace(const std::string& language, int words, double seconds);

/// A scene as it was heard while being played.
Report MeasureScene(const std::string& name, const Sound& sound);

/// The words of every narration line, by the path of its clip, from the content's narration files.
std::map<std::string, int> CountWords(const std::filesystem::path& contentSource);

}  // namespace listen
