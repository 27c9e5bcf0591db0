#pragma once

#include <string>

#include "engine/data/Node.h"

namespace engine {

/// One asset as text describes it, whether a person or the baker wrote it. Beside its own fields the map may hold
/// `class` (a template has none), `scene` (a scene's name), `labels`, and `resource` (a second name to load it by).
/// Documents of different classes may share a path, such as a drawing and the template that shows it.
struct Document {
    std::string path;
    Node node;

    static constexpr std::string_view kTemplate = "Object";
    static constexpr std::string_view kScene = "Scene";

    std::string ClassName() const {
        if (const Node* name = node.Find("class")) return name->AsText();
        return std::string(node.Find("scene") ? kScene : kTemplate);
    }
};

}  // namespace engine
