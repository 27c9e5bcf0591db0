#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "minigames/kit/InkStroke.h"
#include "minigames/kit/SoundLoop.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace mimsy {

class DrawWayControl;
class InkLine;

/// The lines of one level: while drawing is allowed, a finger that goes down away from the buttons draws a new line,
/// which takes a point every tenth of a unit and stays where it is drawn. Every line draws from the same well of ink;
/// once it is dry the line being drawn stops growing and no new one begins.
class DrawingController : public engine::Component {
public:
    static constexpr float kStepDistance = 0.1f;

    static void Describe(engine::Schema<DrawingController>& schema);

    void Init(DrawWayControl& drawWayControl) { _drawWayControl = &drawWayControl; }
    /// Takes every line away, with all its ink back.
    void ClearLines();
    /// Takes the line being drawn away.
    void DestroyLine();
    void ToogleDrawing(bool enabled);

    float GetMaxLineDistance() const { return _maxLineDistance; }
    /// The ink used, by every line of the level.
    float TotalDistance() const { return _maxLineDistance - _ink.InkLeft(); }
    bool KeepDrawing() const { return !_ink.IsDry(); }
    bool CanDraw() const { return _canDraw; }
    const std::vector<engine::Ref<InkLine>>& Lines() const { return _lines; }
    engine::Ref<InkLine> ActiveLine() const { return _activeLine; }
    /// The pencil's scratch, heard while a finger draws; empty before the first line, and while effects are muted.
    engine::Ref<engine::AudioSource> DrawingSound() const { return _drawSound.Source(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void BeginLine(engine::Vec2 point);
    void ExtendLine(engine::Vec2 point);
    void EndLine(engine::Vec2 point);
    static engine::Vec2 PointerInWorld();

    engine::Ref<engine::Object> _linePrefab;
    float _maxLineDistance = 20;
    engine::Ref<engine::AudioClip> _drawSFX;
    bool _canDraw = false;
    engine::Ref<InkLine> _activeLine;
    std::vector<engine::Ref<InkLine>> _lines;
    InkStroke _ink{kStepDistance};
    SoundLoop _drawSound;
    DrawWayControl* _drawWayControl = nullptr;
};

}  // namespace mimsy
