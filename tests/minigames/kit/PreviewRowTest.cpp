/*
 * Checks a row as a queue: Add puts a copy of the template at the spawn point under the parent,
 * and RemoveOldest takes from the front.
 */
#include "minigames/kit/PreviewRow.h"

#include "support/GameTest.h"

namespace mimsy {
namespace {

class PreviewRowTest : public GameTest {};

TEST_F(PreviewRowTest, TheOldestLeavesFirstAndANewOneComesInAtTheSpawnPoint) {
    const auto row = Spawn(R"(
PreviewRow: {items: [Row/First, Row/Second], template: Ball, spawnPoint: Entrance, parent: Row}
children:
  Ball: {active: false}
  Entrance: {position: [0, 3]}
  Row:
    children: {First: {position: [0, 0]}, Second: {position: [0, 1]}}
)")
                         ->GetComponent<PreviewRow>();
    row->Add();
    Step();
    const auto balls = Find("Row")->Children();
    ASSERT_EQ(balls.size(), 3);
    EXPECT_EQ(balls.back()->Position(), engine::Vec3(0, 3, 0));

    for (const std::string_view leaving : {"Row/First", "Row/Second"}) {
        EXPECT_TRUE(Find(leaving));
        row->RemoveOldest();
        Step();
        EXPECT_FALSE(Find(leaving));
    }
    row->RemoveOldest();
    // The first of these two calls takes the added ball, the last one left; the second finds the
    // row empty and changes nothing.
    row->RemoveOldest();
    Step();
    EXPECT_EQ(row->Count(), 0);
    EXPECT_TRUE(Find("Row")->Children().empty());
}

}  // namespace
}  // namespace mimsy
