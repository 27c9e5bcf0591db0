#pragma once

#include "engine/data/Node.h"

namespace engine {

/// Lays the entries of `changes` over the map `base`. Maps merge in depth and anything else replaces, except that
/// `key+` appends to a list, `key!` replaces a map whole, the value `(removed)` takes an entry out, and among
/// `children` the key `A/B` reaches a grandchild.
void Merge(Node& base, Node changes);

}  // namespace engine
