/*
 * Finds out which object gets a press when several lie under the finger, and which fingers count.
 * InputManager ranks the pads by the values they report, and each pad writes its presses and
 * releases into one shared diary. A tap on "w" therefore reads "w/w", and a press without a
 * release on the pad reads "w".
 */
#include "app/touch/InputManager.h"

#include "engine/physics/Colliders.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

using namespace engine;

// Pads with default values tie in everything, so a test names only what should decide.
struct Rank {
    bool isTarget = true;
    GlobalInputLayer group = GlobalInputLayer::Global;
    int depth = 0;
    int order = 0;
    float y = 0;
};

/// Writes its name in a diary when it is pressed, and after a slash when it is released.
class Pad : public Component, public IPressableDown, public IPressableUp {
public:
    void OnPressDown() override { *diary += GetObject().Name(); }
    void OnPressUp() override { *diary += "/" + GetObject().Name(); }

    bool RaycastTarget() const override { return rank.isTarget; }
    GlobalInputLayer GlobalGroup() const override { return rank.group; }
    int LayerDepth() const override { return rank.depth; }
    int LayoutOrder() const override { return rank.order; }
    float YPosition() const override { return rank.y; }
    Ref<Object> SelfGameObject() const override { return &GetObject(); }
    std::vector<Ref<IPressable>> ContainedPressables() const override { return contents; }

    Rank rank;
    std::vector<Ref<IPressable>> contents;
    std::string* diary = nullptr;
};

class InputManagerTest : public GameTest {
protected:
    InputManagerTest() { Spawn("{Camera: {}, InputManager: {}}"); }

    Ref<Pad> AddPad(const std::string& name, float x, Rank rank = {}) {
        const auto object = Object::Create(name);
        object->SetPosition(Vec2(x, 0));
        object->AddComponent<BoxCollider>();
        const auto pad = object->AddComponent<Pad>();
        pad->rank = rank;
        pad->diary = &diary;
        return pad;
    }
    static Vec2 At(float x) { return drive::WorldToPixel({x, 0}); }
    std::string TakeDiary() { return std::exchange(diary, {}); }

    std::string diary;
};

TEST_F(InputManagerTest, PressesWhatIsInFront) {
    // Listed from the strongest rule to the weakest. Most losers are better placed by a weaker
    // rule: in "the lower", y = -1 wins although the other pad has order 9.
    const std::tuple<const char*, Rank, Rank> cases[] = {
        {"a target", {}, {.isTarget = false, .group = GlobalInputLayer::UI}},
        {"the global layer", {.group = GlobalInputLayer::Reward}, {.depth = 5}},
        {"the sorting layer", {.depth = 1}, {.order = 9, .y = -3}},
        {"the lower", {.y = -1}, {.order = 9}},
        {"the order", {.order = 1}, {}},
    };
    for (const auto& [name, winning, losing] : cases) {
        const auto winner = AddPad("w", 0, winning);
        const auto loser = AddPad("l", 0, losing);
        Tap(At(0));
        EXPECT_EQ(TakeDiary(), "w/w") << name;
        winner->GetObject().Destroy();
        loser->GetObject().Destroy();
        // Lets the destroyed pads go before the next pair is put on the same spot.
        Step();
    }
}

TEST_F(InputManagerTest, ContentsWinOverTheirContainerButNotOverWhatHidesIt) {
    const auto box = AddPad("b", 0, {.depth = 1});
    // Among contents the order decides before the height: "x" with order 2 beats "y" with order 1,
    // although "y" lies lower.
    box->contents = {AddPad("x", 0, {.depth = 2, .order = 2}), AddPad("y", 0, {.depth = 2, .order = 1, .y = -1})};
    Tap(At(0));
    EXPECT_EQ(TakeDiary(), "x/x");

    // The new pad ties with the box in depth and lies lower, so it beats the box. The contents are
    // deeper than both, but they count only once their container has won.
    AddPad("f", 0, {.depth = 1, .y = -2});
    Tap(At(0));
    EXPECT_EQ(TakeDiary(), "f/f");
}

TEST_F(InputManagerTest, KeepsOnePressAtATime) {
    AddPad("a", -2);
    AddPad("b", 2);
    Drag(At(-2), At(2));
    EXPECT_EQ(TakeDiary(), "a") << "lifted over another";

    Press(At(-2));
    player->Down(1, At(2));
    Step();
    player->Up(1);
    Release();
    // In order: "a" is pressed and released, then "b" is pressed and released. The first pad is
    // let go before the second is pressed, so two are never held together.
    EXPECT_EQ(TakeDiary(), "a/ab/b") << "a second finger";

    // When both fingers land in the same frame, only the first one presses.
    player->Down(0, At(-2));
    player->Down(1, At(2));
    Step(2);
    EXPECT_EQ(TakeDiary(), "a") << "two in one frame";
}

TEST_F(InputManagerTest, NoFingerPressesThroughTheUiOrABlock) {
    AddPad("a", -2);
    InputManager::Get()->BlockByButton(true);
    Tap(At(-2));
    InputManager::Get()->BlockByButton(false);

    // The cover reaches from the middle of the canvas to 900 units left of it, so it hides the pad
    // but leaves the point at 4 free.
    Spawn("{Canvas: {}, children: {Cover: {position: [-450, 0], Element: [900, 400], Image: {}}}}");
    Step();
    Tap(At(-2));
    // The first finger rests off the UI, so the second must be checked against the UI at its own
    // position.
    Press(At(4));
    player->Down(1, At(-2));
    Step();
    // The diary was not emptied in between, so this covers the blocked tap, the covered tap and
    // the second finger.
    EXPECT_EQ(diary, "");
}

}  // namespace
}  // namespace mimsy
