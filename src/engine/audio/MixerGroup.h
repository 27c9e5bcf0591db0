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
    /// A step back in decibels, under the volume, that lets another group be heard over this one.
    float Ducking() const { return _ducking; }
    void SetDucking(float decibels) { _ducking = decibels; }
    /// Volume and ducking as a factor, which is 0 at kSilent.
    float Gain() const;

private:
    float _volume = kNormal;
    float _ducking = 0;
};

}  // namespace engine
