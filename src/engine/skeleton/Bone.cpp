/*
 * Turns names into places in the lists of attachments and bones by a linear search, in which the
 * first match wins. For a name that is not found, a second function gathers the known names and
 * passes them to `Suggest` to word the message.
 */
#include "engine/skeleton/Bone.h"

#include "engine/core/Log.h"
#include "engine/data/Node.h"

namespace engine {

std::optional<AttachmentIndex> Bone::FindAttachment(std::string_view attachment) const {
    // The two reserved words are tested first, so an attachment that bears one of them cannot be
    // found by name.
    if (attachment == "rest") return kShowRest;
    if (attachment == "none") return kShowNothing;
    const auto found = std::ranges::find(attachments, attachment, &Attachment::name);
    if (found == attachments.end()) return std::nullopt;
    return static_cast<AttachmentIndex>(found - attachments.begin());
}

std::string Bone::NoSuchAttachment(std::string_view attachment) const {
    std::vector<std::string> known{"rest", "none"};
    for (const Attachment& each : attachments) known.push_back(each.name);
    return Format("The bone '{}' has no picture '{}'. {}", name, attachment, Suggest(attachment, known));
}

BoneIndex FindBone(const std::vector<Bone>& bones, std::string_view name) {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? kNoBone : static_cast<BoneIndex>(found - bones.begin());
}

std::string NoSuchBone(const std::vector<Bone>& bones, std::string_view name) {
    std::vector<std::string> known;
    for (const Bone& bone : bones) known.push_back(bone.name);
    return Format("There is no bone '{}'. {}", name, Suggest(name, known));
}

}  // namespace engine
