#pragma once

#include "engine/assets/Asset.h"

namespace engine {

/// One level for all the sources that are routed to it.
class MixerGroup : public Asset {
public:
    static constexpr float kSilent = -80;
    static constexpr float kNormal = 0;

    static void Describe(Schema<MixerGroup>& schema);

    /// In decibels.
    float Volume() const { return _volume; }
    void SetVolume(float decibels) { _volume = decibels; }
    /// The same as a factor, which is 0 at kSilent.
    float Gain() const;

private:
    float _volume = kNormal;
};

}  // namespace engine
