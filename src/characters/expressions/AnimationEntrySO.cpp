/*
 * Plays one named animation on the puppet found under a character, or poses a menu picture from
 * the same track and name. The entry's type, cast to a number, is the track: a body move goes on
 * track 0 and a face on track 1. A body move that plays once hands over to the idle, and the
 * handlers put on its track entry bring the character's bone slots back.
 */
#include "characters/expressions/AnimationEntrySO.h"

#include "characters/views/CharacterView.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Puppet.h"
#include "engine/skeleton/TrackEntry.h"

namespace mimsy {

using namespace engine;

namespace {
/// What a body comes back to after a move that plays once, so that nobody is left standing frozen.
constexpr const char* kBodyIdle = "Common/idle";
}  // namespace

ENGINE_REGISTER(AnimationEntrySO);

void AnimationEntrySO::Describe(Schema<AnimationEntrySO>& schema) {
    schema.Extends<ExpressionMenuEntrySO>()
        .Field("skeletonDataAsset", &AnimationEntrySO::skeletonDataAsset)
        .Field("type", &AnimationEntrySO::type)
        .Field("isLoop", &AnimationEntrySO::isLoop)
        .Field("hideSlotItemsOnPlay", &AnimationEntrySO::hideSlotItemsOnPlay)
        .Required("animationName", &AnimationEntrySO::animationName);
}

void AnimationEntrySO::Play(CharacterView& character) {
    const Ref<Puppet> skeleton = character.GetComponentInDescendants<Puppet>();
    if (skeleton) {
        const Ref<TrackEntry> entry = skeleton->Play(Track(), animationName, isLoop);
        if (type == AnimExpresionType::ANIMATION) {
            const Ref<CharacterView> view = &character;
            const auto showAgain = [view](TrackEntry&) {
                if (view) view->ShowBoneSlots(true);
            };
            // A loop has no end to wait for, so interruption is what brings its slots back; a
            // single play that hides them also listens for completion.
            entry->Interrupted.Subscribe(character, showAgain);
            if (!isLoop) {
                if (hideSlotItemsOnPlay) entry->Completed.Subscribe(character, showAgain);
                skeleton->Queue(Track(), kBodyIdle, true);
            }
        }
    } else {
        Log::Warning("No SkeletonAnimation found on target.");
    }
    // If the replaced move is interrupted during Play, its handler shows the slots; hiding last
    // keeps this entry's choice.
    if (hideSlotItemsOnPlay) character.ShowBoneSlots(false);
}

EntryPicture AnimationEntrySO::PoseAsPicture(Puppet& picture) const {
    return PoseAt(picture, Track(), animationName, pictureAt);
}

}  // namespace mimsy
