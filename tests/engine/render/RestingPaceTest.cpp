#include "engine/render/RestingPace.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace engine {
namespace {

/// Which frames show a picture, for the movements since the last one shown that the pace is given.
std::vector<bool> Shown(RestingPace& pace, const std::vector<std::optional<float>>& movements) {
    std::vector<bool> shown;
    for (const std::optional<float> movement : movements) shown.push_back(!pace.Waits(movement));
    return shown;
}

TEST(RestingPaceTest, WhileSomeoneIsThereEveryPictureIsShown) {
    RestingPace pace;
    EXPECT_EQ(Shown(pace, {0.5f, 1.0f, 1.5f, 2.0f}), std::vector<bool>(4, true));
}

TEST(RestingPaceTest, LeftAloneSlowMotionWaitsUntilItWouldBeSeen) {
    RestingPace pace;
    pace.SetLeftAlone(true);
    const float step = RestingPace::kUnseenMove / 2.5f;
    // A stroke slides by `step` a frame: the movement grows from the last picture shown until it would jump too far.
    EXPECT_EQ(Shown(pace, {step, 2 * step, 3 * step, step, 2 * step}),
              (std::vector<bool>{false, false, true, false, false}));
}

TEST(RestingPaceTest, FastMotionOtherChangesAndTouchesAreShownAtOnce) {
    RestingPace pace;
    pace.SetLeftAlone(true);
    const float small = RestingPace::kUnseenMove / 4;
    EXPECT_EQ(Shown(pace, {RestingPace::kUnseenMove * 2}), std::vector<bool>{true}) << "fast";
    EXPECT_EQ(Shown(pace, {small, std::nullopt}), (std::vector<bool>{false, true})) << "changed more than its place";
    EXPECT_EQ(Shown(pace, {small}), std::vector<bool>{false});
    pace.SetLeftAlone(false);
    EXPECT_EQ(Shown(pace, {2 * small}), std::vector<bool>{true}) << "touched";
}

TEST(RestingPaceTest, EvenTheSlowestMotionIsShownSeveralTimesASecond) {
    RestingPace pace;
    pace.SetLeftAlone(true);
    std::vector<std::optional<float>> crawl;
    for (int frame = 1; frame <= 60; ++frame) crawl.push_back(0.001f * static_cast<float>(frame));
    int shown = 0;
    int longestWait = 0, waiting = 0;
    for (const bool isShown : Shown(pace, crawl)) {
        shown += isShown;
        waiting = isShown ? 0 : waiting + 1;
        longestWait = std::max(longestWait, waiting);
    }
    EXPECT_EQ(longestWait, RestingPace::kMostWaiting);
    EXPECT_GE(shown, 60 / (RestingPace::kMostWaiting + 1));
}

}  // namespace
}  // namespace engine
