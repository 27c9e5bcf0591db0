#pragma once

#include "items/generators/Generator.h"

namespace mimsy {

/// A dispenser that throws out a handful at each request, on an arc above itself from the upper left to the upper
/// right: a toy box. A handful holds no definition twice, so it is at most as many as the list holds, and the cap
/// comes down to that once and for all. A whole handful takes away every older item that nobody picked up.
class MultipleItemsGenerator : public Generator {
public:
    static void Describe(engine::Schema<MultipleItemsGenerator>& schema);

    void Generate() override;

private:
    /// The definitions of one handful, in the order in which they go round the arc.
    std::vector<Definition> Handful();
    /// From the pivot, for item `index` of `count`.
    engine::Vec2 PlaceOnArc(int index, int count) const;

    float _radius = 1;
    /// In degrees, each side of straight up.
    float _halfArc = 60;
    float _yOffset = 0.5f;
};

}  // namespace mimsy
