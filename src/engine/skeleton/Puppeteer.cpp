/*
 * Moves the enabled skeletons on in one phase of the frame. Bones are driven before the skeletons
 * advance and followed after it, so that followers read the pose of this same frame. Each object
 * carries a flag that says whether it is listed; Add sets it and DropIdle clears it.
 */
#include "engine/skeleton/Puppeteer.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/Puppet.h"

namespace engine {
namespace {

void ApplyAll(const std::vector<Ref<BoneFollower>>& followers, BoneMode mode) {
    for (const Ref<BoneFollower>& follower : followers) {
        if (follower->IsActiveAndEnabled() && follower->Mode() == mode) follower->Apply();
    }
}

}  // namespace

void Puppeteer::Add(Puppet& puppet) {
    // The flag makes a second Add do nothing, so an object disabled and enabled again between two
    // runs is not advanced twice.
    if (!std::exchange(puppet._isListed, true)) _puppets.emplace_back(&puppet);
}

void Puppeteer::Add(BoneFollower& follower) {
    if (!std::exchange(follower._isListed, true)) _followers.emplace_back(&follower);
}

void Puppeteer::Run(Phase phase) {
    if (phase != Phase::Skeletons) return;
    DropIdle();
    ApplyAll(_followers, BoneMode::Drive);
    // By index, because handlers may enable more skeletons.
    for (std::size_t i = 0; i < _puppets.size(); ++i) {
        Puppet* puppet = _puppets[i].Get();
        // Checked again although DropIdle has just run, because a handler of an earlier skeleton
        // may have disabled or destroyed this one.
        if (puppet && puppet->AsComponent().IsActiveAndEnabled()) puppet->Advance(Time::Delta());
    }
    ApplyAll(_followers, BoneMode::Follow);
}

void Puppeteer::DropIdle() {
    std::erase_if(_puppets, [](const Ref<Puppet>& puppet) {
        // Clearing the flag along with the entry lets a later Add list it again.
        if (puppet) puppet->_isListed = puppet->AsComponent().IsActiveAndEnabled();
        return !puppet || !puppet->_isListed;
    });
    std::erase_if(_followers, [](const Ref<BoneFollower>& follower) {
        if (follower) follower->_isListed = follower->IsActiveAndEnabled();
        return !follower || !follower->_isListed;
    });
}

}  // namespace engine
