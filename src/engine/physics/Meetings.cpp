/*
 * Finds which collider pairs began or ceased to meet since the last report, and tells the
 * listeners on both sides, ends before beginnings. `Contacts` collects pairs from Box2D during and
 * after the step, while `Triggers` tests figures for overlap itself. Both keep the last set of
 * pairs and compare it by key with the new one.
 */
#include "engine/physics/Meetings.h"

#include "engine/core/Guard.h"
#include "engine/physics/Body.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/Solid.h"

namespace engine::physics {
namespace {

/// Keeps what was noted first about a pair.
void Note(Meetings& meetings, const Meeting& meeting) {
    const std::uint64_t first = Use<ColliderIndex>().StayOf(meeting.first);
    const std::uint64_t second = Use<ColliderIndex>().StayOf(meeting.second);
    // Sorting the two stays gives a pair one key whichever way round it comes: 7 and 3 make (3,
    // 7). A stay of 0 on either side leaves the pair out.
    if (first != 0 && second != 0) meetings.try_emplace(std::minmax(first, second), meeting);
}

template <class Listener>
std::vector<Ref<Listener>> ListenersOf(const Collider& collider) {
    std::vector<Ref<Listener>> listeners = collider.GetComponents<Listener>();
    // A body on the collider's own object is skipped, or its listeners would be told twice.
    if (const Ref<Body> body = collider.AttachedBody(); body && &body->GetObject() != &collider.GetObject()) {
        for (const auto& listener : body->GetComponents<Listener>()) listeners.push_back(listener);
    }
    return listeners;
}

template <class Listener>
void TellFirst(const Meeting& meeting, auto tell) {
    if (!meeting.first) return;
    for (const Ref<Listener>& listener : ListenersOf<Listener>(*meeting.first)) {
        // An earlier listener may have destroyed any of the three, and `Contact` holds plain
        // references, so they are checked before each call.
        if (!listener || !meeting.first || !meeting.second) continue;
        const Contact contact{*meeting.first, *meeting.second, meeting.point, -meeting.normal, meeting.speed};
        Guard(meeting.first, [&] { tell(*listener, contact); });
    }
}

/// Tells both sides of each of `meetings` that is not among `others`.
template <class Listener>
void TellDifference(const Meetings& meetings, const Meetings& others, auto tell) {
    for (const auto& [key, meeting] : meetings) {
        // Only the key counts, so a pair that still touches at another point or speed is not told
        // again.
        if (others.contains(key)) continue;
        TellFirst<Listener>(meeting, tell);
        // Swapping the sides needs the normal reversed too. If it is (1, 0) from first to second,
        // the first hears (-1, 0) and the second (1, 0), each pointing towards itself.
        TellFirst<Listener>({meeting.second, meeting.first, meeting.point, -meeting.normal, meeting.speed}, tell);
    }
}

const Ref<Collider>& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<const Ref<Collider>*>(fixture.GetUserData().pointer);
}

Meeting MeetingOf(b2Contact& contact) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    b2Fixture& first = *contact.GetFixtureA();
    b2Fixture& second = *contact.GetFixtureB();
    const b2Vec2 point = manifold.points[0];
    // The difference of the bodies' linear velocities, without spin: 3 to the right against 1 to
    // the left gives 4.
    const b2Vec2 closing = first.GetBody()->GetLinearVelocity() - second.GetBody()->GetLinearVelocity();
    return {ColliderOf(first), ColliderOf(second), FromSolver(point), FromSolver(manifold.normal), closing.Length()};
}

// The overlap test comes last, after the checks that can spare it. A pair for which nobody listens
// is not noted at all.
bool IsTriggered(const Collider& a, const Collider& b) {
    if ((!a.IsTrigger() && !b.IsTrigger()) || &a.GetObject() == &b.GetObject()) return false;
    if (ListenersOf<TriggerListener>(a).empty() && ListenersOf<TriggerListener>(b).empty()) return false;

    const Ref<Body> bodyA = a.AttachedBody();
    const Ref<Body> bodyB = b.AttachedBody();
    // Colliders of one body never trigger each other, and a body that is switched off ends its
    // colliders' overlaps at the next test.
    if ((bodyA && (bodyA == bodyB || !bodyA->IsActiveAndEnabled())) || (bodyB && !bodyB->IsActiveAndEnabled()))
        return false;
    return a.Overlaps(b);
}

}  // namespace

/// Noted here and not after the step, when the bounce has already changed the speed.
void Contacts::BeginContact(b2Contact* contact) { Note(_now, MeetingOf(*contact)); }

void Contacts::Report(b2World& world) {
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        // Adds pairs that went on touching and so had no beginning in this step. For those that
        // did, `Note` keeps the entry with the speed from before the bounce. A contact that began
        // and ended within the step is still in `_now`, so its beginning is told now and its end
        // after a later step.
        if (contact->IsTouching()) Note(_now, MeetingOf(*contact));
    }
    // Both members are brought up to date before any listener runs, and `_now` is left empty for
    // the next step.
    const Meetings before = std::exchange(_before, std::exchange(_now, {}));
    TellDifference<ContactListener>(before, _before, [](auto& each, const Contact& met) { each.OnContactEnd(met); });
    TellDifference<ContactListener>(_before, before, [](auto& each, const Contact& met) { each.OnContactBegin(met); });
}

void Triggers::Report(const std::vector<Ref<Collider>>& changed) {
    Meetings now;
    const auto test = [&](const Ref<Collider>& a, const Ref<Collider>& b) {
        if (a && b && IsTriggered(*a, *b)) Note(now, {.first = a, .second = b});
    };
    // Pairs from last time are tested again wherever they are, because two colliders that moved
    // apart need no longer be neighbours.
    for (const auto& [key, meeting] : _before) test(meeting.first, meeting.second);
    // Which of two colliders noted a pair first follows the order of `changed`, and each pair has its own key, so the
    // order in which the neighbours come makes no difference.
    for (const Ref<Collider>& collider : changed) {
        // One that is switched off can begin nothing new; its earlier pairs were dealt with above.
        if (!collider || !collider->IsActiveAndEnabled()) continue;
        for (const Ref<Collider>& other : Use<ColliderIndex>().NearInAnyOrder(collider->Bounds())) {
            test(collider, other);
        }
    }

    const Meetings before = std::exchange(_before, now);
    TellDifference<TriggerListener>(before, now, [](auto& each, const Contact& met) { each.OnTriggerEnd(met.other); });
    TellDifference<TriggerListener>(now, before,
                                    [](auto& each, const Contact& met) { each.OnTriggerBegin(met.other); });
}

}  // namespace engine::physics
