/*
 * Checks the parts of TriggerForAnim that can be judged by their results: the event table, the
 * argument parsers and the power arithmetic. For a swing, CalcMultiply turns an argument into a
 * multiplier, a base power is rolled, and SwingPower joins the two into a whole number. The combo
 * steps live outside the dispatcher, in the static RealTimeData::etc[5] for the player and in
 * comboProgress for an enemy, so the tests set them before they count. The last tests cover which
 * kinds count as enemies and what happens on a rig that has no enemy class.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/TriggerForAnim.hpp"
#include "core/RealTimeData.hpp"
#include "core/VariousInfo.hpp"
#include "engine/anim/AnimEventTable.hpp"
#include "engine/anim/Animator.hpp"
#include "tests/characters/TriggerFixture.hpp"

namespace {

// Every event the clips may fire, with the one argument kind its handler takes.
TEST(TriggerForAnimTable, HasTheFortyFiveEventsWithTheirArguments) {
    using A = engine::AnimEventArg;
    // The argument kind matters as much as the name: a clip's event carries a single value, and
    // the handler has to be registered for that same kind.
    const std::pair<const char*, A> expected[] = {
        {"AttackZoneColOn", A::String},
        {"ShowAttackZone", A::String},
        {"ChangeAttackZone", A::String},
        {"HideAttackZone", A::None},
        {"AttackingNowON", A::None},
        {"AttackingNowOFF", A::None},
        {"ChangeCharacterGravity", A::Int},
        {"ChangeVelocityForAngle", A::String},
        {"RunningSpeed", A::None},
        {"DashRunSpeedEnemy", A::None},
        {"StopVelocity", A::None},
        {"ChangeVelocityForSwipeAttack", A::None},
        {"DashMotion", A::None},
        {"LoockAtTheTarget", A::None},
        {"LookingTowardsVelocity", A::None},
        {"Attack", A::Int},
        {"DefenceAndAttack", A::Int},
        {"Throwing", A::Int},
        {"BodyTrailSwtich", A::Float},
        {"ChangeWeaponTrailShowingTime", A::Float},
        {"GroundHittedCrackEffect", A::None},
        {"ShootArrow1", A::Int},
        {"ShootArrow2", A::Int},
        {"ShootMultipleArrow1", A::Int},
        {"ShootMultipleArrow2", A::Int},
        {"ShootMagic1", A::Int},
        {"ShootHommingMagic1", A::Int},
        {"ShootHommingMagic3", A::Float},
        {"SpawnMechBallFromTheGround", A::None},
        {"SpecialSwipeAttack", A::String},
        {"PlayAnimation", A::String},
        {"PlayAnimationForMechSawTooth", A::String},
        {"GorillaSpinAttack", A::None},
        {"SpinAttackForHighSpearBoss", A::None},
        {"VelocityForMechShieldSpinAttack", A::None},
        {"EnergyBlastGenerator", A::None},
        {"ShootMagic3", A::None},
        {"ShootThrowingSpear", A::None},
        {"JumpAttackForPlasmaPulseRifleBoss", A::None},
        {"JumpingGroundAttack", A::Int},
        {"FunctionWorks", A::Int},
        {"GetTagetPos", A::None},
        {"PlaySound", A::Int},
        {"ShowCustomEffect", A::Int},
        {"BoneTransformRotationReset", A::None},
    };
    const engine::AnimEventTable& t = TriggerForAnim::Table();
    // The names above are distinct, so equal sizes plus a hit for each name leave no room for an
    // additional event in the table.
    EXPECT_EQ(t.entries().size(), 45u);
    EXPECT_EQ(std::size(expected), 45u);
    for (const auto& [name, arg] : expected) {
        const engine::AnimEventTable::Entry* e = t.Find(name);
        // An ASSERT, since the next check dereferences the entry.
        ASSERT_NE(e, nullptr) << name;
        EXPECT_EQ(e->arg, arg) << name;
    }
}

TEST(TriggerForAnimParse, SplitsAndParsesDecimalNumbers) {
    // Empty parts are kept, so the number of parts is one more than the number of commas: "a,,b"
    // gives three. Handlers choose what to do by that number.
    EXPECT_EQ(TriggerForAnim::Split("BoxCol,20,10,1.5"), (std::vector<std::string>{"BoxCol", "20", "10", "1.5"}));
    EXPECT_EQ(TriggerForAnim::Split("BoxCol"), (std::vector<std::string>{"BoxCol"}));
    EXPECT_EQ(TriggerForAnim::Split(""), (std::vector<std::string>{""}));
    EXPECT_EQ(TriggerForAnim::Split("a,,b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(TriggerForAnim::ParseInt(" -99045 "), -99045);
    // A text must be a whole number from end to end; "2.5" and "10x" are refused, not cut down to
    // 2 and 10.
    EXPECT_FALSE(TriggerForAnim::ParseInt("2.5"));
    EXPECT_FALSE(TriggerForAnim::ParseInt(""));
    EXPECT_FALSE(TriggerForAnim::ParseInt("10x"));
    EXPECT_EQ(TriggerForAnim::ParseFloat("-1"), -1.0f);
    EXPECT_EQ(TriggerForAnim::ParseFloat("0.5"), 0.5f);
    EXPECT_FALSE(TriggerForAnim::ParseFloat("abc"));
    // The standard library's float parsers accept "inf" and "nan", so ParseFloat has to turn them
    // away itself, or a swing could be scaled by a value that is no usable number.
    EXPECT_FALSE(TriggerForAnim::ParseFloat("inf"));
    EXPECT_FALSE(TriggerForAnim::ParseFloat("nan"));
}

// Exact halves go to the even side: 25 x 0.5 = 12.5 gives 12, while 35 x 0.5 = 17.5 gives 18.
// Other fractions round to the nearest, as 10 x 0.26 = 2.6 gives 3.
TEST(TriggerForAnimPower, RoundsHalvesToTheEvenNeighbour) {
    struct Case {
        int p;
        float m;
        int expected;
    } cases[] = {{25, 0.5f, 12}, {35, 0.5f, 18}, {27, 0.5f, 14}, {13, 0.5f, 6},  {10, 1.5f, 15},
                 {11, 1.5f, 16}, {7, 0.5f, 4},   {9, 0.5f, 4},   {10, 0.26f, 3}, {0, 3.0f, 0}};
    for (const Case& c : cases) EXPECT_EQ(TriggerForAnim::SwingPower(c.p, c.m), c.expected) << c.p << " x " << c.m;
}

TEST_F(TriggerForAnimTest, PlayerComboStepsWalkTheTableAndPastItUseOne) {
    Player* p = MakePlayer();
    const int kind = 3;  // five distinct steps
    Arm(p, kind, 10);
    TriggerForAnim* t = TriggerOf(p);
    // The counter is static and may hold a value from an earlier test.
    RealTimeData::etc[5] = 0;
    for (int step = 0; step < 5; ++step) {
        // "-1" asks for the combo table instead of naming a multiplier, and each such call moves
        // the counter on by one.
        EXPECT_FLOAT_EQ(t->CalcMultiply("-1"), VariousInfo::comboLv1Multiply[kind][static_cast<size_t>(step)]) << step;
        EXPECT_EQ(RealTimeData::etc[5], step + 1);
    }
    // Past the five steps of the table a swing keeps its plain power.
    EXPECT_FLOAT_EQ(t->CalcMultiply("-1"), 1.0f);
    // A second call past the end shows that the counter stays harmless however long the combo
    // runs.
    EXPECT_FLOAT_EQ(t->CalcMultiply("-1"), 1.0f);
    // A negative counter must be caught as well, as it would index before the start of the row.
    RealTimeData::etc[5] = -3;
    EXPECT_FLOAT_EQ(t->CalcMultiply("-1"), 1.0f);
    // The whole event at step 5 records a power within the plain range.
    RealTimeData::etc[5] = 5;
    // Without this flag the event would switch the collider off and record no power.
    p->attackingNow = true;
    t->AttackZoneColOn("BoxCol,20,10,-1");
    EXPECT_GE(p->SCRT_AttackInfo->power, 10);
    EXPECT_LE(p->SCRT_AttackInfo->power, 14);
}

// The enemy table applies when weapon kind 2 and the clip of Figgan_SpecialMotionOne come
// together. The later blocks change one of the two conditions at a time.
TEST_F(TriggerForAnimTest, EnemyComboMultiplierOnlyForTheAxeSpecialMotion) {
    CountingEnemy* e = MakeCountingEnemy({5, 0, 0});
    TriggerForAnim* t = TriggerOf(e);
    Arm(e, 2, 10);
    e->at->Play("Figgan_SpecialMotionOne", -1, 0.0f);
    for (int step = 0; step < 5; ++step) {
        EXPECT_FLOAT_EQ(t->CalcMultiply("-1"), VariousInfo::enemyComboMultiply[2][static_cast<size_t>(step)]) << step;
        EXPECT_EQ(e->comboProgress, step + 1);
    }
    EXPECT_FLOAT_EQ(t->CalcMultiply("-1"), 1.0f);  // past the table
    // Back to 0, so that the checks below can tell an untouched counter from an advanced one.
    e->comboProgress = 0;
    e->at->Play("Figgan_SpecialMotionTwo", -1, 0.0f);
    EXPECT_FLOAT_EQ(t->CalcMultiply("-1"), 1.0f);
    EXPECT_EQ(e->comboProgress, 0);
    // The right motion again, now with another weapon kind.
    Arm(e, 1, 10);
    e->at->Play("Figgan_SpecialMotionOne", -1, 0.0f);
    EXPECT_FLOAT_EQ(t->CalcMultiply("-1"), 1.0f);
    EXPECT_EQ(e->comboProgress, 0);
}

TEST_F(TriggerForAnimTest, SpinPowerOfThePlayersSwipeAndOfTheSpinningBosses) {
    Player* p = MakePlayer();
    Arm(p, 3, 100);  // spin multiplier 0.6
    TriggerForAnim* tp = TriggerOf(p);
    p->at->Play("Figgan_SwipeAttack", -1, 0.0f);
    // The base is rolled anew on each call, so several rolls are held against the bounds.
    for (int i = 0; i < 20; ++i) {
        int v = tp->TotalAttackPowerForPlayer(1.0f);
        EXPECT_GE(v, 60);
        EXPECT_LE(v, 89);  // 0.6 x [100, 149]
    }
    p->at->Play("Figgan_Idle", -1, 0.0f);
    // One roll is enough here: the lowest plain power, 100, lies above the highest spin power, 89.
    EXPECT_GE(tp->TotalAttackPowerForPlayer(1.0f), 100);

    // Same class, weapon and motion for both; the differing names decide who gets the spin
    // multiplier.
    CountingEnemy* boss = MakeCountingEnemy({5, 0, 0}, "Enemy57(Clone)");
    CountingEnemy* grunt = MakeCountingEnemy({-5, 0, 0}, "Enemy1(Clone)");
    // Static as well, so it is pinned to keep an earlier test's difficulty out of the result.
    RealTimeData::difficultOfArea = 0;
    for (CountingEnemy* e : {boss, grunt}) {
        Arm(e, 3, 100);  // enemy spin multiplier 0.6
        e->at->Play("Figgan_SpecialMotionZero", -1, 0.0f);
    }
    int bossPower = TriggerOf(boss)->TotalAttackPowerForEnemy(1.0f);
    EXPECT_GE(bossPower, 60);
    EXPECT_LE(bossPower, 89);
    EXPECT_GE(TriggerOf(grunt)->TotalAttackPowerForEnemy(1.0f), 100);
}

TEST(EnemySelecterKinds, TheThirtySixEnemyKindsReachTheEnemyBase) {
    int count = 0;
    // The sweep starts below zero and runs past the highest listed kind, so a stray kind in that
    // span shifts the count. The named samples below catch what a count can't, such as one kind
    // swapped for another.
    for (int k = -5; k < 1100; ++k) count += EnemySelecter::IsEnemyKind(k) ? 1 : 0;
    EXPECT_EQ(count, 36);
    for (int k : {0, 1, 2, 5, 9, 20, 21, 22, 50, 51, 54, 66, 100, 110, 500, 501})
        EXPECT_TRUE(EnemySelecter::IsEnemyKind(k)) << k;
    for (int k : {3, 52, 53, 67, 99, 111, 502, 1000, 1010, 1020}) EXPECT_FALSE(EnemySelecter::IsEnemyKind(k)) << k;
}

// A dispatcher without an enemy class under it: every event and the swing power come to nothing.
TEST_F(TriggerForAnimTest, EnemyWithoutAnEnemyClassIgnoresEvents) {
    FighterRig::Options o;
    o.name = "Enemy0(Clone)";
    o.playerSide = false;
    // Built on plain Humanoid under an enemy's name, so the side is recognised while the class
    // behind it is absent.
    Humanoid* e = FighterRig::Build<Humanoid>(h.scene(), o);
    TriggerForAnim* t = TriggerOf(e);
    EXPECT_EQ(t->parentName, "Enemy");
    t->AttackingNowON();
    EXPECT_FALSE(e->attackingNow);
    // Set by hand so that the collider event gets past its check for an idle fighter.
    e->attackingNow = true;
    t->AttackZoneColOn("BoxCol,20,10,1");
    EXPECT_FALSE(e->COL_AttackZone->enabled());
    EXPECT_EQ(t->TotalAttackPowerForEnemy(1.5f), 0);
}

}  // namespace
