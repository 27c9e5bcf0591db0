/*
 * Answers what happens to a character with sounds, calls and short animations. OnCreate ties each
 * reaction to an event: a press, the start of a drag, a landing, an item taken, or an animation
 * that completes. Reactions play on a track of their own, so the body, face and pose below keep
 * running. _wasCarried parts a character that the player has moved from one that was only put in
 * its saved place.
 */
#include "WickFramework/audio/GameAudio.h"
#include "app/audio/VoiceExpressionManager.h"
#include "characters/views/CharacterAnimationsHandler.h"
#include "characters/views/CharacterView.h"
#include "engine/skeleton/Puppet.h"
#include "engine/skeleton/Rig.h"
#include "houses/dropping/ViewDropHandler.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"

namespace mimsy {

using namespace engine;

/// Gives a character its voice, its footsteps and its small reactions. It only listens: nothing depends on it.
class CharacterFeedback : public Component {
public:
    static void Describe(Schema<CharacterFeedback>& schema) {
        schema.Extends<Component>()
            .Required("_skeleton", &CharacterFeedback::_skeleton)
            .Field("_voice", &CharacterFeedback::_voice)
            .Field("_greeting", &CharacterFeedback::_greeting)
            .Field("_delight", &CharacterFeedback::_delight)
            .Field("_gaitPrefix", &CharacterFeedback::_gaitPrefix)
            .Field("_pickSFX", &CharacterFeedback::_pickSFX)
            .Field("_stepSFX", &CharacterFeedback::_stepSFX)
            .Field("_landSFX", &CharacterFeedback::_landSFX)
            .Field("_sitSFX", &CharacterFeedback::_sitSFX)
            .Field("_takeSFX", &CharacterFeedback::_takeSFX);
    }

protected:
    void OnValidate() override {
        _skeleton->Rig()->CheckAnimation(_greeting);
        _skeleton->Rig()->CheckAnimation(_delight);
    }

    void OnCreate() override {
        _view = GetComponent<CharacterView>();
        // Input, drop handler and view are looked up on the same object and used without a check,
        // so all three must be there.
        const auto input = GetComponent<ViewInputHandler>();
        input->OnPress.Subscribe(*this, &CharacterFeedback::Greet);
        input->OnBeginDrag.Subscribe(*this, &CharacterFeedback::BeLifted);
        GetComponent<ViewDropHandler>()->OnLanded.Subscribe(*this, &CharacterFeedback::Land);
        _view->OnAttachObject.Subscribe(*this, [this](Ref<ItemView>) { Thank(); });
        _skeleton->Completed.Subscribe(*this, &CharacterFeedback::StepIfWalking);
    }

    void OnStart() override {
        // Otherwise all who come back from the save would breathe and blink in unison.
        const auto idle = _skeleton->Current(CharacterAnimationsHandler::kBodyTrack);
        // The offset comes from the number of the voice: characters whose numbers differ by one
        // start their idle 0.65 apart, and two with the same voice stay in step. One that is
        // already being carried is left alone.
        if (idle && !_wasCarried) idle->SetTime(static_cast<float>(_voice) * kIdleStagger);
    }

private:
    using Call = VoiceExpressionManager::ExpressionType;

    /// Over the body, the face and the pose, which show again as a reaction fades.
    static constexpr int kReactionTrack = 3;
    // Length of the fade from a reaction back to what lies below it.
    static constexpr float kReactionFadeSeconds = 0.15f;
    static constexpr float kIdleStagger = 0.65f;

    void Greet() {
        React(_greeting);
        Say(Call::HEY);
    }

    void BeLifted() {
        _wasCarried = true;
        // A wave that a press has just started would otherwise go on over the drag animation.
        _skeleton->ClearTrack(kReactionTrack);
        _pickSFX.Play();
        Say(Call::HEY);
    }

    void Land() {
        // Taking its saved place is a landing too, and a silent one.
        if (!_wasCarried) return;
        // The state is read at the moment of landing, so whoever seats the character must set Sit
        // before OnLanded goes out.
        const bool sits = _view->CurrentState() == CharacterState::Sit;
        (sits ? _sitSFX : _landSFX).Play();
        Say(sits ? Call::GOOD_ACTION : Call::EFFORT);
    }

    void Thank() {
        _takeSFX.Play();
        React(_delight);
        Say(Call::GOOD_ACTION);
    }

    // Completed reports every track, and the prefix picks out the gaits: "Lateral/walk_L" sounds a
    // step and "Common/idle" does not. That makes one step sound for each finished pass, so a
    // shorter loop sounds more often. An empty prefix would match every animation.
    void StepIfWalking(TrackEntry& pass) {
        if (pass.Name().starts_with(_gaitPrefix)) _stepSFX.Play();
    }

    void React(const std::string& animation) {
        _skeleton->Play(kReactionTrack, animation);
        // The empty entry waits behind the reaction and then clears the track; without it the
        // reaction would go on covering the tracks below.
        _skeleton->QueueEmpty(kReactionTrack, kReactionFadeSeconds);
    }

    void Say(Call call) const {
        // With no voice manager the call is dropped, while the sound effects still play.
        if (const auto voices = VoiceExpressionManager::Instance) voices->PlayCharacterExpression(call, _voice, true);
    }

    Ref<Puppet> _skeleton;
    // Picks the voice for the calls, and its number also sets the idle offset in OnStart.
    VoiceExpressionManager::CharacterID _voice = VoiceExpressionManager::CharacterID::NOTSET;
    std::string _greeting = "Common/wave";
    std::string _delight = "Expressions/superhappy";
    /// How the names of its walks and runs begin.
    std::string _gaitPrefix = "Lateral/";
    wick::GameAudio _pickSFX;
    wick::GameAudio _stepSFX;
    wick::GameAudio _landSFX;
    wick::GameAudio _sitSFX;
    wick::GameAudio _takeSFX;

    Ref<CharacterView> _view;
    // Set by the first lift and not reset, so every landing after that is heard.
    bool _wasCarried = false;
};

ENGINE_REGISTER(CharacterFeedback);

}  // namespace mimsy
