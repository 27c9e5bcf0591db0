#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/effects/Particle.h"
#include "engine/render/Renderer.h"

namespace engine {

class Particles;

/// A component hears of hits by deriving publicly from this, on the emitter's object or on that of a collider.
class ParticleListener {
public:
    /// At most once a frame for each emitter and object struck.
    virtual void OnParticleHit(Particles& emitter, Object& struck) = 0;

protected:
    ~ParticleListener() = default;
};

/// Emits, moves and draws small sprites. An effect of several kinds of particle has one of these on each of some
/// children: `Play`, `Stop` and `IsPlaying` of the top one take in all those below. See docs/effects.md.
class Particles : public Renderer {
public:
    static void Describe(Schema<Particles>& schema);

    /// Starts over, leaving the living particles be; a loop that is running just goes on. The first particles come
    /// later in the frame, so the object may still be moved and scaled after this.
    void Play();
    /// Ends the emission, and lets the living particles run their course.
    void Stop();
    /// Adds particles at once, of this emitter alone, whether it is playing or not.
    void Emit(int count);
    /// From `Play` until `Stop`, or until the last particle of an emission that ends by itself is gone.
    bool IsPlaying() const;

    std::span<const Particle> Living() const { return _living; }
    /// The first of the colours that particles are given.
    Color StartColor() const { return _style.colors.empty() ? Color::White() : _style.colors.front(); }
    void SetStartColor(Color color) { _style.colors = {color}; }
    /// Particles end, and count as hits on the target, where they meet it. With a `pull` they fly to its position;
    /// without, it is a plane through its position that they meet from its upper side.
    void SetTarget(Ref<Object> target) { _target = target; }

    Rect Bounds() const override;
    void Draw(Painter& painter) override;
    bool IsOverlay() const override { return _overlay || _isOnScreenCanvas; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BusyParticles;

    void Begin();
    void Wake();
    void Advance(float seconds);
    void RunEmission(float seconds);
    void Spawn(int count);
    void MoveLiving(float seconds);
    void PullToTarget(Particle& particle, Vec2 target, float seconds) const;
    Ref<Object> FindHit(Vec2 from, Vec2 to) const;
    bool MeetsTarget(Vec2 from, Vec2 to) const;
    void ReportHit(Ref<Object> struck);

    bool CanEmit() const { return IsEnabled() && GetObject().IsActive(); }
    bool IsBusy() const { return _clock || !_living.empty(); }
    /// This emitter and the active ones below it.
    std::vector<Ref<Particles>> Family() const;
    /// From the space in which the particles move.
    Affine ToWorld() const;

    ParticleStyle _style;
    int _burst = 0;
    float _rate = 0;
    float _delay = 0;
    float _duration = 0;
    bool _loop = false;
    bool _playOnEnable = true;
    bool _removeWhenDone = false;
    bool _follow = false;
    bool _overlay = false;
    bool _hits = false;
    std::vector<std::string> _hitLayers;
    Ref<Object> _target;
    float _pull = 0;

    std::vector<Particle> _living;
    RandomStream _random;
    /// Seconds since the delay ended, while it is emitting.
    std::optional<float> _clock;
    int _burstsMade = 0;
    /// The part of a particle that the rate has earned but not yet emitted.
    float _owed = 0;
    bool _isStopped = true;
    bool _isAwake = false;
    /// Its world positions are then screen points already.
    bool _isOnScreenCanvas = false;
};

}  // namespace engine
