/*
 * Supplies what the kinds of menu entry share: default answers to being played and to another
 * choice, the test of whether an entry is offered, and the posing of a portrait. The base entry
 * does nothing when played and reports itself done at the next change, so a kind that must outlast
 * another choice has to override OnChangeState.
 */
#include "characters/expressions/ExpressionMenuEntrySO.h"

#include <algorithm>

#include "characters/views/CharacterView.h"
#include "engine/data/Node.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Puppet.h"
#include "engine/skeleton/TrackEntry.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ExpressionMenuEntrySO);

void ExpressionMenuEntrySO::Describe(Schema<ExpressionMenuEntrySO>& schema) {
    schema.Extends<Asset>()
        .Field("artwork", &ExpressionMenuEntrySO::artwork)
        .Field("conditions", &ExpressionMenuEntrySO::conditions)
        .Field("CloseOnPlay", &ExpressionMenuEntrySO::CloseOnPlay)
        .Field("pictureAt", &ExpressionMenuEntrySO::pictureAt);
}

void ExpressionMenuEntrySO::OnLoaded() {
    if (pictureAt < 0) throw ContentError("pictureAt is a time, and cannot be negative.");
}

void ExpressionMenuEntrySO::Play(CharacterView& /*character*/) {}

bool ExpressionMenuEntrySO::OnChangeState(const Ref<ExpressionMenuEntrySO>& /*next*/) { return true; }

EntryPicture ExpressionMenuEntrySO::PoseAsPicture(Puppet& picture) const {
    return PoseAt(picture, 0, PictureAnimation(), pictureAt);
}

EntryPicture ExpressionMenuEntrySO::PoseAt(Puppet& picture, int track, const std::string& animation, float seconds) {
    // Checked before the tracks are cleared, so a rig without the animation keeps its pose and the
    // button shows no portrait.
    if (!picture.HasAnimation(animation)) return EntryPicture::None;
    picture.ClearTracks();
    picture.Play(track, animation, true)->SetTime(seconds);
    picture.SetSpeed(0);
    // Track 1 is the one that AnimationEntrySO uses for EXPRESSION.
    return track == 1 ? EntryPicture::Face : EntryPicture::Figure;
}

bool ExpressionMenuEntrySO::IsValid(const CharacterView& character) const {
    const auto holds = [&character](Filter condition) {
        switch (condition) {
            case Filter::STAND: return character.CurrentState() == CharacterState::Idle;
            case Filter::SIT: return character.CurrentState() == CharacterState::Sit;
            case Filter::HOLDING_ITEM: return character.HasAttachedItem();
            case Filter::NONE: return true;
        }
        return true;
    };
    // The conditions are joined by "and": STAND together with SIT can never be met, while an empty
    // list passes.
    return std::ranges::all_of(conditions, holds);
}

}  // namespace mimsy
