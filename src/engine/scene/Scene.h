#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// A loaded scene. It owns its objects, and can own work that must outlive a component but not the scene.
class Scene final : public Entity {
public:
    /// Its objects exist from here on, but sleep until Awaken.
    Scene(std::string name, const Node& content);
    ~Scene() override;

    const std::string& Name() const { return _name; }
    std::string Label() const override { return _name; }
    std::vector<Ref<Object>> Roots() const { return _holder->Children(); }

    /// Makes an object a root of this scene, where it stands.
    void Take(Object& object) { object.MoveUnder(*_holder, Keep::WorldPose); }

    // For the engine.
    /// The hidden object whose children are the roots.
    Object& Holder() const { return *_holder; }
    void Awaken();

private:
    std::string _name;
    std::unique_ptr<Object> _holder;
};

}  // namespace engine
