#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace mimsy {

/// Pictures laid one behind the other that go the same way for ever, as a patterned backdrop or falling petals do.
/// The template places the tiles, children of one parent, each a step behind the one before along the way they go:
/// that step is the distance between the first two. A tile that has gone a step past where the first began comes back
/// in behind the last, so the row never ends and never shows a gap. Only the tiles' places along the way change.
class EndlessScroll : public engine::Component {
public:
    static void Describe(engine::Schema<EndlessScroll>& schema);

    /// From one tile to the next, along the way they go.
    float Step() const { return _step; }
    float Speed() const { return _speed; }

protected:
    void OnValidate() override;
    void OnCreate() override;

private:
    void OnUpdate() override;
    /// How far a tile has come along the way from where the first one began.
    float Travelled(const engine::Object& tile) const;

    std::vector<engine::Ref<engine::Object>> _tiles;
    /// Units a second.
    float _speed = 1;
    /// The way they go; downwards unless the template says otherwise.
    engine::Vec2 _direction{0, -1};

    engine::Vec2 _start{};
    float _step = 0;
};

}  // namespace mimsy
