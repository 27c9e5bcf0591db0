/*
 * Plays a random voice clip for a character and an expression. A request goes from Say to the
 * scene's instance, which finds the character's collection, and the collection then picks a clip
 * from the list for that expression. Each collection remembers the source of its last call, so one
 * character's call does not hold up another's. Requests that cannot be met end in a logged warning
 * or in silence.
 */
#include "app/audio/VoiceExpressionManager.h"

#include "app/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace mimsy {

using namespace engine;
using Collection = VoiceExpressionManager::VoiceExpressionsCollection;

ENGINE_REGISTER(VoiceExpressionManager);

void Collection::Describe(Schema<Collection>& schema) {
    // A collection that leaves this key out belongs to MIMSY, the default in the header.
    schema.Field("_character", &Collection::_character);
    schema.Field("_win", &Collection::_win).Field("_lose", &Collection::_lose);
    schema.Field("_goodAction", &Collection::_goodAction).Field("_impact", &Collection::_impact);
    schema.Field("_badAction", &Collection::_badAction).Field("_hey", &Collection::_hey);
    schema.Field("_fear", &Collection::_fear).Field("_effort", &Collection::_effort);
}

void Collection::Play(ExpressionType expressionType, bool forcePlay) {
    const Clips* clips = ClipsFor(expressionType);
    if (!clips || clips->empty()) return Log::Warning("CharacterExpressions - No clips available");

    const Ref<AudioClip> clip = (*clips)[Random::Index(clips->size())];
    // Stopping the old call first lets the check below pass. Without forcePlay a call that is
    // still sounding wins, and the new clip is dropped, not queued.
    if (_as && forcePlay) _as->Stop();
    if (!_as || !_as->IsPlaying()) _as = AudioManager::Get()->PlaySoundAndGetSource(clip);
}

const Collection::Clips* Collection::ClipsFor(ExpressionType expressionType) const {
    switch (expressionType) {
        case ExpressionType::WIN: return &_win;
        case ExpressionType::LOSE: return &_lose;
        case ExpressionType::GOOD_ACTION: return &_goodAction;
        case ExpressionType::IMPACT: return &_impact;
        case ExpressionType::BAD_ACTION: return &_badAction;
        case ExpressionType::HEY: return &_hey;
        case ExpressionType::FEAR: return &_fear;
        case ExpressionType::EFFORT: return &_effort;
        // DERISION ends up here, and Play treats the null like an empty list.
        default: return nullptr;
    }
}

void VoiceExpressionManager::Describe(Schema<VoiceExpressionManager>& schema) {
    schema.Field("_expressionsCollections", &VoiceExpressionManager::_expressionsCollections);
    schema.Operation("PlayCharacterExpression", &VoiceExpressionManager::PlayCharacterExpression);
}

void VoiceExpressionManager::OnCreate() {
    // The first manager keeps the place, and a later one does not replace it while it exists.
    if (!Instance) Instance = this;
}

void VoiceExpressionManager::PlayCharacterExpression(ExpressionType expressionType, CharacterID characterId,
                                                     bool forcePlay) {
    // This only warns. The search still runs, so a second warning follows unless a collection is
    // itself marked NOTSET.
    if (characterId == CharacterID::NOTSET) Log::Warning("CharacterExpressions - Character ID not set");
    // If two collections name the same character, the first one is used.
    const auto collection = std::ranges::find(_expressionsCollections, characterId, &Collection::Character);
    if (collection == _expressionsCollections.end()) {
        return Log::Warning("CharacterExpressions - Character ID does not exist");
    }
    collection->Play(expressionType, forcePlay);
}

void VoiceExpressionManager::Say(ExpressionType expressionType, CharacterID characterId, bool forcePlay) {
    if (Instance) Instance->PlayCharacterExpression(expressionType, characterId, forcePlay);
}

}  // namespace mimsy
