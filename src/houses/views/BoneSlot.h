#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace mimsy {

/// A place at a bone of a skeleton where a view can hold an item.
struct BoneSlot {
    static void Describe(engine::Schema<BoneSlot>& schema) {
        schema.Field("BoneName", &BoneSlot::BoneName).Field("Transform", &BoneSlot::Transform);
        schema.Field("SkeletonBone", &BoneSlot::SkeletonBone).Field("AttachedItem", &BoneSlot::AttachedItem);
    }

    std::string BoneName;
    engine::Ref<engine::Object> Transform;
    /// What makes `Transform` follow the bone.
    engine::Ref<engine::Component> SkeletonBone;
    engine::Ref<engine::Object> AttachedItem;
};

}  // namespace mimsy
