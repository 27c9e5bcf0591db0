#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace mimsy {

class PlatformController;

/// Lays the platforms out to the right, one round apart. The first target stands in the scene already.
class PlatformMaker : public engine::Component {
public:
    static void Describe(engine::Schema<PlatformMaker>& schema);

    /// One more platform, a round beyond the last.
    engine::Ref<PlatformController> CreateNewPlatforms();
    float GetSpaceBetweenRounds() const { return _spaceBetweenRounds; }

protected:
    void OnCreate() override;

private:
    float _spaceBetweenRounds = 7;
    engine::Vec2 _lastSpawnPos;
    engine::Ref<engine::Object> _firstPlatform;
    std::vector<engine::Ref<PlatformController>> _platformPrefabs;
};

}  // namespace mimsy
