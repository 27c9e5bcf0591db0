#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Makes trees of objects, from content or from other trees. For the engine's own use. A tree that it returns is in
/// no scene, and none of its creation hooks has run.
class ObjectBuilder {
public:
    static std::unique_ptr<Object> Empty(std::string name);
    /// Gives `root` the pose, components and children that `node` describes. `onMade` runs when all of them exist and
    /// before any field is read, which is when templates that refer to each other can first be found.
    static void Build(Object& root, const Node& node, const std::function<void()>& onMade = {});
    static std::unique_ptr<Object> Clone(const Object& original, CloneMap& map);

    /// Puts a tree under `parent`, or in the active scene, and brings it to life.
    static Ref<Object> Place(std::unique_ptr<Object> tree, const Ref<Object>& parent);
    /// The two halves of Place.
    static Object& Hang(std::unique_ptr<Object> tree, const Ref<Object>& parent);
    static void Awaken(Object& tree);

    /// An object with the text that describes it.
    struct Part {
        struct Member {
            Component* component;
            const Node* node;
        };

        Object* object = nullptr;
        const Node* node = nullptr;
        const Part* parent = nullptr;
        std::vector<Member> members;
        std::vector<Part> children;
    };

private:
    static void Make(Part& part);
    static void Fill(const Part& part);
    static void Validate(const Part& part);
    static std::unique_ptr<Object> CloneShape(const Object& original, CloneMap& map,
                                              std::vector<std::pair<const Component*, Component*>>& pairs);
};

}  // namespace engine
