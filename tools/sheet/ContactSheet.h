#pragma once

#include <string>
#include <vector>

#include "drive/Player.h"
#include "engine/render/Bitmap.h"

namespace sheet {

struct Request {
    std::vector<std::string> rigs;
    /// The beginnings of animations' names; none means all.
    std::vector<std::string> animations;
    std::string skin = "default";
    /// Loops on track 0 while each animation plays on track 1, as a face or a pose needs.
    std::string over;
    int frames = 8;
};

/// Plays animations in the running engine and photographs them at even steps: for each animation and rig a strip of
/// pictures the size of the window, with one row for each animation. Throws for an unknown rig, skin or animation.
engine::Bitmap DrawContactSheet(drive::Player& player, const Request& request);

}  // namespace sheet
