#include "minigames/kit/ImpactSound.h"

#include <gtest/gtest.h>

using mimsy::ImpactSound;

TEST(ImpactSoundTest, AHarderBlowIsLouderUpToFullVolume) {
    const ImpactSound sound(8);
    // Speeds, and the volumes they are heard at: the quietest for none, rising as the root of the share.
    const std::pair<float, float> cases[] = {
        {0, ImpactSound::kQuietest}, {-3, ImpactSound::kQuietest}, {2, 0.7f}, {8, 1}, {20, 1},
    };
    for (const auto [speed, volume] : cases) EXPECT_NEAR(sound.VolumeAt(speed), volume, 1e-5f) << "at " << speed;
    EXPECT_LT(sound.VolumeAt(1), sound.VolumeAt(1.5f));
}
