#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Enum.h"

namespace mimsy {

/// Plays the cast's wordless calls, one at a time for each character. A scene that needs them places audio/cast_voices.
class VoiceExpressionManager : public engine::Component {
public:
    /// DERISION has no clips.
    enum class ExpressionType { WIN, LOSE, GOOD_ACTION, IMPACT, BAD_ACTION, HEY, FEAR, EFFORT, DERISION };
    /// Not in the order of `Characters`, so never cast one to the other.
    enum class CharacterID { MIMSY, VEXIE, HOPSY, CUSTARDO, PUPCAKE, WADDLER, GRUMPEN, ROSELLA, FLUFFINN, NOTSET };

    /// One character's clips.
    class VoiceExpressionsCollection {
    public:
        static void Describe(engine::Schema<VoiceExpressionsCollection>& schema);

        CharacterID Character() const { return _character; }
        void Play(ExpressionType expressionType, bool forcePlay);

    private:
        using Clips = std::vector<engine::Ref<engine::AudioClip>>;

        const Clips* ClipsFor(ExpressionType expressionType) const;

        CharacterID _character = CharacterID::MIMSY;
        Clips _win, _lose, _goodAction, _impact, _badAction, _hey, _fear, _effort;
        /// The source of the character's last call.
        engine::Ref<engine::AudioSource> _as;
    };

    static void Describe(engine::Schema<VoiceExpressionManager>& schema);

    /// While the character is still calling, this does nothing unless `forcePlay` cuts that call short.
    void PlayCharacterExpression(ExpressionType expressionType, CharacterID characterId, bool forcePlay = false);
    /// The same through the scene's voices, and nothing in a scene without them.
    static void Say(ExpressionType expressionType, CharacterID characterId, bool forcePlay = false);

    inline static engine::Ref<VoiceExpressionManager> Instance;

protected:
    void OnCreate() override;

private:
    std::vector<VoiceExpressionsCollection> _expressionsCollections;
};

ENGINE_ENUM(VoiceExpressionManager::ExpressionType, WIN, LOSE, GOOD_ACTION, IMPACT, BAD_ACTION, HEY, FEAR, EFFORT,
            DERISION);
ENGINE_ENUM(VoiceExpressionManager::CharacterID, MIMSY, VEXIE, HOPSY, CUSTARDO, PUPCAKE, WADDLER, GRUMPEN, ROSELLA,
            FLUFFINN, NOTSET);

}  // namespace mimsy
