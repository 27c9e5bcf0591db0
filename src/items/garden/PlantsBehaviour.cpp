#include "items/garden/PlantsBehaviour.h"

#include "engine/skeleton/Skeleton.h"
#include "items/animated/ItemSkeleton.h"
#include "items/animated/SkeletonAnimationActionsHandler.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PlantsBehaviour);

void PlantsBehaviour::Describe(Schema<PlantsBehaviour>& schema) {
    schema.Extends<Component>()
        .Field("_skeletonAnimation", &PlantsBehaviour::_skeletonAnimation)
        .Field("_colliderParticlesList", &PlantsBehaviour::_colliderParticlesList)
        .Field("growAnimation", &PlantsBehaviour::_growAnimation)
        .Field("wateringAnimation", &PlantsBehaviour::_wateringAnimation)
        .Field("idleAnimation", &PlantsBehaviour::_idleAnimation)
        .Operation("OnWateringPlant", &PlantsBehaviour::OnWateringPlant);
}

void PlantsBehaviour::OnValidate() {
    CheckAnimationOf(*this, _growAnimation);
    CheckAnimationOf(*this, _idleAnimation);
}

void PlantsBehaviour::OnStart() {
    ShowGrownParts(false);
    _actionsHandler = GetComponent<SkeletonAnimationActionsHandler>();
    // Until it has been watered, a tap does nothing but what every item does: it squashes and squeaks.
    if (_actionsHandler) _actionsHandler->SetInputType(InputType::None);
}

void PlantsBehaviour::OnWateringPlant() {
    if (!_firstTimeWatering || !_skeletonAnimation) return;
    _firstTimeWatering = false;
    _skeletonAnimation->Play(0, _growAnimation);
    // It stays subscribed: after every trick that a tap plays, the plant goes back to its idle.
    _skeletonAnimation->Completed.Subscribe(*this, &PlantsBehaviour::OnGrowAnimationComplete);
    if (_actionsHandler) _actionsHandler->SetInputType(InputType::OnPress);
}

void PlantsBehaviour::OnGrowAnimationComplete(TrackEntry& /*entry*/) {
    ShowGrownParts(true);
    _skeletonAnimation->Play(0, _idleAnimation);
}

void PlantsBehaviour::ShowGrownParts(bool show) const {
    for (const auto& part : _colliderParticlesList) {
        if (part) part->SetActive(show);
    }
}

}  // namespace mimsy
