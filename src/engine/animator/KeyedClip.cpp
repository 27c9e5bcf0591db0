/*
 * Mirrors clip lines and turns seconds of play into progress.
 */
#include "engine/animator/KeyedClip.h"

namespace engine {

void ClipLine::Mirror() {
    if (target.ends_with("-l")) {
        target.back() = 'r';
    } else if (target.ends_with("-r")) {
        target.back() = 'l';
    }
    // Mirroring reverses only sideways movement and turning; other channels keep their sign.
    if (channel == Channel::X || channel == Channel::Rotation) sign = -sign;
}

float ProgressAt(const KeyedClip& clip, bool loops, double seconds) {
    if (clip.length <= 0) return 1;
    const double passes = seconds / clip.length;
    // At the exact end a loop is back at 0, while a single pass stays at 1.
    return static_cast<float>(loops ? passes - std::floor(passes) : std::min(passes, 1.0));
}

}  // namespace engine
