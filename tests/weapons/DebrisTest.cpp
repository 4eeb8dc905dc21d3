/*
 * Spawns three kinds of debris from a built pool and checks their pictures, launch speeds and time
 * on show: a single equipment piece, a wreck of eight parts and a burst of small pieces. Launch
 * speeds are checked as ranges rather than exact values. Each test reads copy 0 through
 * AllObjectsInfo, which works because that copy is free at the time of the spawn. Time is advanced
 * in game seconds, with one check shortly before a limit and one shortly after it.
 */
#include <gtest/gtest.h>

#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/Sprites.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "tests/support/GameHarness.hpp"
#include "weapons/BrokenEquip.hpp"
#include "weapons/BrokenObjectsContainer.hpp"
#include "weapons/MechBrokenPieces.hpp"

// Game time: the title demo behind the tests may slow the clock with a hit's slow motion.
inline void StepGameSeconds(GameHarness& h, double seconds) {
    // Whole frames are stepped, so the end may be passed by up to one frame. The small tolerance
    // keeps a rounding error from costing one frame more.
    const double end = engine::Time::time + seconds;
    while (engine::Time::time < end - 1e-6) h.StepFrames(1);
}

TEST(Debris, APieceTakesItsPictureByKindAndIsGoneAfterFiveSeconds) {
    GameHarness h;
    h.BuildPool();
    const Sprites& sp = *Sprites::instance;
    // The order of the cases matters: kind 5 has no list, so it is expected to keep picture 2 of
    // the mech parts, left by the kind 100 case just before it.
    struct Case {
        float kind, number;
        const SpriteList* list;  // null: the picture of the last use stays
    } cases[] = {{0, 14, &sp.helmSpriteList}, {1, 3, &sp.bracersSpriteList},        {2, 15, &sp.bootsSpriteList},
                 {9, 9, &sp.etcSpriteList},   {100, 2, &sp.mechSpiderBodyPartList}, {5, 1, nullptr}};
    BrokenEquip* piece = AllObjectsInfo::SCRT_BrokenEquip[0];
    const engine::Sprite* last = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The -1 comes back as the x scale. The 4 and 10 are the lowest speeds, and the highest
        // are three times that: 4 to 12 across and 10 to 30 upward.
        h.Spawn(Consts::Obj::BrokenEquip, {0, 4}, {c.kind, c.number, -1, 4, 10});
        ASSERT_TRUE(piece->gameObject()->activeSelf());
        const engine::Sprite* want = c.list ? Sprites::At(*c.list, static_cast<int>(c.number)) : last;
        ASSERT_NE(want, nullptr);
        EXPECT_EQ(piece->sr->sprite, want);
        // The collider is sized from the picture, so it must follow each change of sprite.
        EXPECT_EQ(piece->box->size(), BrokenEquip::ColliderSizeFor(want));
        EXPECT_FLOAT_EQ(piece->tf->localScale().x, -1);
        engine::Vec2 v = piece->rb->velocity();
        EXPECT_GE(v.x, 4);
        EXPECT_LE(v.x, 12);
        EXPECT_GE(v.y, 10);
        EXPECT_LE(v.y, 30);
        last = want;
        StepGameSeconds(h, 4.9);
        EXPECT_TRUE(piece->gameObject()->activeSelf());
        // 4.9 s and then 0.2 s more put the two checks on either side of the five second limit.
        // The piece is also free again for the next case.
        StepGameSeconds(h, 0.2);
        EXPECT_FALSE(piece->gameObject()->activeSelf());
    }
}

TEST(Debris, AWreckSendsThreePartsAnywhereAndTheRestAlongTheHit) {
    GameHarness h;
    h.BuildPool();
    h.Spawn(Consts::Obj::BrokenObjectsContainer, {0, 3}, {0, 0, 1, 10, 5});
    BrokenObjectsContainer* w = AllObjectsInfo::SCRT_BrokenObjectsContainer[0];
    ASSERT_EQ(w->GO_List.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(w->GO_List[i]->activeSelf());
        EXPECT_EQ(w->SR_List[i]->sprite, Sprites::At(Sprites::instance->mechSpiderBodyPartList, w->parts[i]));
        // Parts 0, 1 and 3 may fly in any direction, so no speed range holds for them.
        if (i == 0 || i == 1 || i == 3) continue;
        engine::Vec2 v = w->RB_List[i]->velocity();
        EXPECT_GE(v.x, 10);
        EXPECT_LE(v.x, 30);
        EXPECT_GE(v.y, 5);
    }
    StepGameSeconds(h, 5.1);
    EXPECT_FALSE(w->gameObject()->activeSelf());
    // The first wreck has ended, so this spawn takes the same copy again and the pointers read
    // above still apply.
    h.Spawn(Consts::Obj::BrokenObjectsContainer, {0, 3}, {1, 0, 1, 10, 5});
    for (engine::GameObject* part : w->GO_List) EXPECT_FALSE(part->activeSelf()) << "another kind shows nothing";
    EXPECT_TRUE(w->gameObject()->activeSelf());
}

TEST(Debris, ABurstThrowsSevenPiecesUpAndTheRestDown) {
    GameHarness h;
    h.BuildPool();
    h.Spawn(Consts::Obj::MechBrokenPieces, {0, 3}, {0.5f});
    MechBrokenPieces* b = AllObjectsInfo::SCRT_MechBrokenPieces[0];
    ASSERT_EQ(b->RB_MechBrokenPieceList.size(), static_cast<size_t>(MechBrokenPieces::kPieces));
    for (int i = 0; i < MechBrokenPieces::kPieces; ++i) {
        engine::Vec2 v = b->RB_MechBrokenPieceList[static_cast<size_t>(i)]->velocity();
        EXPECT_LE(std::abs(v.x), 10.0f);
        // Pieces below kFirstFalling are thrown up at 10 to 20; from that index on none may start
        // upward.
        if (i < MechBrokenPieces::kFirstFalling) {
            EXPECT_GE(v.y, 10.0f);
            EXPECT_LE(v.y, 20.0f);
        } else {
            EXPECT_LE(v.y, 0.0f);
        }
    }
    StepGameSeconds(h, 2.0);
    h.Spawn(Consts::Obj::MechBrokenPieces, {0, 3}, {1});  // another copy: the first still shows
    // The copy is already 2 s old here. After 2 s more it would be 4 s old without a restart, yet
    // it must still show; it is gone 3.1 s after the restart.
    b->Init(1);
    StepGameSeconds(h, 2.0);
    EXPECT_TRUE(b->gameObject()->activeSelf()) << "a new start begins the time again";
    StepGameSeconds(h, 1.1);
    EXPECT_FALSE(b->gameObject()->activeSelf());
}
