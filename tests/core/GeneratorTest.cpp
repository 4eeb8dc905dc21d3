#include <gtest/gtest.h>

#include "bosses/ElectricPet.hpp"
#include "engine/scene/Scene.hpp"

#include "weapons/ShockStunTrap.hpp"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "characters/EnemySelecter.hpp"
#include "characters/TouchEvent.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/DebugManager.hpp"
#include "core/Generator.hpp"
#include "core/LevelController.hpp"
#include "core/Pool.hpp"
#include "core/PoolKind.hpp"
#include "core/PoolStandIn.hpp"
#include "enemies/AreaBoss.hpp"
#include "enemies/BrawlerBoss.hpp"
#include "enemies/CommonEnemy.hpp"
#include "enemies/Enemy20.hpp"
#include "enemies/Enemy22.hpp"
#include "enemies/Enemy500.hpp"
#include "enemies/Enemy9.hpp"
#include "enemies/MageBoss.hpp"
#include "enemies/StandInEnemy.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "tests/support/GameHarness.hpp"
#include "tests/support/LogCapture.hpp"
#include "weapons/ThrowingBladeForEnemies.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

// How many spawn values each bound kind's entry reads, from the pool kind table.
const std::map<int, int> kDataLength = {
    {3, 5},    {7, 3},   {8, 5},   {12, 8},  {19, 4},  {20, 7},  {23, 5},   {24, 1},  {25, 1},  {26, 4},  {28, 5},
    {32, 4},   {33, 6},  {37, 6},  {39, 5},  {41, 1},  {44, 6},  {45, 1},   {47, 5},  {48, 11}, {50, 7},  {51, 2},
    {52, 4},   {53, 3},  {54, 8},  {55, 5},  {56, 5},  {57, 1},  {59, 7},   {62, 7},  {65, 7},  {69, 6},  {72, 10},
    {73, 10},  {75, 4},  {76, 4},  {79, 2},  {82, 1},  {83, 6},  {85, 4},   {86, 2},  {87, 3},  {88, 1},  {90, 8},
    {91, 6},   {92, 3},  {94, 4},  {95, 3},  {96, 3},  {98, 3},  {100, 12}, {102, 5}, {103, 1}, {104, 3}, {105, 2},
    {107, 11}, {110, 5}, {111, 7}, {112, 1}, {116, 7}, {117, 7}, {118, 10}, {119, 5}, {121, 8}};

// Spawn data 0.5, 1.5, 2.5, ...: truncation and order both show.
std::vector<float> Values(int n) {
    std::vector<float> v;
    for (int i = 0; i < n; ++i) v.push_back(static_cast<float>(i) + 0.5f);
    return v;
}

// What the behaviour of a kind must receive from Values(n + 2) spawned at (7, 9) into copy 0.
std::vector<float> Expected(int kind, int n) {
    std::vector<float> d = Values(n);
    switch (kind) {
        case 7: return {7, 9, 0, 1, 2};  // position, then three values as ints
        case 24: return {0};             // kind as int; the target goes separately
        case 26: return {0.5f, 1, 2.5f, 3};
        case 41: return {0.5f, 0};          // the copy index as the object number
        case 23: d.push_back(0); return d;  // the copy index as the sixth value
        case 107: d[0] = 0; return d;       // the copy index in place of entry 0
        case 65: d.insert(d.begin(), {7, 9}); return d;
        default: return d;
    }
}

PoolStandIn* StandInOf(engine::GameObject* copy) { return copy->GetComponentInChildren<PoolStandIn>(true); }

}  // namespace

TEST(Generator, EveryKindReachesItsEntryWithItsOwnValues) {
    GameHarness h;
    Pool& pool = h.BuildPool();
    Generator& gen = *h.generator();
    auto* target = h.scene().CreateGameObject("target")->transform();
    int characters = 0;
    for (const PoolKind& k : PoolKinds()) {
        SCOPED_TRACE("kind " + std::to_string(k.kind));
        int amount = pool.Prefabs[static_cast<size_t>(k.kind)].amount;
        if (amount == 0) {
            EXPECT_EQ(gen.SpawnObj(k.kind, {7, 9}, {1.0f}), -999);
            continue;
        }
        engine::GameObject* copy = h.Copy(k.kind, 0);
        if (k.classNumber >= 0) {
            EXPECT_EQ(gen.SpawnObj(k.kind, {7, 9}, {2.7f, 5.0f}), -999);
            ASSERT_TRUE(copy->activeSelf());
            auto* s = copy->GetComponent<EnemySelecter>();
            EXPECT_EQ(AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(characters)], s);
            if (EnemySelecter::IsEnemyKind(k.classNumber)) {
                EXPECT_EQ(s->GetArrayNumForAllObjectsInfo(), characters);
            }
            EXPECT_EQ(s->kindOfCharacter, k.classNumber);
            EXPECT_EQ(AllObjectsInfo::enemy[static_cast<size_t>(characters)].objName, copy->name());
            ++characters;
            continue;
        }
        if (k.kind == 101) continue;  // weapon holders are handed out, not spawned
        if (k.kind == 105 || k.kind == 102) {
            // The shield bearer and the saw boss spawned earlier in this loop took a shield and a saw.
            for (int c = 0; c < amount; ++c) h.Copy(k.kind, c)->SetActive(false);
        }
        int n = kDataLength.count(k.kind) ? kDataLength.at(k.kind) : 0;
        std::vector<float> data = Values(n + 2);  // longer data is cut to the listed values
        int result = gen.SpawnObj(k.kind, {7, 9}, data, target);
        EXPECT_EQ(result, k.kind == 102 || k.kind == 105 || k.kind == 107 ? 0 : -999);
        // A class whose start spawns something of its own (a stuck arrow its dust) has moved the
        // spawner's last copy on.
        EXPECT_TRUE(gen.go == copy || copy->activeSelf());
        PoolStandIn* s = StandInOf(copy);
        if (!s) continue;  // a kind with its own class is tested with the class
        EXPECT_TRUE(copy->activeSelf());
        EXPECT_FLOAT_EQ(copy->transform()->position().x, 7);
        EXPECT_FLOAT_EQ(copy->transform()->position().y, 9);
        if (!k.bind) {
            EXPECT_EQ(s->initCount, 0);
            continue;
        }
        EXPECT_EQ(s->initCount, 1);
        EXPECT_EQ(s->initValues, Expected(k.kind, n));
        data.assign(data.size(), -1.0f);
        EXPECT_EQ(s->initValues, Expected(k.kind, n)) << "the entry must get an array of its own";
    }
}

TEST(Generator, TheCopyIndexComesBackForTheThreeKindsAndReachesTheBladeAndTheTrap) {
    GameHarness h;
    h.BuildPool();
    engine::Transform* thrower = h.scene().CreateGameObject("Thrower")->transform();
    auto blade = [&] {
        return Generator::instance->SpawnObj(107, {0, 0}, {9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, thrower);
    };
    EXPECT_EQ(blade(), 0);
    EXPECT_EQ(blade(), 1);
    EXPECT_EQ(AllObjectsInfo::SCRT_ThrowingBladeForEnemies[1]->arrayNum, 1) << "the blade is told its copy index";
    EXPECT_EQ(h.Spawn(105, {0, 0}, {3, 1}), 0);
    EXPECT_EQ(h.Spawn(102, {0, 0}, {3, 1, 50, 0, 0}), 0);
    h.Spawn(23, {0, 0}, {1, 2, 3, 4, 5});
    h.Spawn(23, {0, 0}, {1, 2, 3, 4, 5});
    EXPECT_EQ(AllObjectsInfo::SCRT_ShockStunTrapList[1]->objNumber, 1) << "the trap is told its copy index as its slot";
    EXPECT_EQ(AllObjectsInfo::SCRT_ShockStunTrapList[1]->chainLightningPower, 4);
}

TEST(Generator, AFullKindReturnsMinus999AndChangesNothing) {
    GameHarness h;
    Pool& pool = h.BuildPool();
    int amount = pool.Prefabs[12].amount;
    for (int c = 0; c < amount; ++c) ASSERT_EQ(h.Spawn(12, {float(c), 0}, {12, 0, 1, 2, 3, 0, 0, 0}), -999);
    ASSERT_EQ(h.ActiveCopies(12), amount);
    EXPECT_EQ(h.generator()->failedCount[12], 0);
    EXPECT_EQ(h.Spawn(12, {99, 99}, {12, 0, 1, 2, 3, 0, 0, 0}), -999);
    EXPECT_EQ(h.generator()->failedCount[12], 1) << "the shortfall is counted";
    for (int c = 0; c < amount; ++c) {
        EXPECT_TRUE(h.Copy(12, c)->activeSelf());
        EXPECT_FLOAT_EQ(h.Copy(12, c)->transform()->position().x, float(c)) << "no copy was moved to the refused spot";
    }
}

TEST(Generator, TheFiftyFirstCharacterIsRefusedAndItsCopyStaysInThePool) {
    GameHarness h;
    h.BuildPool();
    for (int i = 0; i < 20; ++i) h.Spawn(0, {0, 0});
    for (int i = 0; i < 20; ++i) h.Spawn(17, {0, 0}, {1});
    for (int i = 0; i < 10; ++i) h.Spawn(81, {0, 0});
    ASSERT_EQ(Generator::FindEmptyEnemyArrayNumber(), -999);
    int before = h.ActiveCopies(81);
    EXPECT_EQ(h.Spawn(81, {0, 0}), -999);
    EXPECT_EQ(DebugManager::lastText, "Spawn(81) failed(Full)");
    EXPECT_EQ(h.generator()->failedCount[81], 1);
    EXPECT_EQ(h.ActiveCopies(81), before);
    EXPECT_FALSE(h.Copy(81, 10)->activeSelf());
    // The lowest free number is reused first.
    AllObjectsInfo::SCRT_EnemyList[12] = nullptr;
    AllObjectsInfo::SCRT_EnemyList[30] = nullptr;
    EXPECT_EQ(Generator::FindEmptyEnemyArrayNumber(), 12);
}

TEST(Generator, AnErrorInAnEntryIsLoggedAndTheCopyGoesBack) {
    GameHarness h;
    h.BuildPool();
    // A copy whose behaviour went missing makes its entry throw.
    ElectricPet* pet = AllObjectsInfo::SCRT_ElectricPet[0];
    AllObjectsInfo::SCRT_ElectricPet[0] = nullptr;
    LogCapture log;
    EXPECT_EQ(h.Spawn(44, {0, 0}, {0, 1, 2, 3, 4, 5}), -999);
    EXPECT_FALSE(h.Copy(44, 0)->activeSelf());
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back(), "SpawnObj error 44 (0) : no behaviour bound to the copy");
    // The next spawn takes the same copy again.
    AllObjectsInfo::SCRT_ElectricPet[0] = pet;
    h.Spawn(44, {0, 0}, {0, 1, 2, 3, 4, 5});
    EXPECT_TRUE(h.Copy(44, 0)->activeSelf());
}

TEST(Generator, ShortDataIsRefusedBeforeTheCopyIsActivated) {
    GameHarness h;
    h.BuildPool();
    LogCapture log;
    EXPECT_EQ(h.Spawn(12, {0, 0}, {12, 0, 1}), -999);
    EXPECT_EQ(h.ActiveCopies(12), 0);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back().rfind("SpawnObj error 12 (0) : ", 0), 0u) << log.lines.back();
    // A return value kind refused for short data returns -999, not its index.
    EXPECT_EQ(h.Spawn(107, {0, 0}, {1, 2}), -999);
}

TEST(Generator, SpawnEnemyMapsEveryEnemyNumberToItsKindAndWeapon) {
    struct Row {
        int num, kind, weapon;
    };
    const std::vector<Row> rows = {
        {0, 0, 0},    {1, 17, 0},   {2, 17, 1},   {4, 11, 0},    {5, 17, 2},   {6, 17, 3},   {20, 109, 0}, {22, 120, 0},
        {50, 18, 1},  {51, 122, 2}, {52, 18, 4},  {53, 18, 3},   {54, 21, 0},  {55, 22, 0},  {56, 58, 0},  {57, 61, 0},
        {58, 63, 0},  {59, 64, 0},  {60, 66, 0},  {61, 67, 0},   {62, 70, 0},  {63, 78, 0},  {64, 89, 0},  {65, 106, 0},
        {66, 108, 0}, {100, 27, 0}, {101, 31, 0}, {102, 34, 0},  {103, 38, 0}, {104, 40, 0}, {105, 43, 0}, {106, 46, 0},
        {107, 49, 0}, {108, 74, 0}, {109, 77, 0}, {110, 114, 0}, {500, 81, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE("enemy number " + std::to_string(r.num));
        GameHarness h;
        h.BuildPool();
        TouchEvent::instance->TouchEventStart();  // out of the title demo
        h.generator()->SpawnEnemy(r.num, 12.0f);
        ASSERT_EQ(h.ActiveCopies(r.kind), 1);
        engine::GameObject* copy = h.Copy(r.kind, 0);
        // The mages teleport as they enter; the battleship's fighter is parked until it drops in.
        if (copy->GetComponent<MageBoss>() || copy->GetComponent<Enemy500>()) continue;
        // The mech snake moves itself under ground beside the player at once.
        if (copy->GetComponent<Enemy22>()) continue;
        // The mech spider's entry: 1 drops it from the sky, 0 jumps it in, 2 to 4 stand it down.
        if (auto* spider = copy->GetComponent<Enemy20>()) {
            float sy = copy->transform()->position().y;
            if (spider->temp >= 2) {
                EXPECT_FLOAT_EQ(sy, 0.0f);
            } else if (spider->temp == 1) {
                EXPECT_FLOAT_EQ(sy, 30.0f);
            } else {
                EXPECT_GE(sy, 3.0f);
            }
            if (spider->temp != 1) {
                EXPECT_FLOAT_EQ(copy->transform()->position().x, 12.0f);
            }
            continue;
        }
        EXPECT_FLOAT_EQ(copy->transform()->position().x, 12.0f);
        // Spawned between 1 and 5; the set-up lifts the body 2 above that.
        float y = copy->transform()->position().y;
        auto* grunt = copy->GetComponent<CommonEnemy>();
        auto* boss = copy->GetComponent<AreaBoss>();
        // A grunt or boss whose entry roll starts it on the ground is put down at once; a
        // brawler always starts on the ground.
        bool brawler = copy->GetComponent<BrawlerBoss>() != nullptr;
        if ((!grunt && !boss) || (grunt && grunt->temp != 1) || (boss && !brawler && boss->temp != 1)) {
            EXPECT_GE(y, 3.0f);
            EXPECT_LE(y, 7.0f);
        } else {
            EXPECT_FLOAT_EQ(y, 0.0f);
        }
        if (auto* standIn = copy->GetComponent<StandInEnemy>()) {
            EXPECT_EQ(standIn->lastInitValue, r.weapon);
        } else if (boss && r.weapon > 0) {
            ASSERT_NE(boss->SCRT_WeaponAbility, nullptr);
            EXPECT_EQ(boss->SCRT_WeaponAbility->weaponID, r.weapon) << "the first appearance holds tier 0";
        } else if (r.kind == 17 && r.weapon == 0) {
            EXPECT_EQ(grunt->SCRT_WeaponAbility, nullptr);
        } else if (r.kind == 17) {
            ASSERT_NE(grunt->SCRT_WeaponAbility, nullptr);
            EXPECT_EQ(grunt->SCRT_WeaponAbility->weaponID, r.weapon);
        }
    }
}

TEST(Generator, EnemyThreeCarriesAShieldKindFromOneToThree) {
    GameHarness h;
    h.BuildPool();
    TouchEvent::instance->TouchEventStart();
    std::set<int> seen;
    for (int i = 0; i < 10; ++i) {
        h.generator()->SpawnEnemy(3, 0);
        seen.insert(h.Copy(10, i)->GetComponent<Enemy9>()->kindOfShield);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST(Generator, UnknownNumbersSpawnNothingAndTheAutopilotSpawnsOnlyEnemyZero) {
    GameHarness h;
    h.BuildPool();
    // The start-up left the title demo's autopilot running.
    ASSERT_TRUE(TouchEvent::IsAutopilot());
    TouchEvent::instance->TouchEventStart();
    for (int num : {7, 21, 111, 501, -1}) h.generator()->SpawnEnemy(num, 0);
    EXPECT_EQ(Generator::FindEmptyEnemyArrayNumber(), 0);

    TouchEvent::instance->Init();
    for (int num : {1, 50, 101, 500}) h.generator()->SpawnEnemy(num, 0);
    EXPECT_EQ(h.ActiveCopies(0), 4);
    EXPECT_EQ(h.ActiveCopies(17) + h.ActiveCopies(18) + h.ActiveCopies(31) + h.ActiveCopies(81), 0);
    TouchEvent::instance->TouchEventStart();
    h.generator()->SpawnEnemy(1, 0);
    EXPECT_EQ(h.ActiveCopies(17), 1);
}

TEST(Generator, WeaponHoldersRunOut) {
    GameHarness h;
    Pool& pool = h.BuildPool();
    int amount = pool.Prefabs[101].amount;
    for (int c = 0; c < amount; ++c) {
        WeaponAbility* w = h.generator()->CreateEmptyWeaponAbilityScript({1, 2});
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->gameObject(), h.Copy(101, c));
    }
    EXPECT_EQ(h.generator()->CreateEmptyWeaponAbilityScript({1, 2}), nullptr);
    h.Copy(101, 3)->SetActive(false);
    EXPECT_EQ(h.generator()->CreateEmptyWeaponAbilityScript({1, 2})->gameObject(), h.Copy(101, 3));
}

TEST(Generator, StandInsReturnToThePoolAndFreeTheirCharacterNumber) {
    GameHarness h;
    h.BuildPool();
    // Out of the title demo: its autopilot would fight the stand-in instead of letting it leave.
    TouchEvent::instance->TouchEventStart();
    LevelController::instance->StopCo();
    h.Spawn(4, {0, 0});
    h.Spawn(93, {0, 0});
    h.StepSeconds(3.5);
    EXPECT_FALSE(h.Copy(4, 0)->activeSelf());
    EXPECT_TRUE(h.Copy(93, 0)->activeSelf());
    h.StepSeconds(30);
    EXPECT_FALSE(h.Copy(93, 0)->activeSelf());
    EXPECT_EQ(AllObjectsInfo::SCRT_EnemyList[0], nullptr);
}
