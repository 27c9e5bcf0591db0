/*
 * Runs a wash as a timed routine built on the base sink's steps: Accept takes the dirty dish in,
 * three animations loop in turn, and Finish brings out the clean dish. The _cleaning flag is up
 * while they play, and holds off a second dish and outside changes of animation.
 */
#include "items/dishes/DishWasher.h"

#include "houses/views/ItemView.h"
#include "items/common/ItemParticlesHandler.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr float kClosing = 0.5f;
constexpr float kWashing = 2;

}  // namespace

ENGINE_REGISTER(DishWasher);

void DishWasher::Describe(Schema<DishWasher>& schema) {
    schema.Extends<CleanDishes>().Shown("cleaning", &DishWasher::_cleaning);
}

void DishWasher::OnValidate() {
    // Loop reads indices 0, 1 and 2 with at(), so a shorter list would throw in mid-wash.
    if (_animations.size() < 3) throw ContentError("A dish washer needs three animations: closing, washing, open");
    CleanDishes::OnValidate();
}

void DishWasher::OnDisable() {
    // A wash cut short never lowers the flag itself, and left up it would refuse later dishes.
    _cleaning = false;
    CleanDishes::OnDisable();
}

void DishWasher::ChangeStateByIndex(int index) {
    if (!_cleaning) CleanDishes::ChangeStateByIndex(index);
}

Routine DishWasher::CleanLogic(Ref<ItemView> broadcasterView) {
    // It stays where the drop puts it.
    if (_cleaning) co_return;
    const Definition clean = Accept(*broadcasterView);
    if (!clean) co_return;
    co_await PlayAnimations();
    if (_particles) _particles->EmitParticles();
    Finish(broadcasterView, clean, /*save=*/true);
}

Routine DishWasher::PlayAnimations() {
    _cleaning = true;
    Loop(0);
    co_await Seconds(kClosing);
    Loop(1);
    co_await Seconds(kWashing);
    Loop(2);
    _cleaning = false;
}

}  // namespace mimsy
