/*
 * Moves a row of tiles along one direction and sends each back by the row's whole length once it
 * has gone a step too far. OnCreate fixes the unit direction, the start and the step, in that
 * order, because Travelled uses the first two.
 */
#include "minigames/kit/EndlessScroll.h"

#include "engine/core/Time.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(EndlessScroll);

void EndlessScroll::Describe(Schema<EndlessScroll>& schema) {
    schema.Extends<Component>()
        .Required("_tiles", &EndlessScroll::_tiles)
        .Field("_speed", &EndlessScroll::_speed)
        .Field("_direction", &EndlessScroll::_direction)
        .Shown("_step", &EndlessScroll::_step);
}

void EndlessScroll::OnValidate() {
    if (_tiles.size() < 2) throw ContentError("An endless scroll needs two tiles at least.");
    if (Length(_direction) <= 0) throw ContentError("An endless scroll needs a way to go.");
    // The second stands behind the first, against the way they go.
    if (Dot(Vec2(_tiles[1]->LocalPosition() - _tiles[0]->LocalPosition()), _direction) >= 0)
        throw ContentError("The tiles of an endless scroll must stand one behind the other.");
}

void EndlessScroll::OnCreate() {
    _direction = Normalized(_direction);
    _start = Vec2(_tiles[0]->LocalPosition());
    _step = -Travelled(*_tiles[1]);
}

void EndlessScroll::OnUpdate() {
    const Vec3 move(_direction * (_speed * Time::Delta()), 0);
    const Vec3 round(_direction * (_step * static_cast<float>(_tiles.size())), 0);
    for (const Ref<Object>& tile : _tiles) {
        tile->SetLocalPosition(tile->LocalPosition() + move);
        // Going back a whole round keeps the overshoot and so the spacing. With three tiles 10
        // apart, one at 10.5 goes to -19.5, 10 behind the last at -9.5.
        if (Travelled(*tile) > _step) tile->SetLocalPosition(tile->LocalPosition() - round);
    }
}

float EndlessScroll::Travelled(const Object& tile) const {
    return Dot(Vec2(tile.LocalPosition()) - _start, _direction);
}

}  // namespace mimsy
