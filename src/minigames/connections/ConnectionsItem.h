#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace mimsy {

class ConnectionsLine;

/// A card of the matching game, on a canvas: a finger that goes down on it draws a line from it, and lets the lines
/// know where it is lifted. The card's one touchable picture is a direct child, so that whatever lies under a finger
/// leads back to its card through its parent.
class ConnectionsItem : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static void Describe(engine::Schema<ConnectionsItem>& schema);

    void Init(int id) { _id = id; }
    /// Shrinks a little and springs back.
    void Pop();

    /// Which pair of the round it belongs to.
    int Id() const { return _id; }
    engine::Vec2 OriginalScale() const { return _originalScale; }
    /// Where lines meet it, in the world, at the card's own size.
    engine::Vec2 SnapPosition() const;
    engine::Ref<engine::Object> LineSnapPoint() const { return _lineSnapPoint; }

    /// Matched with its partner: it takes no more fingers.
    bool Solved = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    int _id = 0;
    engine::Vec2 _originalScale{1, 1};
    engine::Ref<ConnectionsLine> _connectionManager;
    engine::Ref<engine::Object> _lineSnapPoint;
    engine::Ref<engine::AudioClip> _pressSound;
};

}  // namespace mimsy
