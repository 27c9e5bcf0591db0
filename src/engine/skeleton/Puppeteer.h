#pragma once

#include <vector>

#include "engine/core/Facility.h"

namespace engine {

class BoneFollower;
class Puppet;

/// Moves all enabled skeletons on once a frame: drivers first, then the skeletons, then the followers.
class Puppeteer : public Facility {
public:
    /// Both leave by themselves once they are disabled.
    void Add(Puppet& puppet);
    void Add(BoneFollower& follower);

    void Run(Phase phase) override;

private:
    void DropIdle();

    std::vector<Ref<Puppet>> _puppets;
    std::vector<Ref<BoneFollower>> _followers;
};

}  // namespace engine
