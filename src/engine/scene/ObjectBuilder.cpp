/*
 * Makes trees of objects, either from nodes or as copies of other trees. Both ways work in passes:
 * first the objects and components come into being, then the component fields are filled, so that
 * a field can refer to anything in the tree whatever the order. Hang then gives the tree to its
 * parent and Awaken lets the hooks run; between the two, a caller can still set the pose.
 */
#include "engine/scene/ObjectBuilder.h"

#include <fmt/format.h>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/PartReader.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

constexpr std::string_view kEnabledKey = "enabled";

/// "Ball#2" is a second "Ball".
std::string WithoutNumber(const std::string& key) { return key.substr(0, key.find('#')); }

bool NamesComponent(const Node& entry) { return !entry.Key().empty() && std::isupper(entry.Key().front()); }

// Two numbers leave z at 1: [2, 3] gives 2, 3, 1.
Vec3 ParseScale(const Node& node) {
    const bool leavesOutZ = node.IsList() && node.AsList().size() == 2;
    return leavesOutZ ? Vec3(ParseVec2(node), 1) : ParseVec3(node);
}

void ApplyProperty(Object& object, const Node& entry) {
    const std::string& key = entry.Key();
    if (key == "name") return object.SetName(entry.AsText());
    if (key == "position") return object.SetLocalPosition(ParseVec3(entry));
    // A single number turns about z: 90 gives the Euler angles 0, 0, 90.
    if (key == "rotation") return object.SetLocalEuler(entry.IsList() ? ParseVec3(entry) : Vec3{0, 0, entry.AsFloat()});
    if (key == "scale") return object.SetLocalScale(ParseScale(entry));
    if (key == "active") return object.SetActive(entry.AsBool());
    if (key == "tag") return object.SetTag(entry.AsText());
    if (key == "layer") return object.SetLayer(entry.AsText());
    if (key == "children" || key == "scene" || key == "labels" || key == "resource") return;

    const std::string known[] = {"name", "position", "rotation", "scale", "active", "tag", "layer", "children"};
    entry.Fail(fmt::format("An object has no '{}'. {} Components begin with a capital.", key, Suggest(key, known)));
}

}  // namespace

std::unique_ptr<Object> ObjectBuilder::Empty(std::string name) {
    return std::unique_ptr<Object>(new Object(std::move(name)));
}

void ObjectBuilder::Build(Object& root, const Node& node, const std::function<void()>& onMade) {
    Part part{&root, &node};
    Make(part);
    // By now the objects and components of the whole tree exist, but no component field has been
    // read.
    if (onMade) onMade();
    Fill(part);
    Validate(part);
}

void ObjectBuilder::Make(Part& part) {
    for (const Node& entry : part.node->AsMap()) {
        if (!NamesComponent(entry)) {
            ApplyProperty(*part.object, entry);
            continue;
        }
        const ClassInfo& info = ClassInfo::Named(WithoutNumber(entry.Key()), entry);
        entry.Blame([&] { part.members.push_back({&part.object->Attach(info), &entry}); });
    }

    const std::vector<Node>& children = (*part.node)["children"].AsMap();
    // Reserved, because each child's own children point back at it.
    part.children.reserve(children.size());
    for (const Node& child : children) {
        // The child joins its parent only once it is made, so a SetActive among its properties
        // finds no parent to tell. Its address stays the same when ownership passes on.
        std::unique_ptr<Object> object = Empty(WithoutNumber(child.Key()));
        Make(part.children.emplace_back(object.get(), &child, &part));
        part.object->Adopt(std::move(object));
    }
}

void ObjectBuilder::Fill(const Part& part) {
    PartReader reader(part);
    for (const auto& [component, node] : part.members) {
        // Written straight to the field, so no hook runs; Refresh takes it into account later.
        if (const Node* enabled = node->Find(kEnabledKey)) component->_isEnabled = enabled->AsBool();
        node->Blame([&] { component->Class().Read(*node, dynamic_cast<void*>(component), reader, {kEnabledKey}); });
    }
    for (const Part& child : part.children) Fill(child);
}

// Runs after the whole tree is filled, so OnValidate may look at other components too.
void ObjectBuilder::Validate(const Part& part) {
    for (const auto& [component, node] : part.members) node->Blame([&] { component->OnValidate(); });
    for (const Part& child : part.children) Validate(child);
}

std::unique_ptr<Object> ObjectBuilder::Clone(const Object& original, CloneMap& map) {
    // Fields are copied only when the map is complete; otherwise a component on the first child
    // could not have its reference to the second child turned towards the copy.
    std::vector<std::pair<const Component*, Component*>> pairs;
    std::unique_ptr<Object> copy = CloneShape(original, map, pairs);
    for (const auto& [from, to] : pairs)
        from->Class().Copy(dynamic_cast<const void*>(from), dynamic_cast<void*>(to), map);
    for (const auto& [from, to] : pairs) to->OnCopiedFrom(*from);
    return copy;
}

std::unique_ptr<Object> ObjectBuilder::CloneShape(const Object& original, CloneMap& map,
                                                  std::vector<std::pair<const Component*, Component*>>& pairs) {
    std::unique_ptr<Object> copy = Empty(original._name);
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_position = original._position;
    copy->_rotation = original._rotation;
    copy->_scale = original._scale;
    // Only the object's own switch is taken over. _isActive and the destruction flags keep their
    // defaults, so the copy of a live object starts out asleep.
    copy->_isActiveSelf = original._isActiveSelf;
    map.Add(original, *copy);

    for (const auto& component : original._components) {
        Component& twin = copy->Attach(component->Class());
        twin._isEnabled = component->_isEnabled;
        map.Add(*component, twin);
        pairs.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original._children) copy->Adopt(CloneShape(*child, map, pairs));
    return copy;
}

Object& ObjectBuilder::Hang(std::unique_ptr<Object> tree, const Ref<Object>& parent) {
    Object& hung = (parent ? *parent : Scenes::Active()->Holder()).Adopt(std::move(tree));
    // A world pose computed while the tree hung loose lacks the parent's share.
    hung.MarkMoved();
    return hung;
}

void ObjectBuilder::Awaken(Object& tree) {
    // Fetched first, because a hook may move the tree to another parent.
    Object& parent = *tree._parent;
    Lifecycle::RefreshTree(tree);
    parent.TellChildrenChanged();
}

Ref<Object> ObjectBuilder::Place(std::unique_ptr<Object> tree, const Ref<Object>& parent) {
    Object& hung = Hang(std::move(tree), parent);
    Awaken(hung);
    return &hung;
}

}  // namespace engine
