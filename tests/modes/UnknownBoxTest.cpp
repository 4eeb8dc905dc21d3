/*
 * Checks the breakable box of the battleship mode: its place in the shared enemy tables, what it
 * drops when hit, its 30 s life, its hit stop, its turn at a wall and its landing sound. Drop()
 * spawns a box, finds the number it was registered under and keeps its pointer; Hit() sends the
 * shared attack record to whatever holds that number. The number is good only while the box lives,
 * because breaking or expiring empties the slot, so a new Drop() must come before the next Hit().
 */
#include <gtest/gtest.h>

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "modes/UnknownBox.hpp"
#include "tests/modes/BattleShipFixture.hpp"

namespace {

class UnknownBoxTest : public BattleShipFixture {
protected:
    void SetUp() override {
        BattleShipFixture::SetUp();
        StartWithPlayerOnly(-20.0f);
        record = h.scene().CreateGameObject("Record")->AddComponent<AttackInfo>();
        // Enough to break a box with one hit; a test that needs the box to survive lowers it. Type
        // 0 is the player's side.
        record->power = 1000;
        record->type = 0;
    }
    /// A box dropped at x with its content; its character number.
    int Drop(float x, float content) {
        // Cleared first, so that a failed search doesn't leave the pointer on an earlier box.
        box = nullptr;
        int before = h.ActiveCopies(Consts::Obj::UnknownBox);
        h.Spawn(Consts::Obj::UnknownBox, {x, 3.0f}, {content});
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::UnknownBox), before + 1);
        for (int n = 0; n < AllObjectsInfo::ArrayLength; ++n) {
            EnemySelecter* s = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(n)];
            // The slot and the box must agree on the number, and the box must be active, have hp
            // left and stand exactly at x. The position tells it from other boxes still on the
            // field.
            if (s && s->SCRT_UnknownBox && s->gameObject()->activeSelf() &&
                s->SCRT_UnknownBox->arrayNumForAllObjectsInfo == n &&
                AllObjectsInfo::enemy[static_cast<size_t>(n)].hp > 0.0f && s->transform()->position().x == x) {
                box = s->SCRT_UnknownBox;
                return n;
            }
        }
        ADD_FAILURE() << "no registered box";
        return -1;
    }
    void Hit(int n) { AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(n)]->Damaged(*record); }
    AttackInfo* record = nullptr;
    UnknownBox* box = nullptr;
};

}  // namespace

TEST_F(UnknownBoxTest, ABrokenBoxDropsItsContentAndFreesItsNumberAtOnce) {
    struct Case {
        float content;
        int kind;
    };
    for (Case c : {Case{0.0f, Consts::Obj::BeadItem}, Case{1.0f, Consts::Obj::Gem}}) {
        SCOPED_TRACE(c.content);
        int n = Drop(5.0f, c.content);
        // A failed Drop gives -1, which as a size_t would index far outside the tables.
        ASSERT_GE(n, 0);
        EXPECT_FLOAT_EQ(AllObjectsInfo::enemy[static_cast<size_t>(n)].pos.y, 3.0f) << "its own y, not y + 2";
        int drops = Activations(c.kind, 3, [&] { Hit(n); });
        EXPECT_GE(drops, 1);
        // A gem box may hold two, a bead box just one.
        EXPECT_LE(drops, c.content == 1.0f ? 2 : 1);
        EXPECT_EQ(AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(n)], nullptr);
        EXPECT_LE(AllObjectsInfo::enemy[static_cast<size_t>(n)].hp, 0.0f);
        EXPECT_FALSE(box->gameObject()->activeSelf());
        // The slot is empty by now, so Hit(n) has nobody to reach; the late hit goes straight to
        // the box through the kept pointer.
        EXPECT_EQ(Activations(c.kind, 3, [&] { box->Damaged(*record); }), 0) << "a late hit is ignored";
    }
}

TEST_F(UnknownBoxTest, ABoxLeftAloneVanishesAfterThirtySecondsWithoutADrop) {
    int n = Drop(5.0f, 1.0f);
    StepScaled(29.5);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    // These 50 steps run from 29.5 to 30.5 s, so the count covers the moment the box vanishes.
    EXPECT_EQ(Activations(Consts::Obj::Gem, 50), 0);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    EXPECT_EQ(AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(n)], nullptr);
}

TEST_F(UnknownBoxTest, OnlyThePlayersSideGetsTheHitStopInTheBattleship) {
    for (int side : {1, 0}) {
        SCOPED_TRACE(side);
        // The first box survives its hit, so the second is dropped at another x, 5 instead of 6,
        // for Drop() to tell them apart.
        int n = Drop(5.0f + static_cast<float>(side), 0.0f);
        record->type = side;
        // One point leaves the box alive, so its hp in the table can be compared with the hp it
        // started from.
        record->power = 1;
        record->basicHitSlowMotionTime = 0.1f;
        Hit(n);
        h.StepFrames(1);
        EXPECT_EQ(engine::Time::timeScale < 0.5f, side == 0);
        EXPECT_FLOAT_EQ(AllObjectsInfo::enemy[static_cast<size_t>(n)].hp, box->hp - 1.0f);
        // Lets the 0.1 s hit stop run out, so the next side starts at normal speed.
        h.StepSeconds(1.0);
    }
}

TEST_F(UnknownBoxTest, GemsComeTwoAtATimeAboutOnceInTen) {
    int n = Drop(5.0f, 1.0f);
    int twos = 0;
    for (int i = 0; i < 1000; ++i) {
        // Init draws the amount anew each time, so one box serves for all the draws. About 100 of
        // 1000 should be doubles, and 60 to 140 pass.
        box->Init(n, 1.0f);
        EXPECT_EQ(box->kindOfSpawnItemNumber, 1);
        twos += box->spawnItemAmount == 2;
    }
    EXPECT_NEAR(twos, 100, 40);
    // Any content but 1 falls back to kind 0 with a single item, negative numbers included.
    for (float other : {0.0f, 2.0f, -1.0f}) {
        box->Init(n, other);
        EXPECT_EQ(box->kindOfSpawnItemNumber, 0) << other;
        EXPECT_EQ(box->spawnItemAmount, 1);
    }
}

TEST_F(UnknownBoxTest, AWallPutsTheBoxBackAndTurnsItRound) {
    Drop(-39.0f, 0.0f);
    // One unit beyond the left wall at -40 and still moving outward. Both place and speed must be
    // corrected, or the box would run straight back into the wall.
    box->tf->SetPosition({-41.0f, 3.0f, 0.0f});
    box->rb->SetVelocity({-12.0f, 0.0f});
    h.StepFrames(2);
    EXPECT_GT(box->tf->position().x, -40.0f);
    EXPECT_GT(box->rb->velocity().x, 0.0f);
}

TEST_F(UnknownBoxTest, ADroppedBoxLandsWithAClang) {
    engine::AudioSource& clang = *Audio::instance->sfx[static_cast<size_t>(Consts::Sfx::MetalHit3)];
    // A clang left over from earlier would otherwise be taken for the landing.
    Audio::instance->StopAllSFX();
    ASSERT_GE(Drop(5.0f, 0.0f), 0);
    int heardAt = -1;
    for (int f = 0; f < 100 && heardAt < 0; ++f) {
        h.StepFrames(1);
        // heardAt keeps the first frame with the sound. Frame 0 would mean a sound at the spawn,
        // and -1 stays if 100 frames pass in silence; the check for at least 1 rejects both.
        if (clang.isPlaying()) heardAt = f;
    }
    EXPECT_GE(heardAt, 1) << "when it touches down, not when it appears";
    EXPECT_GE(clang.pitch, 0.9f);
    EXPECT_LE(clang.pitch, 1.0f);
}
