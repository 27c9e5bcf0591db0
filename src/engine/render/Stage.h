#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include <vector>
#include "engine/core/Facility.h"

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

namespace engine {

/// Makes the picture. Every frame it builds the list of what to draw, which needs no graphics context; pixels are made
/// only when asked for.
class Stage : public Facility {
public:
    Stage();
    ~Stage() override;

    void Run(Phase phase) override;

    /// Draws the last frame in the window, whose context must be current and must outlive the application. Only what
    /// changed since the last picture is drawn again; returns false when nothing did, and there is nothing new to show.
    bool DrawInWindow();
    /// The same for a window whose buffer keeps what was drawn in it: returns the areas drawn again, for the window
    /// to show, none when nothing changed.
    std::vector<PixelBox> DrawInKeptWindow();
    /// The next picture is drawn whole, as when the window's contents were lost.
    void RedrawWhole();
    /// On a screen left alone, pictures in which things only slid a little wait (see `RestingPace`).
    void SetLeftAlone(bool isLeftAlone);
    /// The last frame's pixels, drawn whole without a window. Throws when the system cannot draw at all.
    Bitmap Capture();
    /// Whether every frame is drawn without a window, so that its cost can be measured.
    void SetAlwaysRasterise(bool always);

    /// These two are of the last frame, drawn or not.
    int DrawCalls() const;
    std::size_t TextureBytes() const;
    /// The last frame's strokes, with their coordinates on the pages, and where each stroke's picture lies, for
    /// programs that draw the same frame by other means.
    const DrawList& LastList() const;
    std::span<Slot* const> LastSlots() const;
    /// The pixels drawn since the last call, counting the area drawn again in each picture.
    std::int64_t TakeRedrawnPixels();
    /// The pictures drawn since the last call.
    int TakePictures();

private:
    struct Impl;

    void Compose();
    std::vector<PixelBox> Draw();
    void RasteriseOffscreen();

    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
