#pragma once

#include "engine/assets/AssetReader.h"
#include "engine/scene/ObjectBuilder.h"

namespace engine {

/// Resolves the references of one object's components. A name means the nearest object of that name, so a template
/// keeps its wiring wherever, and however often, it is placed. What is not an object is left to the assets.
class PartReader : public AssetReader {
public:
    explicit PartReader(const ObjectBuilder::Part& part) : _part(part) {}

    Ref<Entity> Resolve(const Node& reference, const RefKind& kind) override;
    Ref<Entity> Nearest(const RefKind& kind) override;
    Ref<Entity> Own(const RefKind& kind) override;

private:
    const ObjectBuilder::Part* FindPart(std::string_view path) const;
    [[noreturn]] void FailUnknown(const Node& reference) const;

    const ObjectBuilder::Part& _part;
};

}  // namespace engine
