/*
 * Runs emitters from frame to frame. Waking one puts it on a list; the particle phase empties that
 * list and advances each emitter on it, which wakes itself again while it has work. A step first
 * emits by the clock, then moves the living particles, and last reports what they struck. A set
 * `_clock` means that emission is under way, and it may end long before the last particle does.
 * Particles move in world space, or in the emitter's own space when it follows, and `ToWorld`
 * hides the difference from drawing, bounds and hits.
 */
#include "engine/effects/Particles.h"

#include "engine/core/Facility.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr int kMostParticles = 1000;

/// From the world to the screen, on which overlays paint.
Affine WorldToScreen() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const Vec2 origin = camera->WorldToScreen({0, 0});
    // Three points give the whole map: if the world's origin lands on (960, 540) and (1, 0) on
    // (1060, 540), the x axis is (100, 0).
    return {camera->WorldToScreen({1, 0}) - origin, camera->WorldToScreen({0, 1}) - origin, origin};
}

}  // namespace

/// Moves the emitters that have anything to do, so that idle ones cost nothing.
class BusyParticles : public Facility {
public:
    void Add(Particles& emitter) { _emitters.push_back(&emitter); }
    /// Emitters have generators of their own, so that decoration never changes how a game goes.
    std::uint64_t NextSeed() { return _seeds.Next(); }

    void Run(Phase phase) override {
        if (phase != Phase::Particles) return;
        // The list is emptied before the loop, because `Advance` may add emitters to it while the
        // loop runs.
        for (const Ref<Particles>& emitter : std::exchange(_emitters, {})) {
            if (!emitter) continue;
            // Must come before `Advance`, or `Wake` would take the emitter for listed already and
            // it would drop out.
            emitter->_isAwake = false;
            Guard(emitter, [&] { emitter->Advance(Time::Delta()); });
        }
    }

private:
    std::vector<Ref<Particles>> _emitters;
    RandomStream _seeds;
};

ENGINE_REGISTER(Particles);

void Particles::Describe(Schema<Particles>& schema) {
    schema.Extends<Renderer>()
        .Field("style", &Particles::_style)
        .Field("burst", &Particles::_burst)
        .Field("rate", &Particles::_rate)
        .Field("delay", &Particles::_delay)
        .Field("duration", &Particles::_duration)
        .Field("loop", &Particles::_loop)
        .Field("playOnEnable", &Particles::_playOnEnable)
        .Field("removeWhenDone", &Particles::_removeWhenDone)
        .Field("follow", &Particles::_follow)
        .Field("overlay", &Particles::_overlay)
        .Field("hits", &Particles::_hits)
        .Field("hitLayers", &Particles::_hitLayers)
        .Field("target", &Particles::_target)
        .Field("pull", &Particles::_pull);
    schema.Operation("Play", &Particles::Play).Operation("Stop", &Particles::Stop).Operation("Emit", &Particles::Emit);
}

void Particles::Play() {
    for (const Ref<Particles>& emitter : Family()) emitter->Begin();
}

void Particles::Stop() {
    for (const Ref<Particles>& emitter : Family()) {
        emitter->_clock.reset();
        // Kept apart from the clock, so that `IsPlaying` ignores particles still flying after a
        // stop.
        emitter->_isStopped = true;
    }
}

void Particles::Emit(int count) {
    if (!CanEmit()) return;
    Spawn(count);
    Wake();
}

bool Particles::IsPlaying() const {
    return std::ranges::any_of(Family(),
                               [](const Ref<Particles>& each) { return !each->_isStopped && each->IsBusy(); });
}

Rect Particles::Bounds() const {
    if (_living.empty()) return Rect::FromCenter(GetObject().ToWorld().origin, {});
    Rect box = Rect::FromCenter(_living.front().position, {});
    for (const Particle& each : _living)
        box = box.Including(Rect::FromCenter(each.position, Vec2(2 * _style.Reach(each))));
    return ToWorld().Bounds(box);
}

void Particles::Draw(Painter& painter) {
    const Affine toPainter = _overlay && !_isOnScreenCanvas ? WorldToScreen() * ToWorld() : ToWorld();
    for (const Particle& particle : _living) _style.Paint(particle, toPainter, painter);
}

void Particles::OnEnable() {
    Renderer::OnEnable();
    const Canvas* canvas = Canvas::Around(GetObject());
    _isOnScreenCanvas = canvas && canvas->IsOverlay();
    _random = RandomStream(Use<BusyParticles>().NextSeed());
    if (_playOnEnable) Begin();
}

void Particles::OnDisable() {
    Renderer::OnDisable();
    _clock.reset();
    _living.clear();
}

void Particles::Begin() {
    if (!CanEmit() || (_loop && _clock)) return;
    // A delay of 0.5 starts the clock at -0.5, and emission waits until it has passed 0.
    _clock = -_delay;
    _burstsMade = 0;
    _owed = 0;
    _isStopped = false;
    Wake();
}

void Particles::Wake() {
    // An emitter listed twice would advance twice in a frame.
    if (!std::exchange(_isAwake, true)) Use<BusyParticles>().Add(*this);
}

void Particles::Advance(float seconds) {
    // An emitter disabled since it was woken falls asleep here, as nothing below wakes it again.
    if (!CanEmit()) return;
    if (_clock) RunEmission(seconds);
    MoveLiving(seconds);
    const auto isBusy = [](const Ref<Particles>& emitter) { return emitter->IsBusy(); };
    // An emitter that is to be removed stays awake, though idle itself, while one below it is
    // busy. Its object would otherwise take their particles along.
    if (IsBusy() || (_removeWhenDone && std::ranges::any_of(Family(), isBusy))) {
        Wake();
    } else if (_removeWhenDone) {
        GetObject().Destroy();
    }
}

void Particles::RunEmission(float seconds) {
    const float now = *_clock += seconds;
    if (now <= 0) return;

    // A loop owes one burst for each duration begun: with a duration of 2, a clock of 0.1 gives 1
    // and 2.1 gives 2. A frame that spans several durations still makes a single burst.
    const int burstsDue = _loop && _duration > 0 ? CeilToInt(now / _duration) : 1;
    if (std::exchange(_burstsMade, burstsDue) < burstsDue) Spawn(_burst);

    // A stream's particles are born all through the frame, or they would fall in clumps.
    for (_owed += _rate * seconds; _owed >= 1 && std::ssize(_living) < kMostParticles; _owed -= 1) {
        Spawn(1);
        // With 2.5 owed at a rate of 10, the first is moved on by 0.15 seconds and the second by
        // 0.05, leaving 0.5 owed. The loop's limit ensures that `Spawn` had room, so the last
        // particle is the new one.
        _style.Move(_living.back(), (_owed - 1) / _rate);
    }
    // Drops whole particles that the limit held back, which would otherwise pour out once there is
    // room.
    _owed = std::fmod(_owed, 1.0f);
    if (!_loop && now >= _duration) _clock.reset();
}

void Particles::Spawn(int count) {
    // A following emitter's particles are born in its own space, and `ToWorld` applies its place
    // later.
    const Affine emitter = _follow ? Affine{} : GetObject().ToWorld();
    // At the limit this is 0, and the loop with its division does not run.
    count = std::min(count, kMostParticles - static_cast<int>(_living.size()));
    for (int i = 0; i < count; ++i) {
        // Each takes its direction from a slice of its own, so that a burst is never lopsided.
        const float fan = (static_cast<float>(i) + _random.Value()) / static_cast<float>(count);
        _living.push_back(_style.Make(emitter, fan, _random));
    }
}

void Particles::MoveLiving(float seconds) {
    const Affine toWorld = ToWorld();
    std::vector<Ref<Object>> struck;
    for (Particle& particle : _living) {
        // Taken before the move, so that the whole path of the frame is tested and a fast particle
        // cannot skip a thin collider.
        const Vec2 from = toWorld.Point(particle.position);
        if (_target && _pull > 0) PullToTarget(particle, toWorld.Inverse().Point(_target->ToWorld().origin), seconds);
        _style.Move(particle, seconds);
        const Ref<Object> hit = FindHit(from, toWorld.Point(particle.position));
        if (!hit) continue;
        // Marks it as dead, to be erased after the loop.
        particle.age = particle.life;
        if (std::ranges::count(struck, hit) == 0) struck.push_back(hit);
    }
    std::erase_if(_living, std::not_fn(&Particle::IsAlive));
    // Reported after the loop, because a listener may call `Emit`, which adds to `_living`.
    for (const Ref<Object>& object : struck) ReportHit(object);
}

/// The pull takes over from the particle's own flight as it ages, so that it always arrives and never orbits.
void Particles::PullToTarget(Particle& particle, Vec2 target, float seconds) const {
    const Vec2 wanted = Normalized(target - particle.position) * (_pull * particle.scale * particle.age);
    // The weight grows with the square of the age: with a pull of 5 and frames of 0.02 seconds it
    // is 0.1 at age 1, and 0 at birth.
    particle.velocity = Lerp(particle.velocity, wanted, _pull * particle.age * particle.age * seconds);
}

Ref<Object> Particles::FindHit(Vec2 from, Vec2 to) const {
    // The target goes first, even if a collider lies nearer on the path.
    if (_target && MeetsTarget(from, to)) return _target;
    if (!_hits) return nullptr;
    for (const physics::RayHit& hit : physics::CastRayAll(from, to - from, Distance(from, to))) {
        Object& object = hit.collider->GetObject();
        const bool stops =
            object.GetComponent<ParticleListener>() || std::ranges::count(_hitLayers, object.Layer()) > 0;
        // Objects that the emitter is within let its particles through.
        if (stops && !GetObject().IsWithin(object)) return &object;
    }
    return nullptr;
}

bool Particles::MeetsTarget(Vec2 from, Vec2 to) const {
    const Affine target = _target->ToWorld();
    // Met once the step is at least as long as the way left: a step of 0.5 reaches a target 0.4
    // away.
    if (_pull > 0) return Distance(from, target.origin) <= Distance(from, to);
    // Heights along the target's y axis: going from 0.2 to -0.1 is a hit, the way back is not.
    return Dot(from - target.origin, target.y) >= 0 && Dot(to - target.origin, target.y) < 0;
}

void Particles::ReportHit(Ref<Object> struck) {
    // Listeners on the struck object hear of it before those on the emitter's.
    for (const Ref<Object>& side : {struck, Ref<Object>(&GetObject())}) {
        for (const Ref<ParticleListener>& listener : side->GetComponents<ParticleListener>()) {
            Guard(side, [&] { listener->OnParticleHit(*this, *struck); });
        }
    }
}

std::vector<Ref<Particles>> Particles::Family() const { return GetComponentsInDescendants<Particles>(); }

Affine Particles::ToWorld() const { return _follow ? GetObject().ToWorld() : Affine{}; }

}  // namespace engine
