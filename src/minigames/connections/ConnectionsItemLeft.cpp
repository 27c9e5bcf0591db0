/*
 * Gives a card a living friend: ChangeSkeleton puts in the rig and starts its idle loop, and
 * TriggerAnimation interrupts that loop with one reaction. The three animation names belong to the
 * card and not to the rig, so CheckRig tests whether a rig has them.
 */
#include "minigames/connections/ConnectionsItemLeft.h"

#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/skeleton/Rig.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ConnectionsItemLeft);

namespace {
constexpr std::string_view kEverydayLook = "Full";
}

void ConnectionsItemLeft::Describe(Schema<ConnectionsItemLeft>& schema) {
    schema.Extends<ConnectionsItem>()
        .Required("_skeletonGraphic", &ConnectionsItemLeft::_skeletonGraphic)
        .Field("_idleAnimation", &ConnectionsItemLeft::_idleAnimation)
        .Field("_winAnimation", &ConnectionsItemLeft::_winAnimation)
        .Field("_loseAnimation", &ConnectionsItemLeft::_loseAnimation)
        .Shown("CharacterId", &ConnectionsItemLeft::CharacterId);
}

void ConnectionsItemLeft::OnValidate() {
    // The card may have no rig of its own yet; ConnectionsControl checks those of the collection
    // through CheckRig.
    if (const Ref<Rig> rig = _skeletonGraphic->Rig()) CheckRig(*rig);
}

void ConnectionsItemLeft::CheckRig(const Rig& rig) const {
    for (const std::string& name : {_idleAnimation, _winAnimation, _loseAnimation}) rig.CheckAnimation(name);
}

void ConnectionsItemLeft::ChangeSkeleton(Ref<Rig> skeletonDataAsset, VoiceExpressionManager::CharacterID characterID) {
    CharacterId = characterID;
    _skeletonGraphic->SetRig(skeletonDataAsset);
    // A rig without this skin is accepted and keeps the look that SetRig gave it.
    if (_skeletonGraphic->HasSkin(kEverydayLook)) _skeletonGraphic->SetSkin(kEverydayLook);
    _skeletonGraphic->Play(0, _idleAnimation, /*loop=*/true);
}

void ConnectionsItemLeft::TriggerAnimation(bool win) {
    _skeletonGraphic->Play(0, win ? _winAnimation : _loseAnimation);
    // Queued on the same track after the reaction, so the friend returns to idling without a timer
    // here.
    _skeletonGraphic->Queue(0, _idleAnimation, /*loop=*/true);
}

}  // namespace mimsy
