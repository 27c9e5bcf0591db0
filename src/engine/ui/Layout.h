#pragma once

#include "engine/ui/Element.h"

namespace engine {

/// The base of components that place or size elements. One runs before drawing, and only if a size, a text or the set
/// of children changed: in between, code may move what it placed.
class Layout : public Widget {
public:
    static void Describe(Schema<Layout>& schema);

    /// Runs all layouts on and below the object at once.
    static void RebuildNow(Object& object);
    /// Has the layouts on the object and on its parent run again.
    static void Invalidate(const Object& object);
    /// Runs every layout that is due.
    static void RunPending();

protected:
    virtual void Apply() = 0;

    void OnEnable() override { MarkDue(); }
    void OnChildrenChanged() override { Invalidate(GetObject()); }

private:
    void MarkDue();

    bool _isDue = false;
};

/// Tells the layout of its parent how to treat this element.
class LayoutItem final : public Widget {
public:
    static void Describe(Schema<LayoutItem>& schema);

    /// Below 0, the element's own size counts.
    Vec2 Preferred() const { return {_width, _height}; }
    float PreferredWidth() const { return _width; }
    void SetPreferredWidth(float width);
    float PreferredHeight() const { return _height; }
    void SetPreferredHeight(float height);
    /// Its share of the spare room along a line.
    float Grow() const { return _grow; }
    bool IsIgnored() const { return _ignore; }
    void SetIgnored(bool ignore);

private:
    float _width = -1;
    float _height = -1;
    float _grow = 0;
    bool _ignore = false;
};

enum class FitAxes { Width, Height, Both };
ENGINE_ENUM(FitAxes, Width, Height, Both);

/// Sizes its element to what the layout group or the graphic on its object needs.
class SizeFitter final : public Layout {
public:
    static void Describe(Schema<SizeFitter>& schema);

    void SetFit(FitAxes fit) {
        _fit = fit;
        Invalidate(GetObject());
    }

protected:
    void Apply() override;

private:
    FitAxes _fit = FitAxes::Both;
};

}  // namespace engine
