/*
 * Plays an animation on track 0 of every member in turn; React queues its loop after Play, so that
 * the loop follows the reaction.
 */
#include "minigames/kit/Audience.h"

#include "engine/skeleton/Puppet.h"

namespace mimsy {

using namespace engine;

void Audience::Play(std::string_view animation, bool loop) {
    for (const Ref<Puppet>& member : _members) member->Play(0, animation, loop);
}

void Audience::React(std::string_view animation, std::string_view then) {
    for (const Ref<Puppet>& member : _members) {
        member->Play(0, animation);
        member->Queue(0, then, /*loop=*/true);
    }
}

}  // namespace mimsy
