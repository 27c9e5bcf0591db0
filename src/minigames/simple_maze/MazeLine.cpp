/*
 * Keeps one wall's picture, collider and maze entry together. SetReferences must come first, since
 * it gives the wall its creator and indices; after that ToggleLine flips the picture and
 * UpdateMaze copies the result into the creator's maze.
 */
#include "minigames/simple_maze/MazeLine.h"

#include "engine/physics/Colliders.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/simple_maze/MazeCreator.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(MazeLine);

void MazeLine::Describe(Schema<MazeLine>& schema) {
    schema.Extends<Component>()
        .Field("sr", &MazeLine::sr, kOrOwn)
        .Shown("vertical", &MazeLine::vertical)
        .Shown("x", &MazeLine::x)
        .Shown("y", &MazeLine::y);
}

void MazeLine::OnCreate() { _collider = GetComponent<BoxCollider>(); }

void MazeLine::SetReferences(MazeCreator& creator, int x, int y, bool vertical, bool enabled) {
    _creator = &creator;
    this->x = x;
    this->y = y;
    this->vertical = vertical;
    // Looked up here as well, in case the wall is set up before OnCreate has run.
    if (!_collider) _collider = GetComponent<BoxCollider>();
    sr->SetEnabled(enabled);
    if (_collider) _collider->SetTrigger(!enabled);
}

bool MazeLine::IsShown() const { return sr->IsEnabled(); }

bool MazeLine::IsSolid() const { return _collider && _collider->IsEnabled() && !_collider->IsTrigger(); }

void MazeLine::ToggleLine() {
    sr->SetEnabled(!sr->IsEnabled());
    UpdateMaze();
}

void MazeLine::UpdateMaze() {
    // A wall with no creator has no maze to write to.
    if (!_creator) return;
    Maze& maze = _creator->EditedMaze();
    if (vertical) {
        maze.SetVertical(x, y, IsShown());
    } else {
        maze.SetHorizontal(x, y, IsShown());
    }
}

}  // namespace mimsy
