#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/Facility.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// Makes the picture. Every frame it builds the list of what to draw, which needs no graphics context; pixels are made
/// only when asked for.
class Stage : public Facility {
public:
    Stage();
    ~Stage() override;

    void Run(Phase phase) override;

    /// Draws the last frame in the window, whose context must be current and must outlive the application.
    void DrawInWindow();
    /// The last frame's pixels, drawn without a window. Throws when the system cannot draw at all.
    Bitmap Capture();
    /// Whether every frame is drawn without a window, so that its cost can be measured.
    void SetAlwaysRasterise(bool always);

    /// These two are of the last frame, drawn or not.
    int DrawCalls() const;
    std::size_t TextureBytes() const;

private:
    struct Impl;

    void Compose();
    void RasteriseOffscreen();

    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
