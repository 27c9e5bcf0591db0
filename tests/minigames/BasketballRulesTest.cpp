/*
 * Checks the aim that a pull gives, as a function of two points and a limit, and then which shots
 * end a game, on one model whose misses carry over into its baskets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "minigames/basketball/BasketBall.h"
#include "minigames/basketball/BasketModel.h"

using engine::Vec2;
using mimsy::BasketBall;
using mimsy::BasketModel;

namespace {

TEST(BasketballRulesTest, APullAimsAwayFromItselfAndGrowsToTheLimit) {
    struct Case {
        const char* what;
        Vec2 press, finger;
        float degrees, force;
    };
    // Force is 1.3 for each unit pulled: half a unit gives 0.65, while three would give 3.9 and
    // are held to 2.
    const Case cases[] = {
        {"down and left throws up and right", {0, 0}, {-1, -1}, 45, 1.3f * std::numbers::sqrt2_v<float>},
        {"a short pull is a soft throw", {2, 2}, {2, 1.5f}, 90, 0.65f},
        {"a long one stops at the limit", {0, 0}, {3, 0}, 180, 2},
        {"no pull, no force", {1, 1}, {1, 1}, 0, 0},
    };
    for (const Case& test : cases) {
        const BasketBall::Aim aim = BasketBall::AimOf(test.press, test.finger, /*forceLimit=*/2);
        EXPECT_NEAR(aim.angle * 180 / std::numbers::pi_v<float>, test.degrees, 1e-3f) << test.what;
        EXPECT_NEAR(aim.force, test.force, 1e-5f) << test.what;
    }
}

TEST(BasketballRulesTest, MissesNeverEndTheGameAndTheFifthBasketDoes) {
    BasketModel model;
    for (int miss = 0; miss < 20; ++miss) EXPECT_FALSE(model.AddBasket(false));
    EXPECT_EQ(model.Misses(), 20);
    for (int basket = 1; basket <= 5; ++basket) {
        // The score is set before the basket is reported, since the answer rests on it: four gives
        // false, five true.
        model.SetBallsScored(basket);
        EXPECT_EQ(model.AddBasket(true), basket == 5) << "basket " << basket;
    }
    EXPECT_EQ(model.Misses(), 20) << "a basket is no miss";
}

}  // namespace
