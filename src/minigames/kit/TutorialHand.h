#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace mimsy {

class HandView;

/// The hand that shows a child the next move, and goes as soon as the move is made. There is one hand at a time: a
/// game that shows it takes it over from whoever showed it before.
class TutorialHand {
public:
    /// Taps on the spot, in the world.
    void PointAt(engine::Vec2 position);
    /// Draws from one point to the other over and over, with a trail, in the world.
    void Stroke(engine::Vec2 from, engine::Vec2 to, float seconds);
    /// The same along a way that bends at each of the points between the first and the last.
    void StrokeThrough(std::vector<engine::Vec2> points, float seconds);
    /// Presses on the spot and stays down for `seconds` before it lifts and presses again: a hold, in the world.
    void HoldAt(engine::Vec2 position, float seconds);
    /// Drags from one spot to the other over `seconds`, again and again, in the world.
    void Drag(engine::Vec2 from, engine::Vec2 to, float seconds);
    /// A hand that is shown starts tapping there instead. Nothing when none is shown.
    void MoveTo(engine::Vec2 position);
    /// Nothing when none is shown.
    void Dismiss();

    bool IsShown() const { return static_cast<bool>(_hand); }

private:
    engine::Ref<HandView> _hand;
};

}  // namespace mimsy
