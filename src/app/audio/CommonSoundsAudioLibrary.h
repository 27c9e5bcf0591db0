/*
 * Declares the library of shared feedback sounds, in which single sounds are read directly and
 * lists are meant to be drawn from through the random getters.
 */
#pragma once

#include <vector>

#include "WickFramework/audio/AudioLibrary.h"
#include "WickFramework/audio/GameAudio.h"

namespace mimsy {

/// The feedback sounds that every screen shares. Each list needs at least one entry.
class CommonSoundsAudioLibrary : public wick::AudioLibrary {
public:
    static void Describe(engine::Schema<CommonSoundsAudioLibrary>& schema);

    // The getters return references into the lists below, so a caller that outlives the library
    // needs a copy.
    const wick::GameAudio& RandomGoodStepNarration() const;
    const wick::GameAudio& RandomBadStepNarration() const;
    const wick::GameAudio& RandomCharacterCheering() const;
    const wick::GameAudio& RandomCharacterWrongCheering() const;

    wick::GameAudio GameGoodStep;
    wick::GameAudio GameBadStep;
    wick::GameAudio MergeItem;
    wick::GameAudio OnClickButton;
    std::vector<wick::GameAudio> GoodStepNarrationList;
    std::vector<wick::GameAudio> BadStepNarrationList;
    std::vector<wick::GameAudio> CharacterCheeringList;
    std::vector<wick::GameAudio> CharacterWrongCheeringList;
};

}  // namespace mimsy
