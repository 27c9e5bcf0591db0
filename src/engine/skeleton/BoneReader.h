#pragma once

#include <vector>

#include "engine/data/Node.h"
#include "engine/skeleton/Bone.h"

namespace engine {

/// Makes a rig's bones from the parts of its drawing and from its `bones` map. A drawing without parts hangs on the
/// root whole. Throws `ContentError`.
std::vector<Bone> ReadBones(Ref<Sprite> drawing, const Node& text);

/// Reads the name of one of the bone's attachments, or the path of a sprite, which then becomes one.
AttachmentIndex ReadAttachment(Bone& bone, const Node& text);

}  // namespace engine
