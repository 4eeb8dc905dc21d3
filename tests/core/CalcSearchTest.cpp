/*
 * Checks how Calc searches the enemy registry and the player for targets. The fixture builds an
 * empty scene with a camera and a player, and tests fill numbered slots that the searches then
 * walk in order. Results are slot numbers, with -1 standing for the player in character searches
 * and -999 for nothing found. The registry is static, so a test that wants a second, independent
 * setup resets it first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "characters/EnemySelecter.hpp"
#include "characters/Player.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/support/GameHarness.hpp"

using engine::Vec2;

namespace {

// A normal stage's view: camera at (0, 7), side borders at x = -20 and 20, top line at y = 26.
class CalcSearch : public ::testing::Test {
public:
    void SetUp() override {
        auto* camGo = h.scene().CreateGameObject("cam");
        camGo->transform()->SetPosition({0, 7, 0});
        // The sizes are half extents: 20 to either side of x = 0, and 7 + 19 = 26 for the top
        // line.
        camGo->AddComponent<Cam>()->screenSize = {20, 19};
        auto* playerGo = h.scene().CreateGameObject("Player");
        player = playerGo->AddComponent<Player>();
        player->hp = 100;
        player->hitSize = 1;
        // Melee reach adds this width to the target's hit size, so a target of size 1 is reached
        // from less than 3 units away.
        player->basicAttackRangeWidth = 2;
        SetPlayer({0, 0});
    }

    void SetPlayer(Vec2 p) { player->tf->SetPosition({p.x, p.y, 0}); }

    // Fills one slot twice over: the static record with name, position, hp and size, and a scene
    // object with the components that hold the defence type and the selecter. Position and name
    // must agree in both. The name matters, since several searches skip field objects such as
    // "BoxObj". A second Put on the same slot overwrites the first.
    EnemySelecter* Put(int slot, Vec2 pos, float hp = 10, const char* name = "Enemy0(Clone)",
                       DefenseType defense = DefenseType::normal) {
        auto& e = AllObjectsInfo::enemy[static_cast<size_t>(slot)];
        e.objName = name;
        e.pos = pos;
        e.hp = hp;
        e.hitSize = 1;
        auto* go = h.scene().CreateGameObject(name);
        go->transform()->SetPosition({pos.x, pos.y, 0});
        go->AddComponent<TypeOfEnemy>()->defenseType = defense;
        auto* s = go->AddComponent<EnemySelecter>();
        AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(slot)] = s;
        return s;
    }

    GameHarness h{1, GameHarness::SceneKind::Empty};
    Player* player = nullptr;
};

}  // namespace

TEST_F(CalcSearch, EmptyRegistryFindsNothing) {
    // A living player would be a valid result for the character searches.
    player->hp = 0;
    EXPECT_EQ(Calc::FindClosestEnemyNumberThePosition({0, 0}, -2, std::nullopt), -999);
    EXPECT_EQ(Calc::FindClosestCharacterNumberThePosition({0, 0}, -999, std::nullopt), -999);
    EXPECT_EQ(Calc::FindFarthestCharacterNumberThePosition({0, 0}, -999), -999);
    EXPECT_EQ(Calc::FindRandomEnemyNumber(), -999);
    EXPECT_EQ(Calc::FindRandomCharacterNumber(), -999);
    // The melee search reports -1 for no target, unlike the -999 of the other searches here.
    EXPECT_EQ(Calc::FindEnemiesForMeleeAttack({0, 0}), -1);
    EXPECT_EQ(Calc::CheckEnemyIfOutOfCamera(2), -999);
    EXPECT_TRUE(Calc::IsEmptyField());
    EXPECT_EQ(Calc::FindTargetTransform(-999), nullptr);
}

TEST_F(CalcSearch, ClosestEnemyTiesKeepTheLowerSlotAndFilters) {
    struct Case {
        const char* what;
        std::function<void(CalcSearch&)> setup;
        std::optional<DefenseType> defence;
        int expected;
    };
    // Queried from (0, 0) with margin -2 unless stated.
    const Case cases[] = {
        {"equal distance keeps the lower slot",
         [](CalcSearch& f) {
             // The higher slot is filled first, so the result follows slot order and not the order
             // of insertion.
             f.Put(7, {5, 0});
             f.Put(3, {-5, 0});
         },
         std::nullopt, 3},
        {"nearer slot wins",
         [](CalcSearch& f) {
             f.Put(1, {6, 0});
             f.Put(2, {-4, 0});
         },
         std::nullopt, 2},
        {"dead slots are skipped",
         [](CalcSearch& f) {
             f.Put(1, {1, 0}, 0);
             f.Put(2, {4, 0});
         },
         std::nullopt, 2},
        {"field objects count here",
         [](CalcSearch& f) {
             f.Put(4, {1, 0}, 5, "StoneObj");
         },
         std::nullopt, 4},
        {"999 units or more is never found",
         [](CalcSearch& f) {
             // The distance is exactly 999, and a target has to be strictly nearer than that.
             f.Put(0, {0, -999});
         },
         std::nullopt, -999},
        {"defence filter skips a shielded enemy",
         [](CalcSearch& f) {
             f.Put(0, {1, 0}, 5, "Enemy50(Clone)", DefenseType::lightningShield);
             f.Put(1, {3, 0});
         },
         DefenseType::normal, 1},
        {"2 units beyond the side border is still seen",
         [](CalcSearch& f) {
             // A margin of -2 widens the view, moving the side border from 20 to 22. 21.9 is
             // therefore inside and 22.1 outside.
             f.Put(0, {21.9f, 0});
         },
         std::nullopt, 0},
        {"more than 2 units beyond is not",
         [](CalcSearch& f) {
             f.Put(0, {-22.1f, 0});
         },
         std::nullopt, -999},
        {"above the top line by more than 2 is not",
         [](CalcSearch& f) {
             // The widened top line is 26 + 2 = 28.
             f.Put(0, {0, 28.5f});
         },
         std::nullopt, -999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the slots of the previous case, which could otherwise answer for this one.
        AllObjectsInfo::ResetStatics();
        c.setup(*this);
        EXPECT_EQ(Calc::FindClosestEnemyNumberThePosition({0, 0}, -2, c.defence), c.expected);
    }
}

TEST_F(CalcSearch, ClosestWithLimitsIgnoresListedSlotsAndFarTargets) {
    Put(0, {1, 0});
    Put(1, {3, 0});
    Put(2, {0, 40});  // far above the top line: only the side margin is tested here
    const int ignore[] = {0};
    // Slot 0 is nearest but ignored, so slot 1 at distance 3 wins under a limit of 10.
    EXPECT_EQ(Calc::FindClosestEnemyNumberThePosition2({0, 0}, -2, std::nullopt, 10, ignore), 1);
    EXPECT_EQ(Calc::FindClosestEnemyNumberThePosition2({0, 0}, -2, std::nullopt, 3, ignore),
              -999);  // not nearer than 3
    const int ignoreTwo[] = {0, 1};
    EXPECT_EQ(Calc::FindClosestEnemyNumberThePosition2({0, 0}, -2, std::nullopt, 100, ignoreTwo), 2);
}

TEST_F(CalcSearch, ClosestCharacterComparesThePlayerAfterEachSlot) {
    // Player at distance 5 from the query point, like slots 0 and 1.
    SetPlayer({5, 0});
    Put(0, {-5, 0});
    // Slot 0 is measured before the player, and an equal distance does not displace it. With the
    // enemy in slot 1 instead, the player has already been measured after slot 0 and wins the tie.
    EXPECT_EQ(Calc::FindClosestCharacterNumberThePosition({0, 0}, -999, std::nullopt), 0);  // slot 0 keeps its place
    AllObjectsInfo::ResetStatics();
    Put(1, {-5, 0});
    EXPECT_EQ(Calc::FindClosestCharacterNumberThePosition({0, 0}, -999, std::nullopt),
              -1);  // the player keeps its place
    Put(2, {0, 4});
    EXPECT_EQ(Calc::FindClosestCharacterNumberThePosition({0, 0}, -999, std::nullopt), 2);
    Put(3, {0, 1}, 5, "BoxObj");  // field objects are skipped
    EXPECT_EQ(Calc::FindClosestCharacterNumberThePosition({0, 0}, -999, std::nullopt), 2);
    player->hp = 0;
    // The player would be nearest at 5 but is dead. Slot 2 is about 10.8 away and slot 1 is 15
    // away.
    EXPECT_EQ(Calc::FindClosestCharacterNumberThePosition({10, 0}, -999, std::nullopt), 2);
}

TEST_F(CalcSearch, ClosestCharacterScreenTestSkipsThePlayerWithTheSlot) {
    SetPlayer({1, 0});
    // Every slot is off screen with margin 0: no step reaches the player.
    EXPECT_EQ(Calc::FindClosestCharacterNumberThePosition({0, 0}, 100, std::nullopt), -999);
    // A positive margin shrinks the view, and 100 is more than its half width of 20, so the call
    // above finds nobody. With margin 0 the player is reached.
    EXPECT_EQ(Calc::FindClosestCharacterNumberThePosition({0, 0}, 0, std::nullopt), -1);
}

TEST_F(CalcSearch, FarthestCharacter) {
    SetPlayer({2, 0});
    Put(0, {-8, 0});
    Put(1, {30, 0}, 5, "WallObj");
    // Slot 1 is farther away at 30 but is a field object, so slot 0 at 8 beats the player at 2.
    // Once the player stands at 9, the answer turns to -1.
    EXPECT_EQ(Calc::FindFarthestCharacterNumberThePosition({0, 0}, -999), 0);
    SetPlayer({9, 0});
    EXPECT_EQ(Calc::FindFarthestCharacterNumberThePosition({0, 0}, -999), -1);
}

TEST_F(CalcSearch, EnemiesBeyondTheSides) {
    Put(0, {-19, 0});  // 1 unit inside the left border
    // An enemy less than 2 units inside a border already counts as beyond it. -1 means left, 1
    // right and 2 both sides.
    EXPECT_EQ(Calc::CheckEnemyIfOutOfCamera(2), -1);
    Put(1, {25, 0});
    EXPECT_EQ(Calc::CheckEnemyIfOutOfCamera(2), 2);
    AllObjectsInfo::ResetStatics();
    // 19.5 is half a unit inside the right border, within the margin of 2.
    Put(5, {19.5f, 0});
    Put(6, {0, 30});  // at the camera's x: changes nothing even though its margin is small
    EXPECT_EQ(Calc::CheckEnemyIfOutOfCamera(2), 1);
    Put(7, {-10, 0});  // well inside the view
    EXPECT_EQ(Calc::CheckEnemyIfOutOfCamera(2), 1);
}

TEST_F(CalcSearch, RandomPicksOnlyTheFirstCandidatesInSlotOrder) {
    for (int i = 0; i < 12; ++i) Put(i, {static_cast<float>(i), 0});
    std::set<int> enemies, characters;
    for (int k = 0; k < 2000; ++k) {
        enemies.insert(Calc::FindRandomEnemyNumber());
        characters.insert(Calc::FindRandomCharacterNumber());
    }
    // Twelve slots qualify, but the enemy pick stops at the first nine. The character pick takes
    // the first ten slots, and the player comes on top without using up one of them.
    EXPECT_EQ(enemies, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(characters, (std::set<int>{-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    player->hp = 0;
    characters.clear();
    for (int k = 0; k < 2000; ++k) characters.insert(Calc::FindRandomCharacterNumber());
    EXPECT_EQ(characters, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(CalcSearch, RandomSkipsFieldObjectsAndTheDead) {
    Put(0, {0, 0}, 5, "CrateObj");
    Put(1, {0, 0}, 0);
    Put(2, {0, 0});
    // Slot 2 is the one living enemy that is not a field object, so the draw has a single
    // candidate.
    for (int k = 0; k < 50; ++k) EXPECT_EQ(Calc::FindRandomEnemyNumber(), 2);
    AllObjectsInfo::ResetStatics();
    Put(0, {0, 0}, 5, "CrateObj");
    // A field object alone still leaves the field empty.
    EXPECT_TRUE(Calc::IsEmptyField());
    player->hp = 0;
    EXPECT_EQ(Calc::FindRandomCharacterNumber(), -999);
}

TEST_F(CalcSearch, MeleeReachAndEnemyRange) {
    Put(0, {10, 0});
    Put(1, {2.5f, 0}, 5, "RockObj");  // hitSize 1 + reach 2 = 3 > 2.5
    // Field objects can be hit in melee although the random picks skip them.
    EXPECT_EQ(Calc::FindEnemiesForMeleeAttack({0, 0}), 1);
    EXPECT_EQ(Calc::FindEnemiesForMeleeAttack({0, 30}), -1);
    // Player at (0,0), slot 0 at 10: reach is attackRange.x + hitSize 1 + addRange.
    EXPECT_TRUE(Calc::IsTherePlayerInTheEnemyRangeOfAttack(0, {8.5f, 99}, 1));
    // 8 + 1 + 1 = 10 is not more than the distance of 10, while 8.5 gives 10.5 and reaches. The 99
    // in y does not help.
    EXPECT_FALSE(Calc::IsTherePlayerInTheEnemyRangeOfAttack(0, {8, 99}, 1));
}

TEST_F(CalcSearch, TargetTransforms) {
    EnemySelecter* s = Put(4, {1, 1});
    // A slot number gives that enemy's transform and -1 the player's. Slots without an enemy give
    // null.
    EXPECT_EQ(Calc::FindTargetTransform(4), s->gameObject()->transform());
    EXPECT_EQ(Calc::FindTargetTransform(-1), player->tf);
    EXPECT_EQ(Calc::FindTargetTransform(5), nullptr);
    EXPECT_EQ(Calc::FindTargetTransform(50), nullptr);
}

TEST_F(CalcSearch, CountsActiveCopiesOfAPoolKind) {
    auto* poolGo = h.scene().CreateGameObject("pool");
    auto* pool = poolGo->AddComponent<Pool>();
    poolGo->AddComponent<Generator>()->pool = pool;
    pool->Prefabs.resize(3);
    pool->allPrefabs.resize(3);
    pool->Prefabs[2].amount = 3;
    // The last argument creates copy 1 inactive, so of the copies 0 to 2 covered by amount, two
    // count.
    for (size_t c = 0; c < 4; ++c) pool->allPrefabs[2][c] = h.scene().CreateGameObject("copy", nullptr, c != 1);
    // Copy 3 is active but beyond amount.
    EXPECT_EQ(Calc::CountTheActivatingObjects(2), 2);
    EXPECT_EQ(Calc::CountTheActivatingObjects(0), 0);
    // A kind past the end of the three-entry list counts as zero.
    EXPECT_EQ(Calc::CountTheActivatingObjects(99), 0);
}
