#pragma once

#include "houses/dropping/DefaultDropStrategy.h"

namespace mimsy {

struct Surface;

/// A component of furniture that has seats, beside a collider.
class IActivityZone {
public:
    /// Null when no seat is near.
    virtual const Surface* GetClosestSurfaceBelow(engine::Vec3 position, bool byPassClosedSurfaces) const = 0;
    virtual bool DoesViewFitOnSurface(engine::Vec3 position, float viewWidth, const Surface& surface) const = 0;
    /// Somebody sits there already, where one `width` wide let go at `x` would come to sit.
    virtual bool IsTaken(const Surface& surface, float x, float width) const = 0;

protected:
    ~IActivityZone() = default;
};

/// The side of a character's drop handler that takes seats.
class ISitter {
public:
    /// The furniture that it sits on, or is being held over.
    virtual engine::Ref<IActivityZone> CurrentActivityItem() const = 0;
    virtual void SetCurrentActivityItem(engine::Ref<IActivityZone> zone) = 0;
    /// Sits down; the character is a child of the zone by now.
    virtual void InteractWithActivityZone() = 0;

protected:
    ~ISitter() = default;
};

/// A character sits on the seat that it is dropped over, or else lands on the floor. A seat that is taken refuses it,
/// and it falls to free floor in front. With no floor anywhere near, it goes back to where it was when this was made.
class CharacterDropStrategy : public DefaultDropStrategy {
public:
    /// As a rule both are the same component.
    CharacterDropStrategy(ViewDropHandler& handler, ISitter& sitter);

    void OnBeginDrag() override;
    void Drop() override;
    bool FindPossiblePlacements(Hits hits) override;

private:
    enum class Aim { NoSeat, Seated, Taken };
    Aim TryAimAtSeat(const engine::Collider& furniture);
    void FindFloor();
    void StepUpOntoFloor();
    void StepInFrontOfRefusingSeat() const;

    ISitter& _sitter;
    engine::Vec3 _fallbackSpawnPoint;
    /// The furniture with a taken seat that the character was last held over, if any.
    engine::Ref<engine::Object> _refusingSeat;
};

}  // namespace mimsy
