#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "minigames/kit/InkStroke.h"

namespace engine {
class AudioClip;
class Object;
class Polyline;
}  // namespace engine

namespace mimsy {

class InkLine;

/// Turns one stroke of the finger into a road: a line of ink that takes a point every `_stepDistance`, with a guide
/// from its last point to the finger. The road is solid while it is drawn, so that the truck can follow one that draws
/// itself. One stroke per permission.
class PathDrawer : public engine::Component {
public:
    static void Describe(engine::Schema<PathDrawer>& schema);

    void SetCanDraw(bool canDraw) { _canDraw = canDraw; }
    bool CanDraw() const { return _canDraw; }
    bool IsDrawing() const { return _stroke.IsDrawing(); }

    /// Each takes the finger's position unless given a point.
    void OnBeginDrawing(std::optional<engine::Vec2> simulatedPosition = {});
    void OnDraw(std::optional<engine::Vec2> simulatedPosition = {});
    void OnFinishDrawing(std::optional<engine::Vec2> simulatedPosition = {});
    /// Takes away the road and forgets its points, however far it was drawn.
    void DeleteLastLine();
    /// Draws a straight road by itself, over forty frames.
    engine::Routine SimulateDraw(engine::Vec2 origin, engine::Vec2 destination);

    /// Of the stroke being drawn or the last one; empty once its line is gone.
    const std::vector<engine::Vec2>& Points() const { return _stroke.Points(); }
    engine::Ref<engine::Object> CurrentLine() const { return _currentLine; }

    /// Raised at the end of each stroke.
    engine::Event<> OnDrawFinish;

protected:
    void OnCreate() override;
    void OnValidate() override;
    void OnUpdate() override;

private:
    static engine::Vec2 MouseToWorldPos();
    void HideGuide();
    void ShowGuide(engine::Vec2 from, engine::Vec2 to);

    engine::Ref<engine::Object> _linePrefab;
    /// The pencil's scratch as a stroke begins.
    engine::Ref<engine::AudioClip> _drawSFX;
    float _stepDistance = 0.1f;
    engine::Ref<engine::Object> _currentLine;
    engine::Ref<engine::Polyline> _edgeLine;
    engine::Ref<InkLine> _currentInk;
    InkStroke _stroke{0.1f};
    /// The finger that began the stroke is still down: a simulated stroke is not.
    bool _isDrawing = false;
    bool _canDraw = false;
};

}  // namespace mimsy
