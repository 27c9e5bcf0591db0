#pragma once

#include "bake/Stage.h"
#include "bake/pictures/Cutter.h"

namespace bake {

/// Writes the pixel file and emits the `Sprite` document of a sheet's whole picture and of each of its parts.
void EmitSprites(const Sheet& sheet, Output& output);

}  // namespace bake
