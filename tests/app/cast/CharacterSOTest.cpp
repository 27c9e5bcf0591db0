/*
 * Every character asset is loaded by its label and its rig is searched for the animations, skins
 * and bones that code requests by name. Failures do not end the loop, so one run lists everything
 * that is absent, each under the path of its character.
 */
#include "app/cast/CharacterSO.h"

#include <set>

#include "engine/skeleton/Rig.h"
#include "support/GameTest.h"

using namespace engine;
using mimsy::CharacterSO;

namespace {

using CastTest = GameTest;

// Code asks for these by name, so no check of content would miss them.
TEST_F(CastTest, AllNineHaveWhatTheGameAsksForByName) {
    // A set drops duplicates, so its size at the end proves nine different tags and not merely
    // nine assets.
    std::set<mimsy::Characters> tags;
    for (const Ref<CharacterSO>& character : Assets::WithLabel<CharacterSO>("CharacterSO")) {
        SCOPED_TRACE(character->Path());
        tags.insert(character->tag);
        const Rig& rig = *character->skeletonAsset;
        for (const char* name : {"Common/idle",    "Common/win",       "Common/lose",      "Common/drag",
                                 "Common/thanks",  "Common/jump",      "Common/wave",      "Common/sit_idle",
                                 "Common/sit_win", "Common/sit_lose",  "Expressions/idle", "Expressions/superhappy",
                                 "Props/eat_loop", "Lateral/idle",     "Lateral/walk_L",   "Lateral/walk_R",
                                 "Lateral/run_L",  "Lateral/run_R",    "Lateral/jump",     "Lateral/win",
                                 "Lateral/lose",   "Lateral/sit_idle", "Poses/sit",        "Poses/lie"}) {
            EXPECT_TRUE(rig.FindAnimation(name)) << name;
        }
        EXPECT_THAT(rig.SkinNames(), testing::IsSupersetOf({"default", "Full", "Outfit"}));
        // A missing bone is reported by an exception, unlike a missing animation, which gives an
        // empty result.
        for (const char* bone : {"hand-l", "hand-r", "hat"}) EXPECT_NO_THROW(rig.CheckBone(bone));
    }
    EXPECT_EQ(tags.size(), 9u);
}

}  // namespace
