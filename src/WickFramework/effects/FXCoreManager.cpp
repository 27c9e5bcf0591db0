/*
 * Answers game steps with particles, a tinted overlay and character reactions. The Game... methods
 * combine the smaller effects, and these can also be called alone. Reactions go to the list of
 * active characters; where that is empty, most triggers turn to the off-screen companion through
 * Audience. Timed parts, such as the flash and the narrator's delayed word, run as routines or
 * timers on this component.
 */
#include "WickFramework/effects/FXCoreManager.h"

#include "WickFramework/animation/CodeAnimation.h"
#include "WickFramework/effects/ParticleCollision.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(FXCoreManager);

namespace {

constexpr float kCheeringCooldown = 1.75f;
/// A flash has two halves of this length: it rises and holds in the first, and fades in the second.
constexpr float kHalfFlash = 0.2f;
constexpr float kFlashRise = 0.1f;

// The arrival callback is attached before the copy is returned, so it is in place when
// SpawnCurrencyParticles emits. The component is used unchecked, which is why the template must
// have one.
Ref<Particles> SpawnFlying(const Entity& owner, Ref<Particles> particles, Vec2 from, std::function<void()> onArrival) {
    const Ref<Particles> copy = Instantiate(particles, {.position = Vec3(from, 0)});
    copy->GetComponent<ParticleCollision>()->OnCollision.Subscribe(owner, std::move(onArrival));
    return copy;
}

}  // namespace

void FXCoreManager::Describe(Schema<FXCoreManager>& schema) {
    schema.Field("_XPParticles", &FXCoreManager::_xpParticles)
        .Field("_progressParticlesUI", &FXCoreManager::_progressParticlesUI)
        .Field("_progressParticlesIngame", &FXCoreManager::_progressParticlesIngame)
        .Field("_winOverlayColor", &FXCoreManager::_winOverlayColor)
        .Field("_wrongOverlayColor", &FXCoreManager::_wrongOverlayColor)
        .Field("_colorOverlay", &FXCoreManager::_colorOverlay)
        .Field("_maxOverlayAlpha", &FXCoreManager::_maxOverlayAlpha)
        .Field("_offScreenCharacter", &FXCoreManager::_offScreenCharacter);
}

// A manager found by the search is not stored, so the search repeats until OnCreate has set the
// instance.
Ref<FXCoreManager> FXCoreManager::Get() { return _instance ? _instance : Scenes::FindFirst<FXCoreManager>(); }

void FXCoreManager::OnCreate() {
    _instance = this;
    if (!_colorOverlay) return;
    // The overlay stays inactive between flashes; Flash switches it on and off again.
    _colorOverlay->GetObject().SetActive(false);
    _colorOverlay->SetTint(_colorOverlay->Tint().WithAlpha(0));
}

Ref<Particles> FXCoreManager::SpawnCurrencyParticles(const Entity& owner, int amount, ParticlesRef particles,
                                                     Vec2 worldPosition, std::function<void()> onParticlesReachTarget) {
    const ParticlesRef copy = SpawnFlying(owner, particles, worldPosition, std::move(onParticlesReachTarget));
    copy->Emit(amount);
    return copy;
}

Ref<Particles> FXCoreManager::SpawnXPParticles(const Entity& owner, Vec2 worldPosition,
                                               std::function<void()> onParticlesReachTarget) {
    return SpawnFlying(owner, _xpParticles, worldPosition, std::move(onParticlesReachTarget));
}

// The copy becomes a child of this manager, whereas SpawnFlying names no parent.
Ref<Particles> FXCoreManager::Spawn(ParticlesRef particles, Vec2 position) {
    return Instantiate(particles, {.parent = &GetObject(), .position = Vec3(position, 0)});
}

void FXCoreManager::WinParticlesBurst(Vec2 position, bool /*playSFX*/, ParticlesRef overrideParticles) {
    if (_progressParticlesUI) Spawn(overrideParticles ? overrideParticles : _progressParticlesUI, position);
}

void FXCoreManager::SmallProgressParticles(Vec2 position, bool /*playSFX*/, float scale, bool uiParticles,
                                           ParticlesRef overrideParticles) {
    const ParticlesRef usual = uiParticles ? _progressParticlesUI : _progressParticlesIngame;
    Object& burst = Spawn(overrideParticles ? overrideParticles : usual, position)->GetObject();
    // Multiplying keeps the template's own size: a template at 2 with a scale of 0.5 ends at 1.
    burst.SetLocalScale(burst.LocalScale() * scale);
}

void FXCoreManager::WrongOverlayFlash(bool /*playSFX*/) {
    if (_colorOverlay) StartRoutine(Flash(_wrongOverlayColor, /*timeFactor=*/1, /*alphaFactor=*/0.5f));
}

void FXCoreManager::WinOverlayFlash(bool /*playSFX*/) {
    // This flash takes 0.2 seconds in all and peaks at 0.7 of the maximum alpha; the wrong one
    // takes 0.4 seconds and peaks at half.
    if (_colorOverlay) StartRoutine(Flash(_winOverlayColor, /*timeFactor=*/0.5f, /*alphaFactor=*/0.7f));
}

// Both halves shrink or grow with timeFactor. At 0.5 the overlay rises for 0.05 seconds, holds
// until 0.1 and fades until 0.2. The overlay is used unchecked, so callers test it first.
Routine FXCoreManager::Flash(Color color, float timeFactor, float alphaFactor) {
    const float half = kHalfFlash * timeFactor;
    // Made transparent before it is switched on, so that the colour does not appear at full
    // strength before the rise.
    _colorOverlay->SetTint(color.WithAlpha(0));
    _colorOverlay->GetObject().SetActive(true);
    CodeAnimation::BlendColor(*this, *_colorOverlay, kFlashRise * timeFactor, CurveType::LINEAR,
                              {.a = _maxOverlayAlpha * alphaFactor});
    co_await Seconds(half);
    CodeAnimation::BlendColor(*this, *_colorOverlay, half, CurveType::LINEAR, {.a = 0});
    co_await Seconds(half);
    _colorOverlay->GetObject().SetActive(false);
}

void FXCoreManager::GameGoodStepFX(std::optional<Vec2> position, float particlesScale, bool narratorCheering,
                                   bool characterCheering, bool uiParticles, ParticlesRef overrideParticles) {
    SmallProgressParticles(position.value_or(Vec2()), true, particlesScale, uiParticles, overrideParticles);
    DoCharacterGoodStepAnimation();
    if (characterCheering && !IsCheeringOnCooldown()) {
        // The action is empty because the handle itself is the timer: IsCheeringOnCooldown asks
        // whether it still runs. A good step one second into the 1.75 does not extend it.
        _cheeringCooldown = After(*this, Seconds(kCheeringCooldown), [] {});
    }
    if (narratorCheering) CheerSoon();
}

void FXCoreManager::GameWrongStepFX(bool /*playNarration*/, bool forceOffscreenCharacter) {
    TriggerWrongAnimation(forceOffscreenCharacter);
}

void FXCoreManager::GamePhaseCompletedFX(bool forceOffscreenCharacter) {
    WinParticlesBurst(Vec2(), false);
    DoCharacterGoodStepAnimation(forceOffscreenCharacter);
    CheerSoon();
}

void FXCoreManager::GameWin(float particlesSize) {
    SmallProgressParticles(Vec2(), false, particlesSize);
    TriggerWinAnimation();
    CheerSoon();
}

void FXCoreManager::CheerSoon() {
    // NarratorCheering is virtual, so a game's override is what runs after the delay.
    After(*this, Seconds(kNarratorDelay), [this] { NarratorCheering(); });
}

// Removes the first match only: a character who was added twice stays in the list once. An unknown
// one is ignored.
void FXCoreManager::RemoveCurrentCharacter(CharacterRef character) {
    const auto found = std::find(_activeCharacters.begin(), _activeCharacters.end(), character);
    if (found != _activeCharacters.end()) _activeCharacters.erase(found);
}

// Drops empty references first, so callers can use the entries unchecked. The result is a copy, so
// a reaction that adds or removes a character does not disturb the caller's loop.
std::vector<FXCoreManager::CharacterRef> FXCoreManager::OnScreen() {
    std::erase_if(_activeCharacters, [](const CharacterRef& character) { return !character; });
    return _activeCharacters;
}

std::vector<FXCoreManager::CharacterRef> FXCoreManager::Audience() {
    std::vector<CharacterRef> audience = OnScreen();
    if (audience.empty() && _offScreenCharacter) audience.push_back(_offScreenCharacter);
    return audience;
}

// The flag brings in the companion even when others are on screen: with two active characters,
// three react.
void FXCoreManager::DoCharacterGoodStepAnimation(bool forceOffscreenCharacter) {
    for (const CharacterRef& character : Audience()) character->StartGoodActionAnimation();
    if (forceOffscreenCharacter && _offScreenCharacter) _offScreenCharacter->StartGoodActionAnimation();
}

void FXCoreManager::TriggerWinAnimation() {
    for (const CharacterRef& character : Audience()) character->StartWinAnimation();
}

// Uses OnScreen rather than Audience, so with nobody on screen the companion stays still unless
// forced. TriggerLoseAnimation falls back to the companion without a flag.
void FXCoreManager::TriggerWrongAnimation(bool forceOffscreenCharacter) {
    for (const CharacterRef& character : OnScreen()) character->StartLoseAnimation();
    if (forceOffscreenCharacter && _offScreenCharacter) _offScreenCharacter->StartLoseAnimation();
}

void FXCoreManager::TriggerLoseAnimation() {
    for (const CharacterRef& character : Audience()) character->StartLoseAnimation();
}

}  // namespace wick
