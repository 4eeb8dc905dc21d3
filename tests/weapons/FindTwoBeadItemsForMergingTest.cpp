/*
 * Checks how two floating power balls are found, wait, and fuse into an advanced ball, and what
 * prevents or breaks off that merge. The fixture stops the merger first, so a test can set up its
 * balls before Start writes the conditions and calls Init, or can call the search directly. Float
 * brings the balls to exact positions, which makes the distances between them predictable. The
 * tests then watch merging, the icon container and the number of advanced balls on show.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/weapons/AdvancedPowerFixture.hpp"
#include "weapons/AdvBeadItem.hpp"
#include "weapons/BeadItem.hpp"
#include "weapons/FindTwoBeadItemsForMerging.hpp"

namespace {

using Merger = FindTwoBeadItemsForMerging;

class MergingTest : public AdvancedPowerFixture {
public:
    MergingTest() {
        Player::instance->transform()->SetPosition({0, 0, 0});
        Player::instance->rb->SetGravityScale(0.0f);
        m().Stop();
    }
    static Merger& m() { return *Merger::instance; }
    // The cape count and the stage are stored before Init, so the merger starts with this test's
    // conditions in place.
    void Start(int capes, int stage = Consts::Stage::Area) {
        FileManager::SetInt(Consts::File::CurrentUnlockedCloakNumber, capes);
        RealTimeData::kindOfStage = stage;
        m().Init();
    }
    /// Power balls floating still at these x (height 17), in copy order.
    std::vector<BeadItem*> Float(std::initializer_list<float> xs) {
        std::vector<BeadItem*> out;
        int n = 0;
        for (float x : xs)
            out.push_back(Spawn<BeadItem>(Consts::Obj::BeadItem, {x, 2}, {0, static_cast<float>(n++ % 4), 120}));
        // A ball's collider is off at first. The loop waits until all of them are on, for at most
        // 200 steps, so a ball that never becomes ready fails the check below instead of hanging
        // the test.
        for (int s = 0; s < 200; ++s) {
            bool all = true;
            for (BeadItem* b : out) all = all && b->col->enabled();
            if (all) break;
            h.StepPhysics(1);
        }
        auto x = xs.begin();
        for (BeadItem* b : out) {
            EXPECT_TRUE(b->col->enabled());
            // Velocity is cleared and the position set only after the wait, since the balls move
            // until then and their distances would be off.
            b->rb->SetVelocity({0, 0});
            b->tf->SetPosition({*x++, 17, 0});
        }
        return out;
    }
    int AdvancedOnShow() { return h.ActiveCopies(Consts::Obj::AdvBeadItem); }
};

TEST_F(MergingTest, TwoFloatingBallsFuseIntoAnAdvancedBallWhereTheyMeet) {
    std::vector<BeadItem*> balls = Float({-10, 10});
    const engine::Sprite* first = balls[0]->SR_Icon->sprite;
    const double floated = engine::Time::time;
    Start(2);
    double began = -1, spawned = -1;
    // The limit of 6 s ends the loop if no merge ever comes; the checks after it then report which
    // stage was not reached.
    while (spawned < 0 && engine::Time::time < floated + 6) {
        h.StepPhysics(1);
        // Only the first step with merging at 1 is recorded, so began keeps the start of the merge
        // and not its latest step.
        if (began < 0 && m().merging == 1) {
            began = engine::Time::time - floated;
            EXPECT_TRUE(m().GO_Contaniner->activeSelf());
            EXPECT_EQ(m().IMG_IconList[0]->sprite, first) << "the icons take the balls' pictures";
        }
        if (AdvancedOnShow() > 0) spawned = engine::Time::time - floated;
    }
    ASSERT_GE(began, 0) << "the merge began";
    EXPECT_NEAR(began, 2.0, 0.05) << "found at once, merged 2 s later";
    EXPECT_NEAR(spawned - began, 0.8, 0.1) << "line 0.1 s, pause 0.5 s, converge 0.2 s";
    for (BeadItem* b : balls) EXPECT_FALSE(b->go->activeSelf());
    AdvBeadItem* adv = AllObjectsInfo::SCRT_AdvBeadItem[0];
    ASSERT_TRUE(adv->go->activeSelf());
    EXPECT_LT((adv->Position2D() - engine::Vec2{0, 17}).magnitude(), 1e-3f) << "at the midpoint";
    EXPECT_FLOAT_EQ(adv->timer, 90.0f);
    // The kind may be any of the four, so only the range is checked.
    EXPECT_GE(adv->kindOfItem, 0);
    EXPECT_LE(adv->kindOfItem, 3);
    EXPECT_FALSE(m().GO_Contaniner->activeSelf());
    EXPECT_EQ(m().merging, 0);
}

TEST_F(MergingTest, NoMergeWithoutTwoCapesOutsideTheNormalAreasOrFiftyUnitsApart) {
    // Each case breaks one condition and keeps the others valid. With 50 apart the balls are at
    // -25 and 25, which shows that the limit itself is already too far.
    struct Case {
        const char* what;
        int capes, stage;
        float apart;
    } cases[] = {
        {"one cape", 1, Consts::Stage::Area, 20},
        {"hidden stage", 3, Consts::Stage::HiddenBoss, 20},
        {"battleship", 3, Consts::Stage::BattleShipAttack, 20},
        {"tutorial", 3, Consts::Stage::Tutorial, 20},
        {"fifty apart", 3, Consts::Stage::Area, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.pool()->DeActiveAllObject();
        std::vector<BeadItem*> balls = Float({-c.apart / 2, c.apart / 2});
        Start(c.capes, c.stage);
        // A merge needs about 2 s of waiting and 0.8 s of fusing, so after 4 s a missing advanced
        // ball means no merge and not a late one.
        StepGameSeconds(4);
        EXPECT_EQ(AdvancedOnShow(), 0);
        for (BeadItem* b : balls) EXPECT_TRUE(b->go->activeSelf());
        m().Stop();
    }
}

TEST_F(MergingTest, TheNearestPartnerWinsAndATakenBallCancelsTheMerge) {
    // Ball 0 at -20 is 45 from ball 1 and 15 from ball 2. Ball 2 comes last in the list, so taking
    // the first partner found would give the wrong pair.
    std::vector<BeadItem*> balls = Float({-20, 25, -5});
    // The search is called directly, without Start, so the pair can be read before the wait is
    // over.
    ASSERT_TRUE(m().FindTwoBeadItems());
    EXPECT_EQ(m().foundBeadItems[0], 0);
    EXPECT_EQ(m().foundBeadItems[1], 2) << "15 away beats 45 away";
    balls[2]->DeActive();  // taken during the wait
    StepGameSeconds(3);
    EXPECT_EQ(AdvancedOnShow(), 0);
    EXPECT_TRUE(balls[0]->go->activeSelf());
    EXPECT_TRUE(balls[1]->go->activeSelf()) << "the others stay and may pair again";
}

TEST_F(MergingTest, ThreeAdvancedBallsOnShowHoldBackEveryMerge) {
    for (float x : {-30.0f, -25.0f, -20.0f}) Spawn<AdvBeadItem>(Consts::Obj::AdvBeadItem, {x, 10}, {0, 90});
    std::vector<BeadItem*> balls = Float({0, 10});
    Start(2);
    StepGameSeconds(5);
    EXPECT_EQ(AdvancedOnShow(), 3);
    for (BeadItem* b : balls) EXPECT_TRUE(b->go->activeSelf());
    AllObjectsInfo::SCRT_AdvBeadItem[1]->DeActive();
    // One advanced ball left and one was made, so the count is 3 again. The two vanished power
    // balls are what proves the merge.
    StepGameSeconds(4);
    EXPECT_EQ(AdvancedOnShow(), 3) << "a free place: the pair merges";
    for (BeadItem* b : balls) EXPECT_FALSE(b->go->activeSelf());
}

TEST_F(MergingTest, AResetInTheMiddleOfAMergeHidesItAtOnceAndSpawnsNothing) {
    std::vector<BeadItem*> balls = Float({-10, 10});
    Start(2);
    for (int s = 0; s < 300 && m().merging != 1; ++s) h.StepPhysics(1);
    ASSERT_EQ(m().merging, 1);
    // Ten steps are about 0.2 s, well inside the 0.8 s of the merge, so the reset hits it half
    // done.
    h.StepPhysics(10);
    m().Stop();
    EXPECT_FALSE(m().GO_Contaniner->activeSelf());
    StepGameSeconds(2);
    EXPECT_EQ(AdvancedOnShow(), 0);
    // The two source balls are already used up at this point, and the reset does not bring them
    // back.
    for (BeadItem* b : balls) EXPECT_FALSE(b->go->activeSelf());
}

}  // namespace
