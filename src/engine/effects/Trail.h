#pragma once

#include <deque>

#include "engine/effects/Ribbon.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon along the way that its object has lately come. It stays where it was drawn, and shrinks from its old end.
class Trail : public Renderer {
public:
    static void Describe(Schema<Trail>& schema);

    /// Forgets the way so far. Call it when the object jumps.
    void Clear() { _steps.clear(); }

    Rect Bounds() const override;
    void Draw(Painter& painter) override;

protected:
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Step {
        Vec2 position;
        float age = 0;
    };

    void Age(float seconds);
    void Follow(Vec2 position);
    std::vector<RibbonPoint> InWorld() const;

    /// Seconds for which a place stays in the trail.
    float _life = 0.5f;
    /// In world units, whatever the object's scale.
    float _width = 0.2f;
    float _endWidth = 0;
    /// Multiplies the tint more and more towards the old end.
    Color _endColor;
    /// Once its object has no parent and the trail has faded, the object is destroyed.
    bool _removeWhenDetached = false;

    /// Oldest first.
    std::deque<Step> _steps;
    float _stillFor = 0;
};

}  // namespace engine
