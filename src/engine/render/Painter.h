#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/render/Shading.h"
#include "engine/render/Texture.h"

namespace engine {

class Coverage;
class Material;
class Sprite;
struct DrawList;
struct PixelBox;

enum class MaskMode { None, Inside, Outside };
ENGINE_ENUM(MaskMode, None, Inside, Outside);

/// Whether texture coordinates may leave 0..1. A repeating texture costs a draw call.
enum class Wrap { Clamp, Repeat };

struct Vertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};            ///< (0, 0) is the picture's bottom left corner and (1, 1) its top right.
    Color color{1, 1, 1, 1};  ///< Not premultiplied.
};

/// Records the triangles of a frame, back to front. It needs no graphics context, and drops what is out of sight.
class Painter {
    struct State {
        Color tint{1, 1, 1, 1};
        Shading shading;
        std::optional<Rect> clip;
        bool inLight = false;
        int mask = -1;
        MaskMode masking = MaskMode::None;
        int target = -1;  ///< What strokes paint: the picture, light or a mask.
    };

public:
    static constexpr Color kUntinted{1, 1, 1, 1};

    /// Puts the tint, material, clip and mask back as they were when it goes out of scope.
    class Scope {
    public:
        explicit Scope(Painter& painter) : _painter(painter), _saved(painter._state) {}
        ~Scope() { _painter._state = _saved; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Painter& _painter;
        State _saved;
    };

    explicit Painter(DrawList& list);

    /// Chooses the rectangle of coordinates that fills the screen.
    void SetView(const Rect& view);
    /// The size of one real pixel in the coordinates being painted: for crisp glyphs and feathered edges.
    float PixelSize() const { return 1.0f / _pixelsPerUnit; }
    /// Whether any of `box` is on the screen and inside the clip.
    bool Sees(const Rect& box) const;

    void SetTint(Color tint) { _state.tint = tint; }
    /// Null for the default material.
    void SetMaterial(const Material* material);
    /// Whether what follows is where lights reach, whatever its material.
    void SetInLight(bool inLight) { _state.inLight = inLight; }
    /// Whether lights act on what follows. Setting a material sets this too.
    void SetLit(bool lit) { _state.shading.lit = lit; }
    /// Whether what follows adds its light to the picture. Setting a material sets this too.
    void SetAdditive(bool additive) { _state.shading.additive = additive; }
    /// Narrows the clip to `box`.
    void Clip(const Rect& box);
    /// Lifts the clip and the mask.
    void Unclip();
    /// Runs `paintShapes`, whose alpha becomes a smooth-edged mask in place of showing, and returns the mask's number.
    int RecordMask(const std::function<void()>& paintShapes);
    /// Runs `paintLight`, which paints the light that falls on everything lit.
    void RecordLight(const std::function<void()>& paintLight);
    /// One mask holds at a time.
    void SetMask(int mask, MaskMode mode);
    /// All that is painted under one key with one outline style gets a single outline round it.
    void SetFigure(const void* key) { _figure = key; }

    /// `transform` leads from the sprite's own space (world units round its pivot) to the coordinates being painted.
    void DrawSprite(const Sprite& sprite, const Affine& transform, Color color = kUntinted);
    /// Stretches the sprite over `box`.
    void DrawStretched(const Sprite& sprite, const Rect& box, const Affine& transform, Color color = kUntinted);
    /// Fills `box`, stretching only between the borders. `scale` is the units of `box` to one of the sprite.
    void DrawSliced(const Sprite& sprite, const Rect& box, const Affine& transform, Color color = kUntinted,
                    float scale = 1);
    /// Fills `box`, repeating what lies between the borders.
    void DrawTiled(const Sprite& sprite, const Rect& box, const Affine& transform, Color color = kUntinted,
                   float scale = 1);
    /// The whole texture on `box`, with smooth edges when it is turned. Use `Texture::White()` for a solid colour.
    void DrawTexture(const Texture& texture, const Rect& box, const Affine& transform, Color color = kUntinted);
    /// Corners in order round the quad.
    void DrawQuad(const Texture& texture, const std::array<Vertex, 4>& corners);
    /// Three indices a triangle, in either winding.
    void DrawTriangles(const Texture& texture, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                       Wrap wrap = Wrap::Clamp);

    /// Thin lines of a constant width on screen, for debug drawing.
    void DrawLine(Vec2 from, Vec2 to, Color color);
    void DrawPolygon(std::span<const Vec2> points, Color color, bool closed = true);
    void DrawBox(const Rect& box, Color color);
    void DrawCircle(Vec2 centre, float radius, Color color);

private:
    Vec2 ToPixels(Vec2 point) const;
    bool IsLit() const { return _state.inLight && _state.shading.lit; }
    float OutlinePixels() const;
    PixelBox ClipInPixels() const;
    PixelBox AppendVertices(std::span<const Vertex> vertices);
    int JoinFigure(const PixelBox& area);
    void PaintInto(int target, const std::function<void()>& paint);
    void DrawFeathered(const Texture& texture, const std::array<Vertex, 4>& corners);
    void DrawCovered(const Texture& texture, const Coverage& coverage, const Rect& box, const Affine& transform,
                     Color color);
    void DrawPatches(const Sprite& sprite, const Rect& box, const Affine& transform, Color color, float scale,
                     bool tiled);

    DrawList& _list;
    State _state;
    Rect _view;
    float _pixelsPerUnit = 1;
    const void* _figure = nullptr;
};

}  // namespace engine
