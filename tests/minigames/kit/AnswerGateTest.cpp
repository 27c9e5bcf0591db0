/*
 * Checks that a gate lets one answer through for each opening. A successful Take shuts the gate
 * itself, so every later Take is refused until Open is called. Shut closes it without an answer,
 * and a refused Take changes nothing.
 */
#include "minigames/kit/AnswerGate.h"

#include <gtest/gtest.h>

using mimsy::AnswerGate;

TEST(AnswerGateTest, TakesOneAnswerUntilItIsOpenedAgain) {
    AnswerGate gate(/*open=*/true);
    EXPECT_TRUE(gate.Take());
    EXPECT_FALSE(gate.IsOpen());
    EXPECT_FALSE(gate.Take()) << "a second finger in the same frame";
    EXPECT_FALSE(gate.Take());
    gate.Open();
    EXPECT_TRUE(gate.Take()) << "the next round's answer";
}

TEST(AnswerGateTest, AShutGateTakesNothingWhileARoundComesIn) {
    AnswerGate gate(/*open=*/false);
    EXPECT_FALSE(gate.Take()) << "shut from the start";
    gate.Open();
    gate.Shut();
    EXPECT_FALSE(gate.Take()) << "shut again before anyone answered";
    EXPECT_FALSE(gate.IsOpen()) << "a refused answer leaves it shut";
    gate.Open();
    EXPECT_TRUE(gate.IsOpen());
    EXPECT_TRUE(gate.Take());
}
