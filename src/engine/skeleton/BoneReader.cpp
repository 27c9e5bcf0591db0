/*
 * Builds a rig's bones in three passes: the drawing's parts make the first bones, the map's
 * entries add and change bones, and `Finish` writes them out with dependencies first. `_bones` and
 * `_drafts` share their indexes, and a draft's placement is in the drawing's space until `Emit`
 * turns it into a rest pose relative to the parent. Parents and reach targets are indexes into
 * `_bones` up to that point and into `_finished` after it.
 */
#include "engine/skeleton/BoneReader.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr std::string_view kAlternativeMark = "--";
constexpr const char* kOwnAttachment = "own";
constexpr Vec2 kHangingTip{0, -0.5f};
constexpr float kShortestTip = 0.05f;

Vec2 ReadPoint(const Node& text) {
    if (text.AsList().size() != 2) text.Fail("A point is written [x, y]");
    // With 100 drawing units to a unit, [50, 120] becomes (0.5, 1.2).
    return Vec2(text.AsList()[0].AsFloat(), text.AsList()[1].AsFloat()) / kDrawingUnitsPerUnit;
}

BoneSpring ReadSpring(const Node& text) {
    BoneSpring spring;
    if (text.IsScalar()) {
        spring.amount = text.AsFloat();
        return spring;
    }
    text.AllowOnly({"amount", "frequency", "damping", "limit"});
    const auto read = [&](std::string_view key, float& value, float most) {
        const Node* given = text.Find(key);
        if (given) value = given->AsFloat();
        if (value <= 0 || value > most) text.Fail(Format("A spring's {} must be above 0 and at most {}", key, most));
    };
    if (const Node* amount = text.Find("amount")) spring.amount = amount->AsFloat();
    // Beyond these limits a step of one frame would be unstable.
    read("frequency", spring.frequency, 6);
    read("damping", spring.damping, 1);
    read("limit", spring.limit, 180);
    return spring;
}

Vec2 TipOf(const Bone& bone) {
    for (const Attachment& attachment : bone.attachments) {
        if (!attachment.sprite) continue;
        // The picture's centre counts as half-way to the far end, so a centre at (0, -0.3) gives a
        // tip at (0, -0.6). A picture centred on the pivot gives no direction, and the next one is
        // tried.
        const Vec2 tip = attachment.toBone.Point(attachment.sprite->Bounds().Center()) * 2.0f;
        if (Length(tip) > kShortestTip) return tip;
    }
    return kHangingTip;
}

// "hand--fist" gives "hand". Without the mark, `find` returns npos and the whole name comes back,
// which is how a bone's own part is told from an alternative.
std::string_view BoneNameOf(std::string_view part) { return part.substr(0, part.find(kAlternativeMark)); }

/// While it works, bones are in the order in which they were met and are placed in the drawing, not in their parents.
class BoneReader {
public:
    explicit BoneReader(Ref<Sprite> drawing) {
        Add("root");
        if (drawing->Parts().empty()) {
            _bones[0].attachments.push_back({kOwnAttachment, drawing, {}});
            _bones[0].shown = 0;
        }
        // Own parts go first, so that a bone takes its placement from its own part even where an
        // alternative comes earlier in the drawing.
        for (const SpritePart& part : drawing->Parts()) {
            if (BoneNameOf(part.name) == part.name) AddPart(part);
        }
        for (const SpritePart& part : drawing->Parts()) {
            if (BoneNameOf(part.name) != part.name) AddPart(part);
        }
        for (int depth = 0; const SpritePart& part : drawing->Parts()) LinkPart(part, ++depth);
    }

    void Amend(const Node& text) {
        // All names are declared before any entry is amended, so an entry may name a parent that
        // the map adds further down. It also keeps `_bones` from growing while the other `Amend`
        // holds a reference into it.
        for (const Node& entry : text.AsMap()) {
            for (const std::string& name : NamesOf(entry)) Declare(name, entry);
        }
        for (const Node& entry : text.AsMap()) {
            for (const std::string& name : NamesOf(entry)) Amend(FindBone(_bones, name), entry);
        }
    }

    std::vector<Bone> Finish(const Node& text) {
        for (BoneIndex bone = 0; bone < std::ssize(_bones); ++bone) Emit(bone, text);
        // Empties the reader, so this works only once.
        return std::move(_finished);
    }

private:
    struct Draft {
        Affine placement;
        std::optional<Vec2> offset;
        bool isVisited = false;
        BoneIndex finished = kNoBone;
    };

    static std::vector<std::string> NamesOf(const Node& entry) {
        const std::string& name = entry.Key();
        // "arm-*" gives "arm-l" and "arm-r".
        if (!name.ends_with("-*")) return {name};
        const std::string stem = name.substr(0, name.size() - 1);
        return {stem + 'l', stem + 'r'};
    }

    BoneIndex Add(std::string_view name) {
        Bone& bone = _bones.emplace_back();
        bone.name = name;
        // The first bone is the root; the others hang on it until a part or an entry names another
        // parent.
        bone.parent = _drafts.empty() ? kNoBone : 0;
        _drafts.emplace_back();
        return static_cast<BoneIndex>(_bones.size()) - 1;
    }

    void AddPart(const SpritePart& part) {
        const std::string_view name = BoneNameOf(part.name);
        BoneIndex index = FindBone(_bones, name);
        if (index == kNoBone) {
            index = Add(name);
            _drafts[index].placement = part.Placement();
        }
        const bool isOwn = name == part.name;
        Bone& bone = _bones[index];
        // Runs before the push, so the size is the index that the new attachment gets. A hidden
        // part does not become the one shown.
        if (isOwn && !part.hidden) bone.shown = static_cast<AttachmentIndex>(bone.attachments.size());
        bone.attachments.push_back({isOwn ? kOwnAttachment : part.name.substr(name.size() + kAlternativeMark.size()),
                                    part.sprite, _drafts[index].placement.Inverse() * part.Placement()});
    }

    void LinkPart(const SpritePart& part, int depth) {
        const BoneIndex index = FindBone(_bones, BoneNameOf(part.name));
        Bone& bone = _bones[index];
        // A depth of 0 means not linked yet, as parts count from 1. With "hand--fist" at 3, "hand"
        // at 5 and "hand--open" at 7, the bone takes 3, then 5 from its own part, and ignores 7.
        if (index == 0 || (bone.depth != 0 && bone.name != part.name)) return;
        bone.depth = depth;
        const BoneIndex parent = FindBone(_bones, BoneNameOf(part.parent));
        if (parent != kNoBone && parent != index) bone.parent = parent;
    }

    void Declare(const std::string& name, const Node& entry) {
        entry.AllowOnly({"parent", "at", "offset", "show", "alpha", "spring", "reach"});
        if (FindBone(_bones, name) != kNoBone) return;
        if (!entry.Find("at") && !entry.Find("offset")) {
            entry.Fail(NoSuchBone(_bones, name) + " A new bone needs 'at' or 'offset'.");
        }
        const BoneIndex added = Add(name);
        _bones[added].depth = std::ranges::max(_bones, {}, &Bone::depth).depth + 1;
    }

    void Amend(BoneIndex index, const Node& entry) {
        Bone& bone = _bones[index];
        // A shared entry is written for the right side: an `at` of [20, 50] gives x = 0.2 to
        // "arm-r" and -0.2 to "arm-l".
        const Vec2 side{entry.Key().ends_with("-*") && bone.name.ends_with("-l") ? -1 : 1, 1};
        if (const Node* parent = entry.Find("parent")) bone.parent = Named(*parent, bone);
        // Goes before `show`, since a sprite added there sits on the pivot and would be shifted
        // back by a later move.
        if (const Node* at = entry.Find("at")) MovePivot(index, ReadPoint(*at) * side);
        if (const Node* offset = entry.Find("offset")) _drafts[index].offset = ReadPoint(*offset) * side;
        // "rest" is -2 and would refer the rest pose to itself, so it becomes -1, nothing.
        if (const Node* show = entry.Find("show")) bone.shown = std::max(ReadAttachment(bone, *show), kShowNothing);
        if (const Node* alpha = entry.Find("alpha")) bone.alpha = alpha->AsFloat();
        if (const Node* spring = entry.Find("spring")) bone.spring = ReadSpring(*spring);
        if (const Node* reach = entry.Find("reach")) bone.reaches = Named(*reach, bone);
    }

    /// "arm-*" means the arm on the same side as `asker`.
    BoneIndex Named(const Node& text, const Bone& asker) const {
        std::string name = text.AsText();
        if (name.ends_with("-*")) name.back() = asker.name.back();
        const BoneIndex found = FindBone(_bones, name);
        if (found == kNoBone) text.Fail(NoSuchBone(_bones, name));
        return found;
    }

    /// The pictures stay where they were drawn.
    void MovePivot(BoneIndex index, Vec2 pivot) {
        Affine& placement = _drafts[index].placement;
        const Affine before = placement;
        placement.origin = pivot;
        for (Attachment& each : _bones[index].attachments) each.toBone = placement.Inverse() * before * each.toBone;
    }

    /// Adds the bone to the finished list, after those on which it depends.
    BoneIndex Emit(BoneIndex index, const Node& text) {
        if (index == kNoBone) return kNoBone;
        Draft& draft = _drafts[index];
        if (draft.finished != kNoBone) return draft.finished;
        Bone bone = _bones[index];
        // Visited but not finished means that the recursion has come back to this bone through a
        // parent or a reach.
        if (std::exchange(draft.isVisited, true)) text.Fail(Format("The bone '{}' depends on itself", bone.name));

        const BoneIndex parent = Emit(bone.parent, text);
        const BoneIndex reaches = Emit(bone.reaches, text);
        // Looks up the draft by the old index, which `bone.parent` holds until it is overwritten
        // below.
        const Affine frame = parent == kNoBone ? Affine() : _drafts[bone.parent].placement;
        // Needs the parent's final placement, hence the recursion first. It replaces a placement
        // set by `at`, and the pictures move along with the bone.
        if (draft.offset) draft.placement = frame * Affine::From(*draft.offset);
        SetRest(bone, frame.Inverse() * draft.placement);
        if (reaches != kNoBone) bone.reach = draft.placement.Inverse().Point(_drafts[bone.reaches].placement.origin);
        if (bone.spring) bone.spring->tip = TipOf(bone);
        bone.parent = parent;
        bone.reaches = reaches;
        draft.finished = static_cast<BoneIndex>(_finished.size());
        _finished.push_back(std::move(bone));
        return draft.finished;
    }

    /// A mirrored bone keeps its y axis and flips its x, as drawings do.
    static void SetRest(Bone& bone, const Affine& local) {
        // With x = (-1, 0) and y = (0, 1) the determinant is negative, so the angle is 0 and the
        // scale (-1, 1), not a half turn.
        const float handedness = Sign(local.Determinant());
        bone.position = local.origin;
        bone.angle = AngleOf(local.x * handedness);
        bone.scale = {Length(local.x) * handedness, Length(local.y)};
    }

    std::vector<Bone> _bones;
    std::vector<Draft> _drafts;
    std::vector<Bone> _finished;
};

}  // namespace

std::vector<Bone> ReadBones(Ref<Sprite> drawing, const Node& text) {
    BoneReader reader(drawing);
    reader.Amend(text);
    return reader.Finish(text);
}

AttachmentIndex ReadAttachment(Bone& bone, const Node& text) {
    const std::string& name = text.AsText();
    if (const std::optional<AttachmentIndex> found = bone.FindAttachment(name)) return *found;
    if (name.find('/') == std::string::npos) text.Fail(bone.NoSuchAttachment(name));
    // Stored under its path, so a second mention finds it above and adds nothing.
    bone.attachments.push_back({name, text.Blame([&] { return Assets::Load<Sprite>(name); }), {}});
    return static_cast<AttachmentIndex>(bone.attachments.size()) - 1;
}

}  // namespace engine
