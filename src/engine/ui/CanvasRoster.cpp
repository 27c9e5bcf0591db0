/*
 * In the layout phase, fits the listed canvases first, then runs whatever layouts are due by then.
 */
#include "engine/ui/CanvasRoster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {

ENGINE_FACILITY(CanvasRoster);

void CanvasRoster::Run(Phase phase) {
    if (phase != Phase::Layout) return;
    FitAll();
    Layout::RunPending();
}

void CanvasRoster::FitAll() const {
    for (Canvas* canvas : canvases) canvas->Fit();
}

}  // namespace engine
