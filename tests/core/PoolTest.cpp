/*
 * Pins down what the pool holds and what its sweeps leave alone: the kind table, the copies built
 * from it, the registry's pointers into those copies and the weapon caches. The expected kinds are
 * written out by hand, so a change to the table fails here until the sets follow. Apart from the
 * table test, each test builds a pool in a harness of its own and finds copies by kind and index,
 * where index 0 is the copy the first spawn of a kind takes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "characters/EnemySelecter.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Pool.hpp"
#include "core/PoolKind.hpp"
#include "core/PoolStandIn.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/support/GameHarness.hpp"
#include "weapons/AttackObject.hpp"
#include "weapons/Grenade.hpp"
#include "weapons/HommingMagic3.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

// Kinds that bind a behaviour into the registry, from the pool kind table.
const std::set<int> kBound = {3,  7,  8,   12,  19,  20,  23,  24,  25,  26,  28,  32,  33,  37,  39,  41,
                              44, 45, 47,  48,  50,  51,  52,  53,  54,  55,  56,  57,  59,  62,  65,  69,
                              72, 73, 75,  76,  79,  82,  83,  85,  86,  87,  88,  90,  91,  92,  94,  95,
                              96, 98, 100, 102, 103, 104, 105, 107, 110, 111, 112, 116, 117, 118, 119, 121};
// Shares no number with kBound, so a character row must have no bind and comes under the limit of
// 100 copies below.
const std::set<int> kCharacters = {0,  10, 11, 17, 18, 21, 22, 27, 31, 34, 38, 40,  43,  46,  49,  58,  61,  63,  64,
                                   66, 67, 70, 74, 77, 78, 80, 81, 89, 93, 97, 106, 108, 109, 113, 114, 115, 120, 122};
// These rows stay in the table without copies, which keeps the number of each later kind equal to
// its index.
const std::set<int> kNoCopies = {1, 13, 14, 35, 60};

}  // namespace

TEST(Pool, KindTableCoversEveryKindWithinTheLimits) {
    const auto& kinds = PoolKinds();
    ASSERT_EQ(kinds.size(), 123u);
    // A set drops duplicates silently, so the size shows a number typed twice in the list above.
    EXPECT_EQ(kBound.size(), 64u);
    for (const PoolKind& k : kinds) {
        SCOPED_TRACE(k.kind);
        // The pointer difference is the row's index. Code that looks up PoolKinds()[kind] depends
        // on the two being equal.
        EXPECT_EQ(k.kind, &k - kinds.data());
        EXPECT_EQ(static_cast<bool>(k.bind), kBound.count(k.kind) == 1);
        // Rows that bind into the registry may have at most 50 copies, the others 100.
        EXPECT_LE(k.amount, k.bind ? 50 : 100);
        EXPECT_EQ(k.amount == 0, kNoCopies.count(k.kind) == 1);
        // Only character templates carry "Enemy" in their names.
        EXPECT_EQ(k.name.find("Enemy") != std::string::npos, kCharacters.count(k.kind) == 1) << k.name;
    }
}

TEST(Pool, InitBuildsEveryCopyInactiveUnderItsGroupAndBindsTheRegistry) {
    GameHarness h;
    Pool& pool = h.BuildPool();
    int copies = 0;
    for (const PoolKind& k : PoolKinds()) {
        SCOPED_TRACE(k.kind);
        const Prefab& row = pool.Prefabs[static_cast<size_t>(k.kind)];
        // Runs past the row's amount on purpose: with an amount of 10, entries 0 to 9 must hold a
        // copy and those from 10 on must be null.
        for (int c = 0; c < Pool::maxCountEachPrefab; ++c) {
            engine::GameObject* go = pool.allPrefabs[static_cast<size_t>(k.kind)][static_cast<size_t>(c)];
            if (c >= row.amount) {
                EXPECT_EQ(go, nullptr);
                continue;
            }
            ++copies;
            ASSERT_NE(go, nullptr);
            EXPECT_EQ(go->name(), k.name + "(Clone)");
            EXPECT_FALSE(go->activeSelf());
            EXPECT_EQ(go->transform()->parent(), row.group->transform());
            // Every copy's parts know their own copy, not the first one's.
            for (PoolStandIn* part : go->GetComponentsInChildren<PoolStandIn>(true)) EXPECT_EQ(part->go, go);
            // A part still pointing at another copy's object would act on the wrong one.
            for (AttackObject* part : go->GetComponentsInChildren<AttackObject>(true)) EXPECT_EQ(part->go, go);
        }
    }
    EXPECT_EQ(pool.copyCount(), copies);
    // Entry 0 of a list and the last copy of the kind both point into the copies.
    ASSERT_NE(AllObjectsInfo::SCRT_GrenadeList[0], nullptr);
    EXPECT_EQ(AllObjectsInfo::SCRT_GrenadeList[0]->gameObject(), h.Copy(3, 0));
    // On-child kinds bind the behaviour of the child.
    EXPECT_EQ(AllObjectsInfo::SCRT_HommingMagic3[1]->gameObject()->transform()->parent(), h.Copy(62, 1)->transform());
    EXPECT_EQ(AllObjectsInfo::SCRT_ShockStunTrapList[2], nullptr);
}

TEST(Pool, WeaponCachesSkipTheEmptyHandsTouchColliderOnly) {
    GameHarness h;
    Pool& pool = h.BuildPool();
    // The caches run parallel to the prefab list, so the same index must mean the same weapon in
    // each.
    ASSERT_EQ(pool.SCRT_WeaponAbilityList.size(), pool.WeaponPrefabList.size());
    ASSERT_GE(pool.WeaponPrefabList.size(), 8u);
    EXPECT_NE(pool.SCRT_WeaponAbilityList[0], nullptr);
    EXPECT_NE(pool.SR_WeaponList[0], nullptr);
    // The empty hands have no touch collider, yet their entry stays as null, so that weapon 1 is
    // still found at index 1.
    EXPECT_EQ(pool.COL_WeaponColList[0], nullptr);
    EXPECT_NE(pool.COL_WeaponColList[1], nullptr);
    ASSERT_NE(pool.SCRT_WeaponAbilityList[1]->COL_WeaponTouchCol, nullptr);
    engine::Vec3 touch = pool.SCRT_WeaponAbilityList[1]->COL_WeaponTouchCol->transform()->localPosition();
    // Rules out a zero offset, with which the cached y would match even if it had never been
    // filled.
    EXPECT_NE(touch.y, 0.0f);
    EXPECT_FLOAT_EQ(pool.weaponTouchColPosList[1].x, touch.x);
    EXPECT_FLOAT_EQ(pool.weaponTouchColPosList[1].y, touch.y);
    ASSERT_EQ(pool.SCRT_CustomWeaponAbilityList.size(), pool.CustomWeaponPrefabList.size());
    EXPECT_NE(pool.COL_CustomWeaponColList[0], nullptr);
}

TEST(Pool, DeActiveAllObjectSparesFlyingItemImagesAndResetFreesEverySlot) {
    GameHarness h;
    h.BuildPool();
    ASSERT_EQ(h.Spawn(65, {0, 0}, {1, 2, 3, 4, 5, 6, 7}), -999);
    h.Spawn(12, {0, 0}, {12, 0, 1, 2, 3, 0, 0, 0});
    h.Spawn(56, {0, 0}, {0, 1, 1, 2, 3});
    h.Spawn(0, {0, 0});
    h.Spawn(17, {0, 0}, {1});
    // Characters get their registry number in the order they spawn, so kind 17, spawned after kind
    // 0, is number 1.
    ASSERT_EQ(AllObjectsInfo::SCRT_EnemyList[1]->gameObject(), h.Copy(17, 0));

    h.pool()->DeActiveAllObject();
    EXPECT_TRUE(h.Copy(65, 0)->activeSelf());
    EXPECT_FALSE(h.Copy(12, 0)->activeSelf());
    EXPECT_FALSE(h.Copy(56, 0)->activeSelf());
    EXPECT_FALSE(h.Copy(0, 0)->activeSelf());

    // A character still active when the registry resets loses its number too.
    h.Spawn(0, {0, 0});
    // Row 7 belongs to no character here; it is filled to show that Reset clears the whole table,
    // not just the rows in use.
    AllObjectsInfo::enemy[7].hp = 50;
    AllObjectsInfo::Reset();
    EXPECT_TRUE(h.Copy(0, 0)->activeSelf());
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        EXPECT_EQ(AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(i)], nullptr);
        EXPECT_EQ(AllObjectsInfo::enemy[static_cast<size_t>(i)].hp, 0.0f);
    }
    // Reset empties the characters' rows but keeps the pointers bound at build time, which later
    // spawns still need.
    EXPECT_NE(AllObjectsInfo::SCRT_GrenadeList[0], nullptr);
}

TEST(Pool, DeActiveChildrenAndTheTwoKindSweeps) {
    GameHarness h;
    h.BuildPool();
    h.Spawn(56, {0, 0}, {0, 1, 1, 2, 3});
    h.Spawn(100, {0, 0}, {-1, -1, 1, 60, 1, 0, 7, 10, 0, 0, 0, 0});
    h.Spawn(12, {0, 0}, {12, 0, 1, 2, 3, 0, 0, 0});
    // Of the three active copies only kind 100 may go; the next sweep then takes kind 56 and
    // leaves kind 12.
    h.pool()->DeActiveCustomPrefabs();
    EXPECT_FALSE(h.Copy(100, 0)->activeSelf());
    EXPECT_TRUE(h.Copy(56, 0)->activeSelf());
    h.pool()->DeActiveAllBrokenEquip();
    EXPECT_FALSE(h.Copy(56, 0)->activeSelf());
    EXPECT_TRUE(h.Copy(12, 0)->activeSelf());

    auto* parent = h.scene().CreateGameObject("hand");
    h.scene().CreateGameObject("a", parent->transform());
    h.scene().CreateGameObject("b", parent->transform());
    h.pool()->DeActiveChildren(parent->transform());
    // The list holds the two children of this call and not the parent, which stays active.
    EXPECT_EQ(h.pool()->allChildren.size(), 2u);
    for (engine::GameObject* go : h.pool()->allChildren) EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(parent->activeSelf());
}
