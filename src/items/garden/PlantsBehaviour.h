#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Skeleton;
class TrackEntry;
}  // namespace engine

namespace mimsy {

class SkeletonAnimationActionsHandler;

/// A plant that sleeps until it is first watered: then it grows, what it keeps hidden until then comes out, and from
/// then on a tap plays its tricks, each followed by its idle. It grows once in the life of its object; it is not saved,
/// so a plant that comes back to a house waits for water again.
class PlantsBehaviour : public engine::Component {
public:
    static void Describe(engine::Schema<PlantsBehaviour>& schema);

    void OnWateringPlant();

    bool HasGrown() const { return !_firstTimeWatering; }

protected:
    void OnValidate() override;
    void OnStart() override;

private:
    void OnGrowAnimationComplete(engine::TrackEntry& entry);
    void ShowGrownParts(bool show) const;

    engine::Ref<engine::Skeleton> _skeletonAnimation;
    std::vector<engine::Ref<engine::Object>> _colliderParticlesList;
    std::string _growAnimation = "grow";
    std::string _wateringAnimation;
    std::string _idleAnimation = "idle";
    bool _firstTimeWatering = true;
    engine::Ref<SkeletonAnimationActionsHandler> _actionsHandler;
};

}  // namespace mimsy
