/*
 * Plays the matching minigame by finger, both from the hub and straight into the game, and checks
 * the threads, the solved cards, the animations and the stored pair index. The helpers look the
 * live game up on every call, so a test first waits for the round to stand still and only then
 * reads cards or their pixels. Drags go from card to card, and the result is read from the view
 * and from the child objects that hold the threads. Each round has four pairs, and a game is won
 * after three rounds.
 */
#include "app/tips/HandView.h"
#include "app/widgets/ProgressbarRender.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "minigames/connections/ConnectionsControl.h"
#include "minigames/connections/ConnectionsLine.h"
#include "minigames/kit/InkLine.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

constexpr auto kGame = "Connections";
// The preference that holds the index of the next round's first pair. The last test writes it
// before entering the game and reads the advanced value back.
const std::string kPairKey(ConnectionsModel::kPairIndexKey);
/// A thread's end lies on its pin within rounding, in world units.
constexpr float kOnThePin = 1e-4f;

class ConnectionsTest : public ArcadeTest {
protected:
    // Dereferences the lookup without a check, as do the three accessors built on it, so call them
    // only once the game is loaded.
    static ConnectionsControl& Game() { return *Find<ConnectionsControl>(); }
    static ConnectionsView& View() { return Game().View(); }
    static ConnectionsLine& Lines() { return *View().Lines(); }
    static const std::vector<Ref<ConnectionsItemLeft>>& Friends() { return View().LeftItems(); }

    // Cards belong together when their Ids are equal. A missing partner throws, which ends the
    // test there instead of handing back a null to drag to.
    static ConnectionsItemRight& PartnerOf(const ConnectionsItem& item) {
        for (const Ref<ConnectionsItemRight>& thing : View().RightItems()) {
            if (thing->Id() == item.Id()) return *thing;
        }
        throw std::logic_error("a friend without its thing");
    }
    /// A thing that is not the friend's.
    static ConnectionsItemRight& StrangerTo(const ConnectionsItem& item) {
        for (const Ref<ConnectionsItemRight>& thing : View().RightItems()) {
            if (thing->Id() != item.Id()) return *thing;
        }
        throw std::logic_error("a round of one pair");
    }

    /// Until a round's cards stand still in their columns, and take fingers.
    void WaitForRound() {
        // The order of the checks matters: the control must exist before Friends() may be called,
        // and the list must hold four cards before front() is read.
        Await("a round in place", [] {
            if (!Find<ConnectionsControl>() || Friends().size() != 4 || View().RightItems().size() != 4) return false;
            const Object& board = *Friends().front()->GetObject().Parent()->Parent();
            // Asking for unsolved friends tells a new round from the one just played, whose cards
            // may also be standing still but are all solved.
            return IsStill(board) && std::ranges::none_of(Friends(), [](const auto& f) { return f->Solved; });
        });
    }

    static std::string Name(const ConnectionsItemLeft& friendCard) {
        return friendCard.SkeletonGraphic()->CurrentName();
    }
    /// The threads that stay on the board.
    static int KeptLines() {
        // Counts the children of the lines object, leaving out the inactive ones, those already
        // marked for destruction and the line still under the finger. With no line being drawn,
        // four matches give 4.
        int kept = 0;
        for (int child = 0; child < Lines().GetObject().ChildCount(); ++child) {
            const Ref<Object> line = Lines().GetObject().Child(child);
            if (line->IsActiveSelf() && !line->IsBeingDestroyed() &&
                line->GetComponent<InkLine>() != Lines().LineRenderer())
                ++kept;
        }
        return kept;
    }
    // The index counts all children, kept or not, so check KeptLines() first to be sure that the
    // child is the thread you mean.
    static Vec2 LastPointOfLine(int index) {
        return Lines().GetObject().Child(index)->GetComponent<InkLine>()->Points().back();
    }

    void Connect(const ConnectionsItem& from, const ConnectionsItem& to) { Drag(PixelOf(from), PixelOf(to)); }

    void PlayRound(bool fromTheThings = false) {
        WaitForRound();
        // Runs over a copy of the refs, so that the loop stays valid if the view changes its own
        // list when the last pair is solved.
        for (const Ref<ConnectionsItemLeft>& friendCard : std::vector(Friends())) {
            const ConnectionsItemRight& thing = PartnerOf(*friendCard);
            fromTheThings ? Connect(thing, *friendCard) : Connect(*friendCard, thing);
            EXPECT_TRUE(friendCard->Solved && thing.Solved);
            EXPECT_EQ(Name(*friendCard), "Common/win") << "the friend cheers";
        }
    }
};

TEST_F(ConnectionsTest, IsWonFromTheHubAndAgainWithTheSoundOff) {
    EnterGame(kGame);
    WaitForRound();
    const Ref<HandView> hand = AwaitA<HandView>("the hand showing the first pair");
    EXPECT_LT(Distance(Vec2(hand->GetObject().Position()), Vec2(Friends().front()->GetObject().Position())), 0.5f);

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        PlayRound(/*fromTheThings=*/round == 2);
        EXPECT_EQ(KeptLines(), 4) << "every thread stays until the round is over";
        EXPECT_FALSE(Find<HandView>()) << "the hand goes at the first match";
        // The bar is polled until it is within 0.01 of its target: about 0.333 after round 1,
        // 0.667 after round 2 and 1 after round 3.
        Await("the bar to move on",
              [round] { return std::abs(Find<ProgressbarRender>()->Value() - static_cast<float>(round) / 3) < 0.01f; });
    }
    EXPECT_EQ(WaitForResult(), Outcome::Victory);

    BackToHub();

    TurnSoundOff();
    EnterGame(kGame);
    WaitForRound();
    // A finger draws without the wool's sound, which is not there to be stopped when it lifts.
    Press(PixelOf(*Friends().front()));
    // The line ends over a thing that is not the partner, so lifting solves nothing and the three
    // rounds below start from an untouched board.
    Glide(PixelOf(StrangerTo(*Friends().front())));
    EXPECT_TRUE(Lines().IsDragging());
    EXPECT_FALSE(Lines().DrawingSound()) << "muted effects give the wool no source";
    Release();
    for (int round = 1; round <= 3; ++round) PlayRound();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(ConnectionsTest, ALineThatFindsNoPartnerGoesAndChangesNothing) {
    JumpIntoGame(kGame);
    WaitForRound();
    const ConnectionsItemLeft& first = *Friends()[0];
    const ConnectionsItemLeft& second = *Friends()[1];
    // Halfway between the two cards and 40 pixels off on y, to miss both: cards at (100, 200) and
    // (300, 400) would give (200, 340).
    const Vec2 emptyCork = (PixelOf(first) + PixelOf(PartnerOf(first))) / 2.0f + Vec2(0, 40);
    struct Case {
        std::string what;
        Vec2 to;
        /// Who laments: none when the line met nobody.
        const ConnectionsItemLeft* lamenting;
    };
    // All four cases run on the same board, so each must leave it as it was found: no line, no
    // kept thread and no pair.
    for (const auto& [what, to, lamenting] :
         std::vector<Case>{{"its own card", PixelOf(first), nullptr},
                           {"the empty cork", emptyCork, nullptr},
                           {"another friend", PixelOf(second), &first},
                           {"another's thing", PixelOf(StrangerTo(first)), &first}}) {
        SCOPED_TRACE(what);
        Press(PixelOf(first));
        Glide(to);
        ASSERT_TRUE(Lines().LineRenderer()) << "a line follows the finger";
        EXPECT_GT(Lines().LineRenderer()->PointsCount(), 1);
        Release();
        Step();
        EXPECT_FALSE(Lines().LineRenderer());
        EXPECT_EQ(KeptLines(), 0);
        EXPECT_TRUE(View().NoPairsFound());
        if (lamenting) EXPECT_EQ(Name(*lamenting), "Common/lose");
        EXPECT_TRUE(Find<HandView>()) << "in the first round the hand comes back until a pair is found";
    }
    EXPECT_EQ(Name(second), "Common/idle") << "a friend who was only reached does not lament";
}

TEST_F(ConnectionsTest, AMatchKeepsItsThreadOnBothPinsAndItsCardsTakeNoMoreFingers) {
    JumpIntoGame(kGame);
    WaitForRound();
    const ConnectionsItemLeft& first = *Friends()[0];
    const ConnectionsItemRight& thing = PartnerOf(first);
    // Drawn from the thing to the friend, so the thread's first point belongs on the thing's pin
    // and its last on the friend's.
    Connect(thing, first);
    ASSERT_TRUE(first.Solved && thing.Solved);
    ASSERT_EQ(KeptLines(), 1);
    const Ref<InkLine> kept = Lines().GetObject().Child(0)->GetComponent<InkLine>();
    EXPECT_LT(Distance(kept->Points().front(), thing.SnapPosition()), kOnThePin);
    EXPECT_LT(Distance(kept->Points().back(), first.SnapPosition()), kOnThePin);
    Await("the hand to go", [] { return !Find<HandView>(); });

    // The list names the base pointer type because the two cards are of different classes, from
    // which no common element type could be deduced.
    for (const ConnectionsItem* solved : std::initializer_list<const ConnectionsItem*>{&first, &thing}) {
        Press(PixelOf(*solved));
        Glide(PixelOf(*Friends()[1]));
        EXPECT_FALSE(Lines().IsDragging()) << "a solved card draws no line";
        Release();
    }
    Connect(*Friends()[1], first);
    EXPECT_FALSE(Friends()[1]->Solved) << "nor is it a partner for another";
    EXPECT_EQ(KeptLines(), 1);
    EXPECT_EQ(Name(*Friends()[1]), "Common/idle") << "a solved card is passed over, as if it were not there";
}

TEST_F(ConnectionsTest, ASecondFingerTakesTheLineOverAndTheFirstLiftIsNotHeard) {
    JumpIntoGame(kGame);
    WaitForRound();
    const ConnectionsItemLeft& first = *Friends()[0];
    const ConnectionsItemLeft& second = *Friends()[1];
    const ConnectionsItemRight& thing = PartnerOf(second);

    player->Down(0, PixelOf(first));
    Step(5);
    player->Down(1, PixelOf(second));
    Step(5);
    EXPECT_EQ(Lines().StartItem().Get(), &second);
    // The first finger lifts over the second's thing: that is not its line any more.
    player->Move(0, PixelOf(thing));
    Step(5);
    // The finger lifts over the partner of the second friend. If this lift were taken for the end
    // of the current line, second would be solved here, which the checks below rule out.
    player->Up(0);
    Step(2);
    ASSERT_TRUE(Lines().IsDragging());
    ASSERT_TRUE(Lines().LineRenderer());
    EXPECT_FALSE(second.Solved);

    // Moves a twentieth of the way each frame and ends exactly on the thing, since 20 / 20 is 1.
    for (int frame = 1; frame <= 20; ++frame) {
        player->Move(1, Lerp(PixelOf(second), PixelOf(thing), static_cast<float>(frame) / 20));
        Step();
    }
    player->Up(1);
    Step(2);
    EXPECT_TRUE(second.Solved && thing.Solved);
    ASSERT_EQ(KeptLines(), 1);
    EXPECT_LT(Distance(LastPointOfLine(0), thing.SnapPosition()), kOnThePin);
    EXPECT_FALSE(first.Solved);
}

TEST_F(ConnectionsTest, RoundsTakeTheNextPairsAndAStoredPlaceOutOfRangeIsTheFirst) {
    EnterHub();
    constexpr int kPairs = 9;
    struct Case {
        int stored, first;
    };
    // Stored values from 0 to 8 are kept as they are; 9, 40 and the negative ones start at pair 0.
    for (const auto [stored, first] : std::vector<Case>{{0, 0}, {5, 5}, {8, 8}, {9, 0}, {40, 0}, {-1, 0}, {-9, 0}}) {
        SCOPED_TRACE(testing::Message() << "stored " << stored);
        // Written before the game is entered, because the round that is dealt on entry depends on
        // it.
        Use<Preferences>().SetInt(kPairKey, stored);
        JumpIntoGame(kGame);
        WaitForRound();
        const auto& pairs = Game().Model().Pairs();
        ASSERT_EQ(static_cast<int>(pairs.size()), kPairs);
        for (int k = 0; k < 4; ++k) {
            // The index wraps at the end of the list: a stored 8 deals the pairs 8, 0, 1 and 2.
            const ConnectionsModel::ConnectionsPair& pair = pairs.at(static_cast<std::size_t>((first + k) % kPairs));
            const ConnectionsItemLeft& friendCard = *Friends().at(static_cast<std::size_t>(k));
            // The pair's field names run crosswise to the view: RightItem is the rig of the friend
            // on the left, and LeftItemsList holds the sprites that its thing on the right may
            // show.
            EXPECT_EQ(friendCard.SkeletonGraphic()->Rig(), pair.RightItem) << "friend " << k;
            EXPECT_EQ(friendCard.CharacterId, pair.CharacterId);
            EXPECT_THAT(pair.LeftItemsList, testing::Contains(PartnerOf(friendCard).Picture()->GetSprite()));
        }
        // The place has moved on as soon as the round is dealt, before any pair is matched: 5
        // becomes 0, and 8 becomes 12 % 9 = 3.
        EXPECT_EQ(Use<Preferences>().GetInt(kPairKey), (first + 4) % kPairs);
        std::vector<int> rows;
        for (const auto& thing : View().RightItems()) rows.push_back(thing->GetObject().SiblingIndex());
        // Rows such as 2, 0, 3, 1 pass; only the plain order 0, 1, 2, 3 fails.
        EXPECT_NE(rows, (std::vector<int>{0, 1, 2, 3})) << "the things stand in another order than the friends";
        LeaveGame();
    }
}

}  // namespace
