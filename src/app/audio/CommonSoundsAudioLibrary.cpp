/*
 * Holds the shared feedback sounds and picks one at random from the list that fits a good step, a
 * bad step or a character's cheering.
 */
#include "app/audio/CommonSoundsAudioLibrary.h"

#include "engine/core/Random.h"

namespace mimsy {

using namespace engine;
using wick::GameAudio;

namespace {

// An empty list has no valid index, and at() throws for a bad one where plain indexing would read
// past the end. The result refers into the list itself, so it must not be kept beyond the library
// or a change to that list.
const GameAudio& AnyOf(const std::vector<GameAudio>& sounds) { return sounds.at(Random::Index(sounds.size())); }

}  // namespace

ENGINE_REGISTER(CommonSoundsAudioLibrary);

void CommonSoundsAudioLibrary::Describe(Schema<CommonSoundsAudioLibrary>& schema) {
    using Library = CommonSoundsAudioLibrary;
    schema.Field("GameGoodStep", &Library::GameGoodStep).Field("GameBadStep", &Library::GameBadStep);
    schema.Field("MergeItem", &Library::MergeItem).Field("OnClickButton", &Library::OnClickButton);
    // The four lists are required because the random picks depend on them, while the single sounds
    // may be left out.
    schema.Required("GoodStepNarrationList", &Library::GoodStepNarrationList);
    schema.Required("BadStepNarrationList", &Library::BadStepNarrationList);
    schema.Required("CharacterCheeringList", &Library::CharacterCheeringList);
    schema.Required("CharacterWrongCheeringList", &Library::CharacterWrongCheeringList);
}

const GameAudio& CommonSoundsAudioLibrary::RandomGoodStepNarration() const { return AnyOf(GoodStepNarrationList); }

const GameAudio& CommonSoundsAudioLibrary::RandomBadStepNarration() const { return AnyOf(BadStepNarrationList); }

const GameAudio& CommonSoundsAudioLibrary::RandomCharacterCheering() const { return AnyOf(CharacterCheeringList); }

const GameAudio& CommonSoundsAudioLibrary::RandomCharacterWrongCheering() const {
    return AnyOf(CharacterWrongCheeringList);
}

}  // namespace mimsy
