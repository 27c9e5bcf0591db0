#pragma once

#include <string>

#include "bake/Stage.h"
#include "bake/sound/Recording.h"

/// The outside programs that make and encode sound. The same input always gives the same bytes, and every function
/// throws ContentError with the program's complaint.
namespace bake::sound {

struct Performance {
    /// In stereo, until the last note has died away.
    Recording recording;
    double writtenSeconds = 0.0;
};

/// Plays a tune in ABC notation. When `file` is given, a mistake is reported at its line there.
Performance Perform(const std::string& abc, const std::string& file = {});

/// `arguments` are those of SoX's synth effect. The result is mono.
Recording Synthesize(const std::string& arguments);

/// Runs a chain of SoX effects over a mono recording, at a level that leaves them room. No effects change nothing.
Recording ApplyEffects(Recording recording, const std::string& effects);

enum class Synthesiser {
    /// eSpeak NG, which speaks every language clearly but with a buzz.
    kFormants,
    /// A statistical voice for Festival, which sounds nearer a person's.
    kModelled,
};

struct Voice {
    Synthesiser synthesiser;
    /// A language of eSpeak NG, or the name of a Festival voice.
    std::string_view name;
    /// Words a minute for eSpeak NG; a factor on the speed for Festival, under 1 for slower.
    float pace;
};

Recording Speak(const std::string& text, const Voice& voice);

/// The bytes of an Ogg Vorbis file.
std::string Encode(const Recording& recording);

}  // namespace bake::sound
