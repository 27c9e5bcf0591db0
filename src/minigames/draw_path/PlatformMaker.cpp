/*
 * Creates a random platform on request, each a fixed distance to the right of the place before.
 */
#include "minigames/draw_path/PlatformMaker.h"

#include "WickFramework/utilities/RandomExtensions.h"
#include "engine/scene/Instantiate.h"
#include "minigames/draw_path/PlatformController.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PlatformMaker);

void PlatformMaker::Describe(Schema<PlatformMaker>& schema) {
    schema.Field("_spaceBetweenRounds", &PlatformMaker::_spaceBetweenRounds)
        .Required("_firstPlatform", &PlatformMaker::_firstPlatform)
        .Required("_platformPrefabs", &PlatformMaker::_platformPrefabs);
}

void PlatformMaker::OnCreate() {
    if (_platformPrefabs.empty()) throw ContentError("A platform maker needs at least one platform.");
    _lastSpawnPos = {_firstPlatform->Position().x, 0};
}

Ref<PlatformController> PlatformMaker::CreateNewPlatforms() {
    // From a first platform at x = 3 with a spacing of 7, the places are 10, 17 and so on. They
    // are counted from one another, not from where a platform ends up, so random shifts do not add
    // up.
    _lastSpawnPos += Vec2(_spaceBetweenRounds, 0);
    return Instantiate(wick::GetRandom(_platformPrefabs), Placement{.position = Vec3(_lastSpawnPos, 0)});
}

}  // namespace mimsy
