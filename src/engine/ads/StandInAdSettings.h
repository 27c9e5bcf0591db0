#pragma once

#include "engine/assets/Asset.h"

namespace engine {

class Object;
class TestAdScreen;

/// What content tells the stand-in ad provider, as the asset with the resource name "Stand-in ads".
class StandInAdSettings : public Asset {
public:
    static void Describe(Schema<StandInAdSettings>& schema);

    bool showTestAds = false;
    Ref<TestAdScreen> screen;
    Ref<Object> banner;
    /// How long the screen must have stayed open for a rewarded video to grant its reward.
    float rewardSeconds = 3;
};

}  // namespace engine
