#pragma once

#include <functional>
#include <optional>

#include "engine/tween/Tween.h"
#include "houses/dropping/IDropStrategy.h"

namespace mimsy {

class ViewDropHandler;

/// Sets a view down on the floor or wall zone that it is over, and otherwise sends it back to the last place where it
/// could have stood. It is also the base of the other strategies, which share its searches and its flight.
class DefaultDropStrategy : public IDropStrategy {
public:
    explicit DefaultDropStrategy(ViewDropHandler& handler) : _handler(handler) {}

    void OnBeginDrag() override;
    void Drop() override;
    bool FindPossiblePlacements(Hits hits) override;
    void CheckPlacement() override {}

    /// While set, the start of a drag is not remembered as a place to return to.
    bool IgnoreStartPosition() const { return _ignoreStartPosition; }
    void SetIgnoreStartPosition(bool ignore) { _ignoreStartPosition = ignore; }

    /// Whether the view is on its way to where it was dropped.
    bool IsInFlight() const { return _flight.IsActive(); }
    /// Leaves the view where it is, without finishing the placement.
    void CancelFlight() { _flight.Kill(); }
    /// Sends the view back to where its last drag began, and lands it there. False, and nothing done, if that drag
    /// began in the air, or its start was not to be remembered.
    virtual bool ReturnToStart();

    // These searches set the handler's LastValidatedPlacement when they succeed.

    /// The first free spot of floor straight below the view.
    bool TryFindFallbackPlacement();
    /// Whether the view would touch one floor zone there, and no other zone or footprint.
    virtual bool FindFallbackSpot(engine::Vec3 position);
    /// The near edge of a zone of the view's type.
    bool FindClosestPlacementArea(engine::Vec3 origin, float searchRadius, const engine::physics::Filter& layers);

protected:
    static constexpr float kDropSeconds = 0.25f;
    static constexpr float kReturnSeconds = 0.2f;

    ViewDropHandler& Handler() const { return _handler; }
    engine::Object& Body() const;

    /// A move to the handler's LastValidatedPlacement, for Fly.
    engine::Tween MoveToPlacement(float seconds) const;
    /// Makes that move the view's flight. At its end come `onArrival` and the handler's OnPlacementFinished.
    void Fly(engine::Tween move, std::function<void()> onArrival = {});
    /// Re-parents the view to the room of the handler's LastValidatedPlacement.
    void EnterRoomOfPlacement() const;
    bool HasStart() const { return _start.has_value(); }
    /// Moves the handler's LastValidatedPlacement just in front of the base of that piece, if it was behind.
    void StepInFrontOf(const engine::Object& furniture) const;

private:
    bool IsFootprintTaken(engine::Vec2 center) const;
    void AcceptSpotUnder(engine::Vec3 position, float zoneY) const;
    /// A prop or character let go with its body over the front of a piece of furniture is meant to stand in front of
    /// it, where it is drawn and pressed first, and not behind it with its feet where they were let go.
    void StepInFrontOfFurniture() const;
    /// The colliders of others in a box as large as the view's bounds.
    std::vector<engine::Ref<engine::Collider>> OthersAround(engine::Vec2 center) const;

    ViewDropHandler& _handler;
    bool _ignoreStartPosition = false;
    /// Where the last drag that was not caught in flight began.
    std::optional<engine::Vec3> _start;
    engine::Tween _flight;
};

/// Furniture needs nothing more.
using FurnitureDropStrategy = DefaultDropStrategy;

}  // namespace mimsy
