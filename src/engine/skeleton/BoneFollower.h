#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

class Puppet;

enum class BoneMode {
    Follow,  ///< The object goes where the bone is.
    Drive,   ///< The bone is held where the object is, whatever the animations say.
};
ENGINE_ENUM(BoneMode, Follow, Drive);

/// Ties its object to a bone, once a frame after the skeletons have moved. It keeps the object's z. Without a
/// `skeleton` it takes the nearest one above it, and without a `bone` the one named as its object.
class BoneFollower : public Component {
public:
    static void Describe(Schema<BoneFollower>& schema);

    /// Takes effect at once.
    void Attach(Ref<Puppet> skeleton, std::string bone);
    const std::string& BoneName() const { return _bone.empty() ? GetObject().Name() : _bone; }

    BoneMode Mode() const { return _mode; }
    void SetMode(BoneMode mode);
    /// Switching it off stands the object upright in its parent again.
    void SetFollowsRotation(bool follows);
    bool FollowsRotation() const { return _followsRotation; }
    void SetFollowsScale(bool follows) { _followsScale = follows; }

    /// Does now what the frame would do later. A bone that the rig lacks leaves the object alone.
    void Apply();

protected:
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override { LetGo(); }

private:
    friend class Puppeteer;

    Ref<Puppet> Target() const;
    void Follow(const Puppet& skeleton);
    void LetGo();

    Ref<Puppet> _skeleton;
    std::string _bone;
    BoneMode _mode = BoneMode::Follow;
    bool _followsRotation = true;
    bool _followsScale = false;
    Ref<Puppet> _driven;
    bool _isListed = false;
};

}  // namespace engine
