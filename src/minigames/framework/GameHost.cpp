/*
 * Plays a character's reactions to a game and is registered with the effects service only while
 * enabled. The public reactions all go through React, which decides whether a new animation may
 * replace the current one.
 */
#include "minigames/framework/GameHost.h"

#include "app/effects/FXManager.h"
#include "engine/skeleton/Puppet.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GameHost);

namespace {
constexpr std::string_view kIdle = "Common/idle";
}

void GameHost::Describe(Schema<GameHost>& schema) {
    schema.Extends<Component>().Required("_skeleton", &GameHost::_skeleton).Operation("Greet", &GameHost::Greet);
}

void GameHost::OnEnable() {
    if (const Ref<FXManager> effects = FXManager::Get()) effects->AddCurrentCharacter(this);
}

void GameHost::OnDisable() {
    if (const Ref<FXManager> effects = FXManager::Get()) effects->RemoveCurrentCharacter(this);
}

void GameHost::StartGoodActionAnimation(bool force) {
    // Good news ends a sulk at once.
    React("Common/win", force || _skeleton->CurrentName() == "Common/lose", false);
}

void GameHost::StartWinAnimation(bool force, bool loop) { React("Common/dance", force, loop); }

void GameHost::StartLoseAnimation(bool force, bool loop) { React("Common/lose", force, loop); }

void GameHost::Greet() { React("Common/jump", true, false); }

void GameHost::React(std::string_view animation, bool force, bool loop) {
    // An unforced reaction starts only from idle; otherwise it is dropped, not kept for later.
    if (!force && _skeleton->CurrentName() != kIdle) return;
    _skeleton->Play(0, animation, loop);
    // The queued idle opens the way for the next unforced reaction. A looping one queues nothing,
    // so it holds until something forces its way in.
    if (!loop) _skeleton->Queue(0, kIdle, true);
}

}  // namespace mimsy
