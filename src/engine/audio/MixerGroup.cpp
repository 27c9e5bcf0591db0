/*
 * Turns a group's decibels into a linear factor, and exposes its volume, but not its ducking, to
 * the schema.
 */
#include "engine/audio/MixerGroup.h"

#include <cmath>

namespace engine {

ENGINE_REGISTER(MixerGroup);

void MixerGroup::Describe(Schema<MixerGroup>& schema) { schema.Field("Volume", &MixerGroup::_volume); }

float MixerGroup::Gain() const {
    const float decibels = _volume + _ducking;
    return decibels <= kSilent ? 0 : std::pow(10.0f, decibels / 20);
}

}  // namespace engine
