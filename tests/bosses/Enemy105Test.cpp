/*
 * Spawns a hidden-stage boss at a chosen level and checks the ring of electric pets it carries:
 * the open docks, the throw, the standing guard, the discharge and what becomes of the pets when
 * the boss dies. An order goes to the boss or straight to its ring, physics is stepped, and
 * shootingAmount tells how many pets are still out. An order given while it is above zero is
 * dropped, so the tests wait for zero before they give the next. The level is global state and is
 * set before the boss is made. The last test enters the stage itself and checks the reward.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "bosses/ElectricPet.hpp"
#include "bosses/ElectricPetController.hpp"
#include "bosses/Enemy105.hpp"
#include "core/GM.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/RealTimeData.hpp"
#include "core/VariousInfo.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/WorldText.hpp"
#include "frontend/ShowGotRewardItems.hpp"
#include "frontend/TextBubble.hpp"
#include "tests/support/BossFixture.hpp"
#include "tests/support/GemBossStage.hpp"
#include "tests/support/PoolCopies.hpp"

namespace {

using File = Consts::File;
using engine::Vec2;
using Ring = ElectricPetController;
constexpr int kBoss = 43;
constexpr int kPet = Consts::Obj::ElectricPet;

// The player's huge health keeps him alive through long fights, since the boss goes on only while
// its target lives.
class Enemy105Test : public HiddenBossFixture {
public:
    Enemy105Test() : HiddenBossFixture(0) { Player::instance->hp = Player::instance->maxHP = 1e6f; }
    // The level is stored before the spawn because the ring takes its dock count from it during
    // set-up. The defence is then forced to normal, so hits count at once without waiting for the
    // entrance to end. The result can be null, so callers assert it first.
    Enemy105* Boss(int level = 0) {
        HiddenLevelController::hiddenLevel = level;
        HiddenLevelController::instance->SetEnemySpeedByLevel();
        Enemy105* e = BossFixture::Boss<Enemy105>(kBoss);
        if (e) e->defenseType = DefenseType::normal;
        return e;
    }
    // Collects the pets in play at the moment of the call. An empty result means that they have
    // docked or vanished, and a list taken earlier does not follow later changes.
    std::vector<ElectricPet*> Pets() { return ActiveCopiesOf<ElectricPet>(h, kPet); }
    bool ImageShown(const Ring& r, int i) {
        return r.TF_JustImageElectricPetList[static_cast<size_t>(i)]->gameObject()->activeSelf();
    }
    // Lets one test run several bosses in turn. The reward window may be open after a kill, the
    // pool may still hold active copies and the registry still lists the old boss; each would leak
    // into the next case.
    void Reset() {
        if (ShowGotRewardItems::instance) ShowGotRewardItems::instance->GO_Container->SetActive(false);
        h.pool()->DeActiveAllObject();
        AllObjectsInfo::Reset();
    }
};

TEST_F(Enemy105Test, TheRingDocksPetsByLevel) {
    struct Case {
        // The levels sit on both sides of each threshold. The rows fit level / 3 + 1 with a cap of
        // 4: level 8 gives 2 + 1 = 3 docks, level 9 gives 4, and level 14 would give 5 but stays
        // at 4.
        int level, docks;
    } cases[] = {{0, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {8, 3}, {9, 4}, {14, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Enemy105* e = Boss(c.level);
        ASSERT_NE(e, nullptr);
        Ring& r = *e->SCRT_ElectricPetController;
        EXPECT_EQ(r.SCRT_ParentCharacter, e);
        EXPECT_EQ(r.dockAmount, c.docks);
        EXPECT_EQ(r.shootingAmount, 0);
        EXPECT_FLOAT_EQ(r.controllerRotationSpeed, Ring::kRestSpeed);
        // The power may lie anywhere from the boss's base power to 1.2 times that, so the test
        // checks a range and not one value.
        EXPECT_GE(r.atkPower, static_cast<float>(e->basicAtkPower));
        EXPECT_LE(r.atkPower, 1.2f * static_cast<float>(e->basicAtkPower));
        // Runs over the closed docks too, because their pictures must be hidden. Positions are
        // compared for open docks alone: the table has a row for each dock count, so three docks
        // read row 2.
        for (int i = 0; i < Ring::kDocks; ++i) {
            EXPECT_EQ(ImageShown(r, i), i < c.docks) << i;
            if (i >= c.docks) continue;
            Vec2 want = Ring::dockPositionList[static_cast<size_t>(c.docks - 1)][static_cast<size_t>(i)];
            EXPECT_EQ(r.TF_ElectricPetDockList[static_cast<size_t>(i)]->localPosition().xy(), want);
        }
        // The ring turns at rest, its pictures five times as fast the other way.
        float ring0 = r.tf->localRotation(), image0 = r.TF_JustImageElectricPetList[0]->localRotation();
        // Ten steps of 0.02 s make 0.2 s. At 100 degrees a second the ring turns 20 degrees and a
        // picture turns -100, which is why the second tolerance is five times the first.
        h.StepPhysics(10);
        EXPECT_NEAR(r.tf->localRotation() - ring0, 100.0f * 0.2f, 0.5f);
        EXPECT_NEAR(r.TF_JustImageElectricPetList[0]->localRotation() - image0, -5.0f * 100.0f * 0.2f, 2.5f);
        Reset();
    }
}

// One dock below level 3: its pet goes for the player's body centre twice, discharges at each,
// and docks again.
TEST_F(Enemy105Test, APetThrowDischargesAtThePlayerAndDocks) {
    Enemy105* e = Boss(0);
    ASSERT_NE(e, nullptr);
    Ring& r = *e->SCRT_ElectricPetController;
    Put(*e, {.enemyX = 0, .playerX = 12});
    // The player outlives the whole move: the boss goes on only while its target lives.
    Player::instance->hp = Player::instance->maxHP = 10000.0f;
    const float hp = Player::instance->hp;
    // The spawn counter runs on and is not cleared here, so the test keeps its value from before
    // the throw and looks for a rise.
    const int stuns = Generator::instance->spawnedCount[Consts::Obj::LightningStunEffect];
    e->ShootElectricPet();
    // No physics step has run yet: the first pet leaves its dock and picks its target inside the
    // call itself.
    ASSERT_EQ(Pets().size(), 1u);
    ElectricPet& pet = *Pets()[0];
    EXPECT_LT((pet.targetPos - Player::instance->TF_CenterBone->position().xy()).magnitude(), 0.01f)
        << "dock 0 aims at the body centre";
    EXPECT_EQ(r.shootingAmount, 1);
    EXPECT_FALSE(ImageShown(r, 0));
    EXPECT_EQ(pet.SCRT_ElectricPetController, &r);
    EXPECT_EQ(pet.SCRT_AttackInfo->kindOfWeapon, 2000);
    EXPECT_FLOAT_EQ(pet.SCRT_AttackInfo->time, 0.5f);
    EXPECT_FLOAT_EQ(pet.moveSpeed, VariousInfo::electricPetMoveSpeedList[0]);
    // A second order while the pet is out is dropped.
    e->ShootElectricPet();
    // Both kinds of order, a throw and a guard, meet the same refusal while one pet is out, so the
    // number of active pets stays at one.
    r.StandingAttack();
    EXPECT_EQ(Pets().size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return r.shootingAmount == 0; }, 12.0));
    // The count reaches zero as the pet docks; two more steps let the ring finish its return to
    // rest before its picture and speed are read.
    h.StepPhysics(2);
    EXPECT_LT(Player::instance->hp, hp);
    EXPECT_GT(Generator::instance->spawnedCount[Consts::Obj::LightningStunEffect], stuns);
    EXPECT_TRUE(ImageShown(r, 0));
    EXPECT_TRUE(Pets().empty());
    EXPECT_FLOAT_EQ(r.controllerRotationSpeed, Ring::kRestSpeed);
}

TEST_F(Enemy105Test, FourPetsKeepTheirPointsApart) {
    Enemy105* e = Boss(9);
    ASSERT_NE(e, nullptr);
    Ring& r = *e->SCRT_ElectricPetController;
    Put(*e, {.enemyX = 0, .playerX = 12});
    // Each round starts from docked pets and throws all four again, so the spacing is checked on
    // five separate choices of points, and the ring must be able to reuse its docks.
    for (int round = 0; round < 5; ++round) {
        e->ShootElectricPet();
        h.StepPhysics(8);  // all four are out and chose their first point
        ASSERT_EQ(r.shootingAmount, 4);
        // Starting j at i + 1 compares each of the six pairs once and keeps a pet from being
        // measured against itself, which would give a distance of zero.
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j) {
                Vec2 a = r.throwredElectricPetPosList[static_cast<size_t>(i)];
                Vec2 b = r.throwredElectricPetPosList[static_cast<size_t>(j)];
                EXPECT_GE((a - b).magnitude(), 10.0f) << i << " " << j;
            }
        // The next round's order would be dropped if even one pet were still out, so the loop
        // waits for the last one to dock.
        ASSERT_TRUE(StepUntil([&] { return r.shootingAmount == 0; }, 15.0));
    }
}

// The reach test is the discharge's only hit: a shielded player or a pet out of reach is not hurt;
// a discharge high in the air makes no ground burst.
TEST_F(Enemy105Test, ADischargeHitsOnlyANormalPlayerInReach) {
    struct Case {
        const char* what;
        DefenseType defense;
        // Offset from the player's body centre, not from his feet. The burst follows the pet's
        // height and not the hit: at -1 it appears even for a shielded player, at +3 it is missing
        // even when he is hurt.
        Vec2 petFromCentre;
        bool hits;
        bool burst;
    } cases[] = {
        {"near, low", DefenseType::normal, {2, -1}, true, true},
        {"near, high", DefenseType::normal, {0, 3}, true, false},
        {"shielded", DefenseType::lightningShield, {2, -1}, false, true},
        {"armour broken", DefenseType::brokenArmor, {0, 3}, false, false},
        {"out of reach", DefenseType::normal, {15, 0}, false, true},
    };
    Enemy105* e = Boss(0);
    ASSERT_NE(e, nullptr);
    Put(*e, {.enemyX = -20, .playerX = 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e->SCRT_ElectricPetController->Init(10.0f);
        // The last discharge's push and stun are over.
        Player::instance->transform()->SetPosition({0, 0, 0});
        Player::instance->rb->SetVelocity({0, 0});
        h.StepSeconds(1.0);
        // This pet comes straight from the pool and not out of a throw, so the test has to give it
        // its dock by hand below. The spawn point does not matter, as the pet is moved once the
        // player's centre is known.
        ElectricPet* pet =
            Spawn<ElectricPet>(kPet, {0, 0}, {static_cast<float>(e->arrayNumForAllObjectsInfo), 0, 5, 0, 0, 10});
        ASSERT_NE(pet, nullptr);
        pet->TF_ParentDock = e->SCRT_ElectricPetController->TF_ElectricPetDockList[0];
        Vec2 centre = Player::instance->TF_CenterBone->position().xy();
        Vec2 at = centre + c.petFromCentre;
        pet->tf->SetPosition({at.x, at.y, 0.0f});
        Player::instance->defenseType = c.defense;
        // Health and crack count are read after the pet is placed and the defence is set, right
        // before the discharge, so that a change can come from this case alone.
        const float hp = Player::instance->hp;
        const int cracks = Generator::instance->spawnedCount[Consts::Obj::GroundCrack];
        pet->ElectricCircleAttack();
        h.StepSeconds(0.8);
        EXPECT_EQ(Player::instance->hp < hp, c.hits);
        EXPECT_EQ(Generator::instance->spawnedCount[Consts::Obj::GroundCrack] > cracks, c.burst);
        // Undoes the case: the defence goes back to normal, and the pet is switched off so that it
        // cannot act during the next one.
        Player::instance->defenseType = DefenseType::normal;
        pet->gameObject()->SetActive(false);
    }
}

TEST_F(Enemy105Test, TheStandingGuardSpreadsTheDocksThenTheyReturn) {
    Enemy105* e = Boss(9);
    ASSERT_NE(e, nullptr);
    Ring& r = *e->SCRT_ElectricPetController;
    Put(*e, {.enemyX = 0, .playerX = 30});
    r.StandingAttack();
    EXPECT_EQ(r.shootingAmount, 4);
    EXPECT_FLOAT_EQ(r.controllerRotationSpeed, Ring::kGuardSpeed);
    for (int i = 0; i < 4; ++i) {
        // Row 3 is the layout for four docks. The guard moves the docks out to three times these
        // offsets within the call, with no step in between.
        Vec2 table = Ring::dockPositionList[3][static_cast<size_t>(i)];
        EXPECT_EQ(r.TF_ElectricPetDockList[static_cast<size_t>(i)]->localPosition().xy(), table * 3.0f);
    }
    // The pets start on the docks already spread, so they have no distance to cover when the guard
    // begins.
    for (ElectricPet* p : Pets())
        EXPECT_NEAR((p->Position2D() - p->TF_ParentDock->position().xy()).magnitude(), 0.0f, 0.01f);
    // After 1.1 s the docks are back at the plain table values, compared exactly. The pets may
    // still be out then, so their return is awaited separately.
    h.StepSeconds(1.1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(r.TF_ElectricPetDockList[static_cast<size_t>(i)]->localPosition().xy(),
                  Ring::dockPositionList[3][static_cast<size_t>(i)]);
    ASSERT_TRUE(StepUntil([&] { return r.shootingAmount == 0; }, 6.0));
    h.StepPhysics(1);
    EXPECT_FLOAT_EQ(r.controllerRotationSpeed, Ring::kRestSpeed);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(ImageShown(r, i));
}

TEST_F(Enemy105Test, TheSpecialMotionSpinsTheRingAndWaitsForThePets) {
    Enemy105* e = Boss(0);
    ASSERT_NE(e, nullptr);
    Ring& r = *e->SCRT_ElectricPetController;
    Put(*e, {.enemyX = 0, .playerX = 30});
    // The count starts at a known 0 so that the change to -1 shows the special motion was really
    // chosen.
    e->sameAttackCount = 0;
    e->ShowMotionOfEnemy();
    EXPECT_EQ(e->sameAttackCount, -1);
    EXPECT_TRUE(e->at->IsName("Figgan_SpecialMotionZero"));
    EXPECT_FLOAT_EQ(r.controllerRotationSpeed, Ring::kFastSpeed);
    h.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(r.controllerRotationSpeed, Ring::kRestSpeed);

    // A guard started inside the fast spin keeps its own speed.
    Put(*e, {.enemyX = 0, .playerX = 30});
    e->ShowMotionOfEnemy();
    // Five steps put the guard 0.1 s into the fast spin. With the next 0.5 s that makes 0.6 s, the
    // time by which the first spin had dropped back to rest speed, so a late reset of the speed
    // would show here.
    h.StepPhysics(5);
    r.StandingAttack();
    h.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(r.controllerRotationSpeed, Ring::kGuardSpeed);

    // With pets out: no special motion, the count stays; hits start no guard.
    const int count = e->sameAttackCount;
    ASSERT_GT(r.shootingAmount, 0);
    Put(*e, {.enemyX = 0, .playerX = 30});
    e->ShowMotionOfEnemy();
    EXPECT_EQ(e->sameAttackCount, count);
    EXPECT_FALSE(e->at->IsName("Figgan_SpecialMotionZero"));
    // The boss has to outlive the sixty hits below.
    e->hp = e->maxHP = 1e9f;
    ASSERT_TRUE(StepUntil([&] { return r.shootingAmount == 0; }, 6.0));
    r.ThrowingPetsToThePlayer();
    int guards = 0;
    // No physics step runs inside this loop, so the thrown pets cannot dock and free the ring for
    // a guard halfway through.
    for (int i = 0; i < 60; ++i) {
        e->attackingNow = true;
        float before = r.controllerRotationSpeed;
        e->Damaged(Hit(0));
        // Counts a change into guard speed, not the speed itself, so one guard would not be
        // counted again at each later hit.
        guards += r.controllerRotationSpeed == Ring::kGuardSpeed && before != Ring::kGuardSpeed;
    }
    EXPECT_EQ(guards, 0);
}

// Hits with no pet out start the standing guard with chance 1 in 3; during the entrance never.
TEST_F(Enemy105Test, HitsSendThePetsOnGuard) {
    Enemy105* e = Boss(0);
    ASSERT_NE(e, nullptr);
    Ring& r = *e->SCRT_ElectricPetController;
    e->hp = e->maxHP = 1e9f;
    e->defenseType = DefenseType::justNoDamage;
    // With the usual chance of 1 in 3, thirty hits without a guard would happen about five times
    // in a million, so a guard count of zero here is no luck.
    for (int i = 0; i < 30; ++i) e->Damaged(Hit(0));
    EXPECT_EQ(r.shootingAmount, 0);
    e->defenseType = DefenseType::normal;
    int guards = 0, hits = 0;
    for (int i = 0; i < 240; ++i) {
        e->attackingNow = true;
        e->Damaged(Hit(0));
        ++hits;
        if (r.shootingAmount > 0) {
            ++guards;
            // Takes the ring back to no pets out, so the next hit has its chance again. Without
            // this, one guard would be counted at each hit that follows.
            r.Init(10.0f);
            for (ElectricPet* p : Pets()) p->gameObject()->SetActive(false);
        }
    }
    // About 80 guards are expected in 240 hits. The tolerance of 0.1 accepts 56 to 104, a little
    // over three standard deviations to each side.
    EXPECT_NEAR(static_cast<double>(guards) / hits, 1.0 / 3.0, 0.1);
}

TEST_F(Enemy105Test, PetsOfADeadBoss) {
    struct Case {
        const char* what;
        bool guard;
        bool docked;
    } cases[] = {{"in a throw: they finish and vanish", false, false}, {"in a guard: they dock", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enemy105* e = Boss(3);
        ASSERT_NE(e, nullptr);
        Ring& r = *e->SCRT_ElectricPetController;
        Put(*e, {.enemyX = 0, .playerX = 12});
        if (c.guard)
            r.StandingAttack();
        else
            e->ShootElectricPet();
        h.StepPhysics(3);
        ASSERT_EQ(r.shootingAmount, 2);
        // The cast drops the fraction of the health and the added 1 makes up for it: 450.7 becomes
        // 451, which still kills.
        e->Damaged(Hit(static_cast<int>(e->hp) + 1));
        ASSERT_LE(e->hp, 0.0f);
        ASSERT_TRUE(StepUntil([&] { return Pets().empty(); }, 12.0));
        // Thrown pets vanish without docking, so the ring goes on counting them as out; guarding
        // pets dock and bring the count to zero. No pet is left in play in either case.
        EXPECT_EQ(r.shootingAmount == 0, c.docked);
        Reset();
    }
}

class Enemy105StageTest : public GemBossStage {};

TEST_F(Enemy105StageTest, TheSecondGemBossFightsAndItsWinPays) {
    // One cleared gem boss makes this boss the next in turn. The value has to be stored before the
    // stage is entered, because that call picks the stage from it.
    FileManager::SetInt(File::CurrentClearedGemBoss, 1);
    GM::instance->GoToTheHiddenBossStage(200);
    Player::instance->hp = Player::instance->maxHP = 1e6f;
    EXPECT_EQ(HiddenLevelController::kindOfHiddenStage, 105);
    h.StepSeconds(1.7);
    Enemy105* e = Find<Enemy105>();
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->SCRT_ElectricPetController, nullptr);
    EXPECT_TRUE(Says(VariousInfo::gemBoss2SpeechList)) << TextBubble::instance->txt->text;
    // It fights a while: its pets go out at some point.
    bool petsOut = false;
    // The first throw has no fixed moment, so the loop watches frame by frame and stops as soon as
    // a pet is out, with 900 frames as its limit.
    for (int i = 0; i < 900 && !petsOut; ++i) {
        h.StepFrames(1);
        petsOut = e->SCRT_ElectricPetController->shootingAmount > 0;
    }
    EXPECT_TRUE(petsOut);
    Kill(*e, 8.0, {4, 6});
    ExpectPaid(2);
}

}  // namespace
