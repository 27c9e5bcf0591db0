/*
 * Shifts a new platform sideways, may put a pick-up on it, and reports the truck's first touch by
 * way of the truck, whose event reaches the game.
 */
#include "minigames/draw_path/PlatformController.h"

#include "WickFramework/utilities/RandomExtensions.h"
#include "engine/core/Random.h"
#include "engine/scene/Instantiate.h"
#include "minigames/draw_path/CharacterMovement.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PlatformController);

namespace {
/// How far a platform may stand from its place, either way, so that no two roads are the same.
constexpr float kShift = 0.5f;
constexpr float kContentChance = 0.8f;
}  // namespace

void PlatformController::Describe(Schema<PlatformController>& schema) {
    schema.Required("_contentPlaceholder", &PlatformController::_contentPlaceholder)
        .Field("_possibleContentPrefabs", &PlatformController::_possibleContentPrefabs)
        .Field("_shifts", &PlatformController::_shifts);
}

void PlatformController::OnCreate() {
    Object& platform = GetObject();
    // Comes before the content, so that the placeholder's position is read after the platform has
    // moved.
    if (_shifts) platform.SetPosition(platform.Position() + Vec3(Random::Range(-kShift, kShift), 0, 0));
    if (!_possibleContentPrefabs.empty() && Random::Value() <= kContentChance) {
        Instantiate(wick::GetRandom(_possibleContentPrefabs),
                    Placement{.parent = &GetObject(), .position = _contentPlaceholder->Position()});
    }
}

Vec2 PlatformController::CheckPoint() const { return Vec2(_contentPlaceholder->Position()); }

void PlatformController::OnTriggerBegin(Collider& other) {
    const Ref<CharacterMovement> truck = CharacterMovement::Of(other);
    // The order of the two tests matters: anything but the truck leaves the flag untouched, while
    // a second collider of the truck finds it set. Otherwise one platform could count as two
    // rounds.
    if (!truck || std::exchange(_alreadyActivated, true)) return;
    truck->OnReachedGoal(CheckPoint());
}

}  // namespace mimsy
