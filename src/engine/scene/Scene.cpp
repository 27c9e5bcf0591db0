/*
 * Builds a scene's objects under a hidden holder, which is tied to the scene before they are made,
 * and wakes them in a separate step.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectBuilder.h"

namespace engine {

Scene::Scene(std::string name, const Node& content) : _name(std::move(name)), _holder(ObjectBuilder::Empty(_name)) {
    content.AllowOnly({"scene", "labels", "children"});
    _holder->_holderOf = this;
    ObjectBuilder::Build(*_holder, content);
}

Scene::~Scene() { Expire(); }

void Scene::Awaken() { Lifecycle::RefreshTree(*_holder); }

}  // namespace engine
