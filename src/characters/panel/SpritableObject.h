/*
 * Holds a fixed grid of flags, all false at first, addressed by column and row.
 */
#pragma once

#include <array>

#include "engine/assets/Asset.h"

namespace mimsy {

/// Two rows of two flags.
class SpritableObject : public engine::Asset {
public:
    static void Describe(engine::Schema<SpritableObject>& schema);

    bool GetValue(int x, int y) const { return _matrix.at(IndexOf(x, y)); }
    void SetValue(int x, int y, bool value) { _matrix.at(IndexOf(x, y)) = value; }

private:
    static constexpr int kSide = 2;

    // Row by row, so x must be 0 or 1: (1, 1) gives 3, but (2, 0) would reach the flag of (0, 1).
    static std::size_t IndexOf(int x, int y) { return static_cast<std::size_t>(x + kSide * y); }

    std::array<bool, kSide * kSide> _matrix{};
};

}  // namespace mimsy
