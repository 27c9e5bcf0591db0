/*
 * Binds the lines of a clip to one rig's bones, so that playing it needs no lookup by name. Bind
 * turns bone names into indices and the words of "show" and "order" lines into one value for each
 * step; Apply then picks the value by the step's number. Wrong names are thrown at binding, while
 * the rig loads.
 */
#include "engine/skeleton/RigAnimation.h"

#include "engine/animator/ClipLines.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::optional<float> ParseDepth(std::string_view word, const std::vector<Bone>& bones) {
    constexpr float kFarthest = 10000;
    constexpr float kJustBeyond = 0.25f;
    if (word == "0") return std::nullopt;
    if (word == "front") return kFarthest;
    if (word == "back") return -kFarthest;
    if (!word.starts_with('>') && !word.starts_with('<')) {
        throw ContentError(Format("'{}' is not an order: write 0, front, back, >bone or <bone", word));
    }
    const BoneIndex neighbour = FindBone(bones, word.substr(1));
    if (neighbour == kNoBone) throw ContentError(NoSuchBone(bones, word.substr(1)));
    // A quarter step places it right next to the neighbour: beside a bone of depth 3, ">" gives
    // 3.25 and "<" gives 2.75, short of the bones at 4 and 2.
    return static_cast<float>(bones[neighbour].depth) + (word.starts_with('>') ? kJustBeyond : -kJustBeyond);
}

}  // namespace

RigAnimation::RigAnimation(const KeyedClip& clip, const std::vector<Bone>& bones, std::optional<float> mix)
    : _clip(clip), _mix(mix) {
    for (const ClipLine& line : clip.lines) ReadAt(line.source, [&] { Bind(line, bones); });
}

void RigAnimation::Bind(const ClipLine& line, const std::vector<Bone>& bones) {
    if (line.channel == Channel::Active || line.channel == Channel::Sprite) {
        throw ContentError("That channel is for animators: a bone has 'show'");
    }
    // Points into the clip's own lines, one reason why the clip must outlive this.
    BoundLine bound{&line, FindBone(bones, line.target), {}, {}};
    // An optional line for a bone that this rig lacks is dropped, so one shared clip can serve
    // rigs with different bones.
    if (bound.bone == kNoBone && line.optional) return;
    if (bound.bone == kNoBone) throw ContentError(NoSuchBone(bones, line.target));

    const Bone& bone = bones[bound.bone];
    for (const KeySteps::Step& step : line.words.Steps()) {
        if (line.channel == Channel::Order) {
            bound.depths.push_back(ParseDepth(step.word, bones));
            continue;
        }
        const std::optional<AttachmentIndex> attachment = bone.FindAttachment(step.word);
        if (!attachment && !line.optional) throw ContentError(bone.NoSuchAttachment(step.word));
        // A missing attachment on an optional line still takes its place in the list. Left out, it
        // would shift the later steps away from their numbers.
        bound.attachments.push_back(attachment.value_or(kShowRest));
    }
    _moves = _moves || line.curve.Moves() || line.words.Moves();
    _lines.push_back(std::move(bound));
}

void RigAnimation::Apply(float progress, KeyedPose& pose) const {
    for (const BoundLine& line : _lines) {
        // The pose must have an entry for every bone of the rig; Puppet::Solve sizes it so.
        KeyedBone& bone = pose[line.bone];
        const Channel channel = line.keys->channel;
        if (IsNumber(channel)) {
            bone.offsets[channel] = line.keys->Number(progress);
            continue;
        }
        const std::optional<std::size_t> step = line.keys->Word(progress);
        if (channel == Channel::Show) {
            // With no step at this time the line still writes the rest value, over whatever was
            // applied before.
            bone.shown = step ? line.attachments[*step] : kShowRest;
        } else {
            bone.depth = step ? line.depths[*step] : std::nullopt;
        }
    }
}

}  // namespace engine
