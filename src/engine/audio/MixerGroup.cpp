#include "engine/audio/MixerGroup.h"

#include <cmath>

namespace engine {

ENGINE_REGISTER(MixerGroup);

void MixerGroup::Describe(Schema<MixerGroup>& schema) { schema.Field("Volume", &MixerGroup::_volume); }

float MixerGroup::Gain() const { return _volume <= kSilent ? 0 : std::pow(10.0f, _volume / 20); }

}  // namespace engine
