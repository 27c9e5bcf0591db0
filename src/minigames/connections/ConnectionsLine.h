#pragma once

#include "engine/scene/Component.h"
#include "minigames/kit/InkStroke.h"
#include "minigames/kit/SoundLoop.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace mimsy {

class ConnectionsControl;
class ConnectionsItem;
class InkLine;

/// The lines between the cards, and the one that a finger is drawing from a card. A line is kept where it joins two
/// partners; any other goes when the finger lifts. One finger draws at a time: a card pressed by another finger starts
/// the line afresh from there, and the first finger's lift is then no longer heard.
class ConnectionsLine : public engine::Component {
public:
    static constexpr float kStepDistance = 0.08f;

    static void Describe(engine::Schema<ConnectionsLine>& schema);

    void StartDragging(ConnectionsItem& startItem, int touchId);
    /// Ends the line of the finger `touchId` lifted at `screenPoint` over whatever card lies there: a partner keeps it,
    /// anything else takes it away. Nothing unless this is the finger that draws and `startItem` its card.
    void StopDragging(ConnectionsItem& startItem, int touchId, engine::Vec2 screenPoint);
    /// Takes away the line being drawn, if any, and any line before it.
    void CreateLineRenderer();
    void DestroyLineRenderer();
    /// The kept lines too.
    void DestroyAllLines();

    bool IsDragging() const { return _isDragging; }
    /// The line being drawn.
    engine::Ref<InkLine> LineRenderer() const { return _lineRenderer; }
    engine::Ref<ConnectionsItem> StartItem() const { return _startItem; }
    /// The pen's scratch, heard while a finger draws; empty before the first line, and while effects are muted.
    engine::Ref<engine::AudioSource> DrawingSound() const { return _drawSound.Source(); }

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    /// True when the card is the start's partner. A friend who is wrong laments, unless this lift matched already.
    bool ConnectTo(ConnectionsItem& hitItem, bool matchedBefore);
    void ShowLine(engine::Vec2 finger);

    engine::Ref<engine::Object> _lineRendererPF;
    engine::Ref<ConnectionsControl> _control;
    engine::Ref<engine::AudioClip> _drawSFX;
    engine::Ref<InkLine> _lineRenderer;
    bool _isDragging = false;
    engine::Ref<ConnectionsItem> _startItem;
    int _touchId = 0;
    InkStroke _ink{kStepDistance};
    SoundLoop _drawSound;
};

}  // namespace mimsy
