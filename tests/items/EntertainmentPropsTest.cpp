/*
 * Hands a guitar to a character and checks that its tune ends when the player is picked up or lets
 * go of the instrument. Playing is started by a direct call, and the result is counted from the
 * audio sources in the scenes.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "items/entertainment/MusicInstrumentHandler.h"
#include "support/CharacterTest.h"

namespace mimsy {
namespace {

using namespace engine;

/// What the expression menu will ask of the props that a character holds.
class EntertainmentPropsTest : public CharacterTest {
protected:
    void SetUp() override { EnterHouse(); }

    static auto CountPlaying(const std::string& clip) {
        // Sources without a clip are skipped before the name is read.
        return std::ranges::count_if(Scenes::FindAll<AudioSource>(), [&](const Ref<AudioSource>& source) {
            return source->IsPlaying() && source->Clip() && source->Clip()->Name() == clip;
        });
    }
};

TEST_F(EntertainmentPropsTest, AnInstrumentFallsSilentAsItsPlayerIsPickedUpOrLetsGo) {
    const Character mimsy = MoveIn(Characters::MIMSY, {-2, -2.5f});
    const Item guitar = Place("guitar", {1, -2.5f});
    Give(mimsy, guitar);
    auto& instrument = *guitar->GetComponent<MusicInstrumentHandler>();

    instrument.PlayMusic(*mimsy);
    // The second call comes at once, so it must restart or keep the one tune and not add another.
    instrument.PlayMusic(*mimsy);
    Step();
    EXPECT_EQ(CountPlaying("guitar_tune"), 1) << "played twice, it plays two tunes";
    PickUp(*mimsy);
    EXPECT_EQ(CountPlaying("guitar_tune"), 0) << "the tune goes on while its player is carried off";
    LetGo();

    // Played again after the interruption, which also gives the letting go below a running tune to
    // silence.
    instrument.PlayMusic(*mimsy);
    Step();
    mimsy->DeattachItem();
    Step();
    EXPECT_EQ(CountPlaying("guitar_tune"), 0) << "the tune goes on after it was let go of";
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

}  // namespace
}  // namespace mimsy
