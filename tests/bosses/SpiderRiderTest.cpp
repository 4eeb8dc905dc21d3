/*
 * Tests a rider and the mechanical spider it mounts, as a pair and apart. Their link is the
 * spider's connectStatus: Carrying seats the rider on it and softens hits, and Broken sends the
 * rider off to fight on foot. Some tests step the world until the rider has mounted by itself;
 * others still both and write the status directly to reach one branch. Decisions are read from the
 * value that Tick returns, repeated where chance plays a part.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Cam.hpp"
#include "engine/anim/Animator.hpp"
#include "tests/bosses/RiderFixture.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

using Move = Enemy110::Move;
using Status = Enemy21::BigMechSpiderStatus;

class SpiderRiderTest : public RiderFixture {
public:
    explicit SpiderRiderTest(int level = 3) : RiderFixture(level) {}

    /// A rider on foot whose spider broke, decisions the test's.
    Enemy110* OnFoot() {
        auto [rider, spider] = Pair(-10.0f);
        // Without a spider the helper gives null, so callers assert the result first.
        if (!spider) return nullptr;
        Still(*rider);
        Still(*spider);
        spider->connectStatus = Status::Broken;
        spider->gameObject()->SetActive(false);
        // A rider starts out as justNoDamage and becomes normal on mounting. This one never
        // mounts, so the change is made by hand.
        rider->defenseType = DefenseType::normal;
        return rider;
    }
    // Asks for a decision many times from the same scene and collects the different answers, since
    // some are left to chance. A move with a 10% chance would be missed in all 40 tries with a
    // probability of 0.9^40, about 1.5%; fewer tries make such a case unreliable.
    std::set<Move> Moves(Enemy110& e, const Scene& s, int tries = 40) {
        std::set<Move> seen;
        for (int i = 0; i < tries; ++i) {
            // Position, velocity and commander are set again for each try, so a jump chosen in one
            // does not change the scene of the next.
            e.rb->SetVelocity({0, 0});
            Put(e, s);
            e.motionCommander = 0;
            seen.insert(e.Tick());
            e.HideAttackZone();
        }
        return seen;
    }
};

TEST_F(SpiderRiderTest, RunsToItsSpiderJumpsOnAndRidesItFacingWithIt) {
    auto [rider, spider] = Pair(0.0f);
    ASSERT_NE(spider, nullptr);
    EXPECT_EQ(rider->defenseType, DefenseType::justNoDamage);
    // The structured binding gets its own init-capture because some compilers reject one that is
    // captured through [&] alone.
    ASSERT_TRUE(StepUntil([&, spider = spider] { return spider->connectStatus == Status::Carrying; }, 12.0))
        << "the rider reached and mounted its spider";
    EXPECT_EQ(rider->defenseType, DefenseType::normal);
    EXPECT_EQ(rider->look, Enemy110::LookAt::WithBigMechSpider);
    EXPECT_FALSE(rider->TF_IMG_Shadow->gameObject()->activeSelf());
    spider->tf->SetPosition({spider->tf->position().x - 3.0f, 0, 0});
    // After FaceLeft(false) the rider's x scale must come out negative, so a negative scale means
    // facing right here.
    spider->FaceLeft(false);
    h.StepPhysics(3);
    const engine::Vec3 seat = spider->TF_CenterBone->position();
    EXPECT_NEAR(rider->tf->position().x, seat.x, 0.05f);
    // The rider sits 0.7 above the spider's centre bone, and must be there three steps after the
    // spider was moved.
    EXPECT_NEAR(rider->tf->position().y, seat.y + 0.7f, 0.05f);
    rider->Look();
    EXPECT_LT(rider->tf->localScale().x, 0.0f) << "it faces as its spider does";
    rider->freezingTime = 0;
    EXPECT_EQ(rider->Tick(), Move::Riding);
}

TEST_F(SpiderRiderTest, HitsTakeMoreAtLowLevelsLessWhileCarriedAndNothingDuringTheEntrance) {
    struct Case {
        int level, stage;
        bool carried;
        DefenseType defense;
        // Health lost to a hit of 100. On foot the hidden stage gives a factor of 2 at level 0,
        // 1.4 at level 3 and 1 at level 7; being carried multiplies by 0.8, so 140 becomes 112. In
        // the area stage the hit doubles even at level 7.
        float lost;
    } cases[] = {
        {3, Consts::Stage::HiddenBoss, false, DefenseType::normal, 140},
        {3, Consts::Stage::HiddenBoss, true, DefenseType::normal, 112},
        {0, Consts::Stage::HiddenBoss, false, DefenseType::normal, 200},
        {0, Consts::Stage::HiddenBoss, true, DefenseType::normal, 160},
        {7, Consts::Stage::HiddenBoss, false, DefenseType::normal, 100},
        {7, Consts::Stage::HiddenBoss, true, DefenseType::normal, 80},
        {7, Consts::Stage::Area, false, DefenseType::normal, 200},
        {3, Consts::Stage::HiddenBoss, false, DefenseType::justNoDamage, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.carried ? " carried " : " on foot ") +
                     std::string(DefenseTypeName(c.defense)));
        HiddenLevelController::hiddenLevel = c.level;
        LevelController::instance->level = c.level;
        auto [rider, spider] = Pair(-10.0f);
        ASSERT_NE(spider, nullptr);
        Still(*rider);
        Still(*spider);
        // The stage is switched only after the pair has spawned and is put back at the end of the
        // pass, so the next pair spawns in the hidden stage again.
        RealTimeData::kindOfStage = c.stage;
        spider->connectStatus = c.carried ? Status::Carrying : Status::Empty;
        // Health far above the largest loss of 200 keeps the rider alive and the difference exact.
        rider->maxHP = rider->hp = 10000.0f;
        rider->defenseType = c.defense;
        ClearDamageNumbers();
        rider->Damaged(Hit(100));
        EXPECT_FLOAT_EQ(rider->maxHP - rider->hp, c.lost);
        EXPECT_FLOAT_EQ(rider->freezingTime, 0.0f) << "never stunned while its spider stands";
        RealTimeData::kindOfStage = Consts::Stage::HiddenBoss;
        h.pool()->DeActiveAllObject();
        AllObjectsInfo::Reset();
    }
}

TEST_F(SpiderRiderTest, AHitWhileThePlayerIsDownTakesNothing) {
    Enemy110* rider = OnFoot();
    ASSERT_NE(rider, nullptr);
    Player::instance->hp = 0.0f;
    const float hp = rider->hp;
    // Held by reference so that the record can be read again after the call: power must still be
    // 100, not a figure scaled for the level.
    AttackInfo& a = Hit(100);
    rider->Damaged(a);
    EXPECT_FLOAT_EQ(rider->hp, hp);
    EXPECT_EQ(a.power, 100) << "the attacker's record is left as it was";
}

TEST_F(SpiderRiderTest, WhenTheSpiderBreaksItLeapsOffTowardPlusXAndFightsOnFoot) {
    auto [rider, spider] = Pair(-10.0f);
    ASSERT_NE(spider, nullptr);
    ASSERT_TRUE(StepUntil([&, spider = spider] { return spider->connectStatus == Status::Carrying; }, 12.0));
    Still(*rider);
    // Facing -x beforehand separates the two explanations: a leap that followed the facing would
    // go left and fail.
    rider->FaceLeft(true);
    rider->hp = rider->maxHP * 0.2f;
    // With the rider at a fifth of its health, a hit of only 1 on the spider is expected to break
    // it.
    spider->Damaged(Hit(1));
    ASSERT_EQ(spider->connectStatus, Status::Broken);
    h.StepPhysics(1);
    const engine::Vec2 v = rider->rb->velocity();
    EXPECT_GT(v.x, 5.0f) << "off toward +x although it faced -x";
    EXPECT_GE(v.y, 10.0f);
    EXPECT_EQ(rider->look, Enemy110::LookAt::ToPlayer);
    EXPECT_TRUE(rider->TF_IMG_Shadow->gameObject()->activeSelf());
    // On foot now: the stun roll applies.
    AttackInfo& stun = Hit(1);
    stun.kindOfAttack = "LightingStunZone";
    // Chance 100 takes luck out of the roll, so a freezing time still at 0 would mean that the
    // stun was never considered.
    stun.chance = 100;
    stun.time = 1.0f;
    rider->Damaged(stun);
    EXPECT_GT(rider->freezingTime, 0.0f);
}

TEST_F(SpiderRiderTest, ARiderThatDiesAboardStaysSeatedUntilParked) {
    auto [rider, spider] = Pair(-10.0f);
    ASSERT_NE(spider, nullptr);
    ASSERT_TRUE(StepUntil([&, spider = spider] { return spider->connectStatus == Status::Carrying; }, 12.0));
    rider->Damaged(Hit(100000));
    ASSERT_LE(rider->hp, 0.0f);
    EXPECT_TRUE(HiddenLevelController::hiddenBossDie) << "its death ends the gem stage";
    h.StepPhysics(20);
    // A parked rider is inactive or at a height of 1000 or more, where comparing it with the seat
    // makes no sense, so the check applies only before that.
    if (rider->gameObject()->activeSelf() && rider->tf->position().y < 1000.0f) {
        const engine::Vec3 seat = spider->TF_CenterBone->position();
        EXPECT_NEAR(rider->tf->position().x, seat.x, 0.05f);
    }
    // Death does not release the seat: the status stays Carrying, and the spider does not go on
    // fighting by itself.
    EXPECT_EQ(spider->connectStatus, Status::Carrying);
    spider->at->Play("Figgan_Idle", -1, 0.0f);
    EXPECT_EQ(spider->Tick(), Enemy21::Move::Waiting) << "a spider whose rider died only stands";
}

TEST_F(SpiderRiderTest, OnFootDecisions) {
    Enemy110* e = OnFoot();
    ASSERT_NE(e, nullptr);
    // Half the attack range puts the player clearly within reach, away from the limit itself.
    const float reach = e->attackRange.x * 0.5f;
    struct Case {
        const char* what;
        Scene scene;
        std::set<Move> moves;
    } cases[] = {
        {"in reach and in view: always strikes bare-handed", {.playerX = reach}, {Move::Attack}},
        {"in reach but off the view's edge: moves instead", {.playerX = reach, .margins = {-2, 10}}, {Move::Run}},
        {"high in the air out of reach: waits", {.playerX = 20, .enemyY = 5, .grounded = false}, {Move::HoldHigh}},
        {"high in the air in reach: strikes or waits",
         {.playerX = reach, .playerY = 5, .enemyY = 5, .grounded = false},
         {Move::Attack}},
        {"player above in reach: a jump now and then", {.playerX = 5, .playerY = 8}, {Move::None, Move::JumpAtPlayer}},
        {"far outside the view: catch-up jump", {.playerX = 20, .margins = {-60, 10}}, {Move::CatchUpJump}},
        {"stunned", {.playerX = 20, .stun = 0.3f}, {Move::Stunned}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Compares whole sets: a single expected move must come out of all 40 tries, and where two
        // are listed both must turn up at least once.
        EXPECT_EQ(Moves(*e, c.scene), c.moves);
    }
    EXPECT_FALSE(e->TF_IMG_Shadow && !e->TF_IMG_Shadow->gameObject()->activeSelf());
}

TEST_F(SpiderRiderTest, WithoutASpiderItNeverAttacksAndSaysSo) {
    // Opened before the spawns, so a warning given at any moment from here on is counted.
    LogCapture log(engine::LogLevel::Warning);
    // Every spider copy taken: the rider's call finds none.
    const int copies = h.BuildPool().Prefabs[Enemy110::kBigMechSpiderKind].amount;
    for (int i = 0; i < copies; ++i) h.Spawn(Enemy110::kBigMechSpiderKind, {60.0f, 0.0f}, {-999});
    Player::instance->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Enemy110* rider = Spawn<Enemy110>(kRider, {10, 1}, {0});
    ASSERT_NE(rider, nullptr);
    h.StepPhysics(4);
    EXPECT_EQ(rider->SCRT_BigMechSpider, nullptr);
    Still(*rider);
    rider->defenseType = DefenseType::normal;
    // With a broken spider, a player at this distance is always struck. The same distance without
    // a strike therefore shows that the missing spider holds the attack back.
    const std::set<Move> seen = Moves(*rider, {.enemyX = 10.0f, .playerX = 10.0f + rider->attackRange.x * 0.5f});
    EXPECT_EQ(seen.count(Move::Attack), 0u);
    EXPECT_GT(log.Count("null"), 0);
}

}  // namespace
