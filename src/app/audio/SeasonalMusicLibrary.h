#pragma once

#include <vector>

#include "app/seasons/SeasonalEventManager.h"
#include "engine/audio/AudioClip.h"

namespace mimsy {

/// Which tunes give way to festive ones, and when.
class SeasonalMusicLibrary : public engine::Asset {
public:
    struct SeasonalVariant {
        static void Describe(engine::Schema<SeasonalVariant>& schema);

        SeasonalEvent Season = SeasonalEvent::NONE;
        engine::Ref<engine::AudioClip> VariantClip;
    };

    struct SeasonalMusicEntry {
        static void Describe(engine::Schema<SeasonalMusicEntry>& schema);

        engine::Ref<engine::AudioClip> BaseClip;
        std::vector<SeasonalVariant> Variants;
    };

    static void Describe(engine::Schema<SeasonalMusicLibrary>& schema);

    /// The base clip itself when it has no variant for the season.
    engine::Ref<engine::AudioClip> GetClipForSeason(engine::Ref<engine::AudioClip> baseClip,
                                                    SeasonalEvent currentSeason) const;

private:
    std::vector<SeasonalMusicEntry> _entries;
};

}  // namespace mimsy
