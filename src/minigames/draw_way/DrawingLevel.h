#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace mimsy {

class DrawingController;

/// On the root of a level's template: where the thrower stands, where the goal waits, how hard the marble is thrown,
/// and the drawing controller that takes the child's lines on this level.
class DrawingLevel : public engine::Component {
public:
    static void Describe(engine::Schema<DrawingLevel>& schema);

    engine::Ref<engine::Object> EndLevelPos() const { return _endLevel; }
    engine::Ref<engine::Object> StartLevelPos() const { return _startLevel; }
    engine::Ref<mimsy::DrawingController> DrawingController() const { return _drawingController; }
    /// The marble's speed to the right as it leaves the hand.
    float InitialForce() const { return _initialForce; }
    /// A way that gets the marble there, from the hand to the goal: where the hint draws, and a test's finger.
    const std::vector<engine::Ref<engine::Object>>& TutorialPoints() const { return _tutorialPoints; }

private:
    engine::Ref<engine::Object> _endLevel;
    engine::Ref<engine::Object> _startLevel;
    engine::Ref<mimsy::DrawingController> _drawingController;
    float _initialForce = 3;
    std::vector<engine::Ref<engine::Object>> _tutorialPoints;
};

}  // namespace mimsy
