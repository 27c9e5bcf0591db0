/*
 * Turns the state of the primary pointer into press, click and release calls, in one phase of the
 * frame. A press picks the top collider under the pointer and remembers it, and the release goes
 * to that same collider, whatever lies there by then. The top one is the greatest by drawing
 * order, then depth, then whether it listens, then serial number.
 */
#include <algorithm>
#include <tuple>

#include "engine/core/Facility.h"
#include "engine/core/Guard.h"
#include "engine/input/Input.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"

namespace engine::physics {
namespace {

/// The layers and orders by which something is drawn, from its outermost sorting group inwards.
using DrawingOrder = std::vector<std::pair<SortingLayer, int>>;

// The lists compare entry by entry, so outer groups decide first: with equal layers, orders 1 then
// 5 beat 0 then 9. A collider without a renderer below or above it counts as default layer, order
// 0.
DrawingOrder DrawingOrderOf(const Collider& collider) {
    Ref<Renderer> picture = collider.GetComponentInDescendants<Renderer>();
    if (!picture) picture = collider.GetComponentInAncestors<Renderer>();

    DrawingOrder order{picture ? std::pair(picture->Layer(), picture->Order()) : std::pair(SortingLayer::Default, 0)};
    const Object& drawn = picture ? picture->GetObject() : collider.GetObject();
    for (const Ref<SortingGroup>& group : drawn.GetComponentsInAncestors<SortingGroup>()) {
        if (!group->IsActiveAndEnabled()) continue;
        // Each group goes to the front, so one that is visited later outranks those before it.
        order.emplace(order.begin(), group->Layer(), group->Order());
        if (group->SortsAtRoot()) break;
    }
    return order;
}

auto Height(const Ref<Collider>& collider) {
    const bool listens = static_cast<bool>(collider->GetComponent<PressListener>());
    // A smaller z is higher, hence the minus. Listening only breaks ties, so a collider drawn on
    // top takes the press even if nobody there listens.
    return std::tuple(DrawingOrderOf(*collider), -collider->GetObject().Position().z, listens, collider->Serial());
}

std::optional<Vec2> PointerInWorld() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? std::optional(camera->ScreenToWorld(Input::PointerPosition())) : std::nullopt;
}

Ref<Collider> TopUnderPointer() {
    const auto point = PointerInWorld();
    if (!point || Input::IsOverUi()) return {};
    std::vector<Ref<Collider>> under = AtPoint(*point);
    std::erase_if(under, [](const Ref<Collider>& each) { return each->IsPressThrough(); });
    return under.empty() ? Ref<Collider>() : std::ranges::max(under, {}, Height);
}

void Tell(const Ref<Collider>& collider, void (PressListener::*event)()) {
    if (!collider || !collider->GetObject().IsActive()) return;
    for (const Ref<PressListener>& listener : collider->GetComponents<PressListener>()) {
        // Each listener is checked again, since one called before it may have destroyed it.
        if (listener) Guard(collider, [&] { ((*listener).*event)(); });
    }
}

/// Delivers the primary pointer to `PressListener`s.
class Presses : public Facility {
public:
    void Run(Phase phase) override {
        if (phase != Phase::ColliderPointers) return;
        // If the pointer was lifted and pressed again between two runs, the old press must be
        // released before `Press` overwrites it.
        if (_pressed && (!Input::PointerHeld() || Input::PointerPressed())) Release();
        if (Input::PointerPressed()) Press();
    }

private:
    void Press() {
        // Over empty space or UI this is empty, so nobody is told and no release follows.
        _pressed = TopUnderPointer();
        Tell(_pressed, &PressListener::OnColliderPress);
    }

    void Release() {
        // Cleared before any listener runs, so one press cannot be released twice. `Run` has
        // checked that it is set.
        const Ref<Collider> pressed = std::exchange(_pressed, {});
        const auto touch = Input::FindTouch(Input::kPointerId);
        const auto point = PointerInWorld();
        // A touch that is missing or did not end normally gives a release without a click.
        const bool lifted = touch && touch->phase == TouchPhase::Ended;
        if (lifted && point && pressed->Contains(*point)) Tell(pressed, &PressListener::OnColliderClick);
        Tell(pressed, &PressListener::OnColliderRelease);
    }

    Ref<Collider> _pressed;
};

}  // namespace

ENGINE_FACILITY(Presses);

}  // namespace engine::physics
