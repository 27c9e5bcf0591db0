#include "engine/physics/Colliders.h"
#include "engine/scene/Component.h"

namespace mimsy {

using namespace engine;

/// Keeps the touch outline on a figure that lies down, so that a sleeper is picked up where it is seen.
class PosedTouchOutline : public Component {
public:
    static void Describe(Schema<PosedTouchOutline>& schema) {
        schema.Extends<Component>().Required("_figure", &PosedTouchOutline::_figure);
    }

protected:
    void OnCreate() override {
        _outline = GetComponent<PolygonCollider>();
        _uprightPaths = _outline->Paths();
    }

private:
    /// Breathing and swaying stay below these, and cost the physics nothing.
    static constexpr float kNotableShift = 0.1f;
    static constexpr Vec2 kCrown{0, 2};

    void OnLateUpdate() override {
        const Vec2 crown = Posed(kCrown);
        if (Distance(crown, _lastCrown) < kNotableShift) return;
        _lastCrown = crown;

        auto paths = _uprightPaths;
        for (Points& path : paths) std::ranges::transform(path, path.begin(), [this](Vec2 p) { return Posed(p); });
        _outline->SetPaths(std::move(paths));
    }

    Vec2 Posed(Vec2 upright) const { return GetObject().PointToLocal(_figure->PointToWorld(upright)); }

    /// Follows the bone that carries the whole figure.
    Ref<Object> _figure;

    Ref<PolygonCollider> _outline;
    std::vector<Points> _uprightPaths;
    Vec2 _lastCrown = kCrown;
};

ENGINE_REGISTER(PosedTouchOutline);

}  // namespace mimsy
