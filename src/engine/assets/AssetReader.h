#pragma once

#include "engine/schema/ClassInfo.h"

namespace engine {

/// Resolves references to assets and templates. One that is written in place joins the library like any other, because
/// a clone that uses it may outlive the scene that it was written in.
class AssetReader : public ContentReader {
public:
    Ref<Entity> Resolve(const Node& reference, const RefKind& kind) override;
    Ref<Entity> Nearest(const RefKind& /*kind*/) override { return {}; }
    std::string Link(const Node& reference) override;
};

}  // namespace engine
