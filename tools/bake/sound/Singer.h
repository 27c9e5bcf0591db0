#pragma once

#include "bake/sound/Recording.h"
#include "bake/sound/Song.h"

namespace bake::sound {

/// What makes one character's voice differ from another's.
struct Timbre {
    float pitch = 380.0f;   ///< Hertz at semitone 0.
    float size = 1.0f;      ///< Of the throat: 1 is a small child, more is deeper, less is squeakier.
    float bright = 0.0f;    ///< From -1, flute-like, to 1, reedy.
    float breath = 0.05f;   ///< From 0 to 1.
    float growl = 0.0f;     ///< From 0 to 1.
    float vibrato = 0.25f;  ///< Semitones.
    float flutter = 6.0f;   ///< The vibrato's rate in hertz.
    float speed = 1.0f;
    float range = 1.0f;  ///< Scales the song's intervals.
};

/// Sings in mono. Several singers make a crowd, each a little off the timbre and off the beat.
Recording Sing(const Song& song, const Timbre& timbre, int singers = 1);

}  // namespace bake::sound
