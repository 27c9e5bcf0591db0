#pragma once

#include <map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Roster.h"

namespace engine {

/// Paints the scenes into a draw list: the lights, the main camera's view of the world, debug drawing, then overlays.
class Composer {
public:
    /// `list` has been reset to the size of the screen.
    void Compose(const Roster& roster, DrawList& list);

private:
    void PaintWorld(const Roster& roster, Painter& painter);
    void PaintOverlays(const Roster& roster, Painter& painter);
    int MaskFor(const DrawOrder::Entry& entry, const Roster& roster, Painter& painter);

    DrawOrder _order;
    std::vector<Renderer*> _chosen;
    /// The painter's mask for each set of sprite masks met in this frame.
    std::map<std::vector<const SpriteMask*>, int> _masks;
};

}  // namespace engine
