#pragma once

#include <vector>

#include "engine/core/Facility.h"

namespace engine {

class Canvas;

/// The enabled canvases. It keeps them fitted to the screen, and their layouts up to date.
struct CanvasRoster : Facility {
    void Run(Phase phase) override;
    void FitAll() const;

    std::vector<Canvas*> canvases;
};

}  // namespace engine
