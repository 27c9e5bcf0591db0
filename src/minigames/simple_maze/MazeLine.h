#pragma once

#include "engine/scene/Component.h"

namespace engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace engine

namespace mimsy {

class MazeCreator;

/// One wall of a built maze, at its place in the maze's arrays. A wall that the maze leaves open keeps its object, with
/// its picture hidden and its collider a trigger that stops nothing, so that the editor can close it again.
class MazeLine : public engine::Component {
public:
    static void Describe(engine::Schema<MazeLine>& schema);

    void SetReferences(MazeCreator& creator, int x, int y, bool vertical, bool enabled);
    /// The editor: shows the wall if it was hidden and hides it if it was shown, then writes that into the maze.
    void ToggleLine();
    void UpdateMaze();

    bool IsShown() const;
    /// Whether it stops the ball.
    bool IsSolid() const;
    bool Vertical() const { return vertical; }
    int X() const { return x; }
    int Y() const { return y; }

private:
    void OnCreate() override;

    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::BoxCollider> _collider;
    engine::Ref<MazeCreator> _creator;
    bool vertical = false;
    int x = 0, y = 0;
};

}  // namespace mimsy
