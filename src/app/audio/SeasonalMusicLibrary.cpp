/*
 * Looks up a tune by its base clip and returns the variant for the current season, or the base
 * clip when nothing fits.
 */
#include "app/audio/SeasonalMusicLibrary.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(SeasonalMusicLibrary);

void SeasonalMusicLibrary::SeasonalVariant::Describe(Schema<SeasonalVariant>& schema) {
    schema.Field("Season", &SeasonalVariant::Season).Field("VariantClip", &SeasonalVariant::VariantClip);
}

void SeasonalMusicLibrary::SeasonalMusicEntry::Describe(Schema<SeasonalMusicEntry>& schema) {
    schema.Field("BaseClip", &SeasonalMusicEntry::BaseClip).Field("Variants", &SeasonalMusicEntry::Variants);
}

void SeasonalMusicLibrary::Describe(Schema<SeasonalMusicLibrary>& schema) {
    schema.Field("_entries", &SeasonalMusicLibrary::_entries);
}

Ref<AudioClip> SeasonalMusicLibrary::GetClipForSeason(Ref<AudioClip> baseClip, SeasonalEvent currentSeason) const {
    const auto entry = std::ranges::find(_entries, baseClip, &SeasonalMusicEntry::BaseClip);
    // An entry whose BaseClip was left unset would match an empty base clip, so the clip is tested
    // as well as the search result.
    if (!baseClip || entry == _entries.end() || currentSeason == SeasonalEvent::NONE) return baseClip;
    for (const SeasonalVariant& variant : entry->Variants) {
        // A variant without a clip is passed over, so a later one for the same season can still be
        // chosen.
        if (variant.Season == currentSeason && variant.VariantClip) return variant.VariantClip;
    }
    return baseClip;
}

}  // namespace mimsy
