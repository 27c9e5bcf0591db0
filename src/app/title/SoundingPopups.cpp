/*
 * Adds sound to two framework popups by overriding their steps and calling the base class for the
 * real behaviour. The clips are fields set in the scene data, and all of them go through the
 * AudioManager. Both classes are registered at the end.
 */
#include "WickFramework/ui/ParentalControlPopUpUnit.h"
#include "WickFramework/ui/PrivacyPolicyPopUpUnit.h"
#include "app/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"

namespace mimsy {

using namespace engine;

/// The parental gate with the game's sounds.
class ParentalControlPopUpUnitMzy : public wick::ParentalControlPopUpUnit {
public:
    static void Describe(Schema<ParentalControlPopUpUnitMzy>& schema) {
        // The strings are the field keys, and `onSuccedAudio` differs from its member by a letter;
        // renaming a key cuts off data stored under it.
        schema.Extends<ParentalControlPopUpUnit>()
            .Field("onFailAudio", &ParentalControlPopUpUnitMzy::_onFailAudio)
            .Field("onSuccedAudio", &ParentalControlPopUpUnitMzy::_onSucceedAudio)
            .Field("onShowAudio", &ParentalControlPopUpUnitMzy::_onShowAudio);
    }

    void ShowAnimation(Callback onComplete) override {
        PlayAudio(_onShowAudio);
        ParentalControlPopUpUnit::ShowAnimation(std::move(onComplete));
    }
    void ResetCaptcha(bool playFeedback) override {
        PlayAudio(_onFailAudio);
        ParentalControlPopUpUnit::ResetCaptcha(playFeedback);
    }
    void Succeed() override {
        // Requested before the base class acts, so the sound does not depend on what succeeding
        // does to the popup.
        PlayAudio(_onSucceedAudio);
        ParentalControlPopUpUnit::Succeed();
    }
    // Also an override, so a clip that the base class plays through this method takes the same
    // route.
    void PlayAudio(Ref<AudioClip> clip) override { AudioManager::Get()->PlaySound(clip); }

private:
    Ref<AudioClip> _onFailAudio;
    Ref<AudioClip> _onSucceedAudio;
    Ref<AudioClip> _onShowAudio;
};

/// The privacy popup with the game's sound.
class PrivacyPolicyMzy : public wick::PrivacyPolicyPopUpUnit {
public:
    static void Describe(Schema<PrivacyPolicyMzy>& schema) {
        schema.Extends<PrivacyPolicyPopUpUnit>().Field("popUpAudio", &PrivacyPolicyMzy::_popUpAudio);
    }

    void ShowAnimation(Callback onComplete) override {
        // Here the base class goes first and the sound follows. `onComplete` is moved into that
        // call and must not be used after it.
        PrivacyPolicyPopUpUnit::ShowAnimation(std::move(onComplete));
        AudioManager::Get()->PlaySound(_popUpAudio);
    }

private:
    Ref<AudioClip> _popUpAudio;
};

ENGINE_REGISTER(ParentalControlPopUpUnitMzy);
ENGINE_REGISTER(PrivacyPolicyMzy);

}  // namespace mimsy
