/*
 * Checks the contract that attack objects share, using a bare subclass that adds nothing of its
 * own. Most tests place a probe, set it up through Init much as a pooled copy is set up for each
 * use, step the physics and then read the result on the victim: the hit record of a test enemy or
 * the forwarded count of the player's hurt box. Others call the direct hit, side wall, danger mark
 * and sound methods and read the outcome at once. Enemy slots, the stage number and the danger map
 * are global, so their state reaches beyond a single probe.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/HitBoxForEnemy.hpp"
#include "characters/HitBoxForPlayer.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/DangerZoneInfo.hpp"
#include "core/RealTimeData.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Scene.hpp"
#include "modes/DangerZone.hpp"
#include "modes/MechSideWallController.hpp"
#include "tests/characters/FighterFixture.hpp"
#include "tests/weapons/Victims.hpp"
#include "weapons/AttackObject.hpp"

namespace {

using engine::Vec2;

// The least attack object: everything it does is the shared contract's.
class Probe final : public AttackObject {
public:
    Probe() : AttackObject(2) {}
    // Can be called again on the same probe to imitate a reused copy. StopCo comes first so that a
    // routine left from the last use, such as danger marking, does not run on into the new one.
    // SetZoneType takes time before chance, the reverse of the order in which Arrow1 gets them at
    // spawn.
    void Init(int layer, int owner, int zoneType, float time, float chance, float power) {
        StopCo();
        SetAttackLayer(layer);
        SetOwner(owner);
        SetZoneType(zoneType, time, chance);
        SetRecord(power, 5, {4, 2});
    }
    void Sound(int n) const { PlaySFX(n); }
};

class AttackObjectTest : public FighterFixture {
public:
    // The body and collider are added before the Probe, so both already exist when it joins the
    // object. Gravity is off, so a probe stays at the height where it was placed, and the collider
    // is a trigger, so it reports contact without pushing the victim.
    Probe* MakeProbe(Vec2 pos) {
        engine::GameObject* go = h.scene().CreateGameObject("Probe");
        go->transform()->SetPosition({pos.x, pos.y, 0});
        go->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        auto* c = go->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(0.4f);
        c->SetIsTrigger(true);
        return go->AddComponent<Probe>();
    }
    RecordingEnemy* MakeRecordingEnemy(Vec2 pos, int number) { return RecordingEnemy::Make(h.scene(), pos, number); }
};

}  // namespace

TEST_F(AttackObjectTest, TheHurtBoxRoadByOwnerLayerZoneAndVictim) {
    // Where hit is false the tag is left empty and never compared. The enemy victim has number 3,
    // so owner 3 means the victim fired the shot itself and owner 5 means another enemy did.
    struct Case {
        const char* what;
        int layer, owner, zoneType;
        bool victimIsPlayer;
        bool hit;
        const char* tag;
    } cases[] = {
        {"hostile shot on the player", 12, 3, 0, true, true, "AttackZone"},
        {"hostile shot passes an enemy", 12, 5, 0, false, false, ""},
        {"player's shot on an enemy", 13, -1, 0, false, true, "AttackZone"},
        {"player's shot passes the player", 13, -1, 0, true, false, ""},
        {"both-sides shot of the player spares the player", 17, -1, 0, true, false, ""},
        {"both-sides shot of the player with a shock stun", 17, -1, 1, false, true, "ShockStunZone"},
        {"an enemy's shot spares its maker", 17, 3, 2, false, false, ""},
        {"an enemy's shot hurts another enemy", 17, 5, 2, false, true, "LightingStunZone"},
        {"ownerless shot on the player", 17, -999, 0, true, true, "AttackZone"},
        {"ownerless shot on an enemy", 17, -999, 0, false, true, "AttackZone"},
        {"freezing zone on the player", 17, -999, 3, true, false, ""},
        {"freezing zone on an enemy", 17, 5, 3, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vec2 at{0, 0};
        Player* player = c.victimIsPlayer ? MakePlayer({at.x, at.y, 0}) : nullptr;
        RecordingEnemy* enemy = c.victimIsPlayer ? nullptr : MakeRecordingEnemy(at, 3);
        // The circle of radius 0.4 covers x from -0.7 to 0.1 and y from 0.8 to 1.6, which is over
        // the body of a victim standing at the origin.
        Probe* p = MakeProbe({at.x - 0.3f, at.y + 1.2f});
        p->Init(c.layer, c.owner, c.zoneType, 2.5f, 60, 7.9f);
        // Layer 17 hits both sides but still counts as type 1; 13 is the one layer here that gives
        // 0.
        EXPECT_EQ(p->SCRT_AttackInfo->type, c.layer == 13 ? 0 : 1);
        EXPECT_EQ(p->targetTag, c.layer == 17 ? "All" : c.layer == 12 ? "Player" : "Enemy");
        h.StepPhysics(2);
        if (player) {
            auto* hb = player->COL_HitBox->gameObject()->GetComponent<HitBoxForPlayer>();
            EXPECT_EQ(hb->forwardedHits, c.hit ? 1 : 0);
            if (c.hit) {
                // This compares pointers, so the player's hurt box refers to the probe's live
                // record and not to a duplicate with equal values.
                EXPECT_EQ(hb->attackInfo, p->SCRT_AttackInfo) << "the copy's own record reaches the player";
                EXPECT_EQ(hb->attackInfo->kindOfAttack, c.tag);
            }
            player->gameObject()->SetActive(false);
        } else {
            EXPECT_EQ(enemy->hits, c.hit ? 1 : 0);
            // A failed EXPECT does not end the test, so the list is checked before last() is
            // dereferenced.
            if (c.hit && !enemy->seen.empty()) {
                EXPECT_EQ(enemy->last()->kindOfAttack, c.tag);
                EXPECT_EQ(enemy->last()->arrayNumber, c.owner);
                EXPECT_EQ(enemy->last()->power, 7) << "power truncated toward zero";
                EXPECT_EQ(enemy->last()->kindOfWeapon, 5);
                // Zone type 0 writes no stun, and this probe is new, so both fields still read
                // zero although Init was given 2.5 and 60.
                EXPECT_FLOAT_EQ(enemy->last()->time, c.zoneType == 0 ? 0.0f : 2.5f);
                EXPECT_FLOAT_EQ(enemy->last()->chance, c.zoneType == 0 ? 0.0f : 60.0f);
            }
            enemy->gameObject()->SetActive(false);
            // The next enemy case uses number 3 again, so the slot is emptied as well as the
            // object switched off.
            AllObjectsInfo::SCRT_EnemyList[3] = nullptr;
        }
        p->gameObject()->SetActive(false);
    }
}

TEST_F(AttackObjectTest, ZoneTypeZeroKeepsTheStunOfTheCopysLastUse) {
    Probe* p = MakeProbe({50, 5});
    // Type 1 stores 2 and 40. The later calls pass 9 and 90, values that would show up at once if
    // type 0 or an unknown type wrote them.
    p->Init(12, 3, 1, 2.0f, 40, 5);
    EXPECT_EQ(p->gameObject()->tag(), "ShockStunZone");
    p->Init(12, 3, 0, 9.0f, 90, 5);
    EXPECT_EQ(p->gameObject()->tag(), "AttackZone");
    EXPECT_FLOAT_EQ(p->SCRT_AttackInfo->time, 2.0f);
    EXPECT_FLOAT_EQ(p->SCRT_AttackInfo->chance, 40.0f);
    p->Init(12, 3, 7, 9.0f, 90, 5);
    EXPECT_EQ(p->gameObject()->tag(), "AttackZone") << "an unknown zone type changes nothing";
    EXPECT_FLOAT_EQ(p->SCRT_AttackInfo->chance, 40.0f);
}

// The direct road finds enemies through the rows of AllObjectsInfo and not through contact, so a
// row can look alive while no enemy object stands behind it.
TEST_F(AttackObjectTest, TheDirectRoadSkipsTheHurtBoxAndABadRowDoesNotEndTheWalk) {
    RecordingEnemy* near = MakeRecordingEnemy({60, 0}, 4);
    RecordingEnemy* far = MakeRecordingEnemy({90, 0}, 6);
    // A live row with no enemy behind it, before the real one in slot order.
    AllObjectsInfo::enemy[2].hp = 5;
    AllObjectsInfo::enemy[2].pos = {60, 2};
    AllObjectsInfo::enemy[2].hitSize = 1;
    // At height 30 the probe touches neither enemy, so the hits below can come from the direct
    // calls alone.
    Probe* p = MakeProbe({60, 30});
    p->Init(13, -1, 3, 1, 100, 12);
    // The near enemy at x 60 lies within radius 3 and the far one at x 90 does not. The result of
    // 1 also shows that the empty row 2, though in range, is not counted.
    EXPECT_EQ(p->HitEnemiesAround({60, 2}, 3), 1);
    EXPECT_EQ(near->hits, 1);
    ASSERT_TRUE(!near->seen.empty());
    EXPECT_EQ(near->last()->power, 12) << "a direct hit ignores the freezing tag's refusal";
    EXPECT_EQ(far->hits, 0);
    EXPECT_FALSE(p->HitDirect(2));
    EXPECT_FALSE(p->HitDirect(-999));
    // HitDirect goes by slot number without a range check: enemy 6 is 30 units away both across
    // and down.
    EXPECT_TRUE(p->HitDirect(6));
    EXPECT_EQ(far->hits, 1);
}

TEST_F(AttackObjectTest, SideWallsTurnTheCopyBackOnlyWhileTheyStand) {
    Probe* p = MakeProbe({-45, 5});
    auto* rb = p->rb;
    rb->SetVelocity({-10, 3});
    EXPECT_EQ(p->KeepInsideSideWalls(), 0) << "walls a billion away";
    ASSERT_NE(MechSideWallController::instance, nullptr);
    MechSideWallController::instance->Init(true, -40, 40, 0.5f, 60);
    // The result names the side: -1 for the left wall, 1 for the right, 0 when nothing was done.
    // From -45 the probe is put at -38, two units inside the wall at -40, and its speed of -10
    // becomes 10 while the vertical part stays.
    EXPECT_EQ(p->KeepInsideSideWalls(), -1);
    EXPECT_FLOAT_EQ(p->tf->position().x, -38);
    EXPECT_FLOAT_EQ(rb->velocity().x, 10);
    EXPECT_FLOAT_EQ(rb->velocity().y, 3);
    p->tf->SetPosition({41, 5, 0});
    rb->SetVelocity({-4, 0});
    EXPECT_EQ(p->KeepInsideSideWalls(), 1);
    EXPECT_FLOAT_EQ(p->tf->position().x, 38);
    EXPECT_FLOAT_EQ(rb->velocity().x, -4) << "already inward: speed and direction kept";
    // Now at 38 it is inside the limit, so a second call leaves it alone.
    EXPECT_EQ(p->KeepInsideSideWalls(), 0);
}

TEST_F(AttackObjectTest, DeActiveStopsHittingAtOnceAndReturnsTheCopyAfterOneStep) {
    Probe* p = MakeProbe({0, 20});
    p->Init(12, 3, 0, 0, 0, 5);
    h.StepPhysics(1);
    p->DeActive();
    // The collider goes off within the call, while the object stays active until the next physics
    // step.
    EXPECT_FALSE(p->col->enabled());
    EXPECT_TRUE(p->gameObject()->activeSelf());
    h.StepPhysics(1);
    EXPECT_FALSE(p->gameObject()->activeSelf());
}

TEST_F(AttackObjectTest, DangerMarksFollowTheFlightOnlyInTheBattleship) {
    ASSERT_NE(DangerZone::instance, nullptr);
    Probe* p = MakeProbe({0, 7});
    p->rb->SetVelocity({10, 0});
    p->StartDangerMarking(0.2f, {9, 18});
    // This step gives marking a chance to run, so the zero below shows that the stage held it
    // back.
    h.StepPhysics(1);
    EXPECT_FLOAT_EQ(DangerZoneInfo::time[2][30], 0.0f) << "not the battleship";
    RealTimeData::kindOfStage = 2;
    p->StartDangerMarking(0.2f, {9, 18});
    // Marked at once and again every 0.02 s, so the cells stay near 0.2 while it flies.
    auto cell = [](float x, float y) {
        // The table is indexed by row first, so y picks the first index and x the second.
        return DangerZoneInfo::time[static_cast<size_t>(DangerZone::Row(y))]
                                   [static_cast<size_t>(DangerZone::Column(x))];
    };
    // No step runs between the second start and these reads, so they see the immediate mark. The
    // offsets 9 and 18 are added to the probe's x of 0; x 30 and height 14 lie outside the marked
    // cells.
    EXPECT_NEAR(cell(0, 7), 0.2f, 1e-4f);
    EXPECT_NEAR(cell(9, 7), 0.2f, 1e-4f);
    EXPECT_NEAR(cell(18, 7), 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(cell(30, 7), 0.0f);
    EXPECT_FLOAT_EQ(cell(0, 14), 0.0f);
    p->StopCo();
    DangerZone::instance->Hide(0.2f);
    // Stepping 0.3 seconds outlasts the 0.2 written by the last mark.
    h.StepSeconds(0.3);
    EXPECT_LE(cell(0, 7), 0.0f) << "the map runs down once nothing marks it";
}

// An attack object's sounds are placed where it is; one already switched off (perhaps parked far
// away) sounds in the middle.
TEST_F(AttackObjectTest, ItsSoundsArePlacedWhereItIs) {
    struct Case {
        float dx;
        bool active;
        int side;  // -1 left, 0 middle, 1 right
    };
    const float camX = Cam::instance->transform()->position().x;
    const int n = Consts::Sfx::Mine;
    // The last case repeats the left position with the probe switched off, so a centred sound can
    // come from its inactive state alone.
    for (Case c : {Case{-8.0f, true, -1}, Case{8.0f, true, 1}, Case{-8.0f, false, 0}}) {
        SCOPED_TRACE(c.dx);
        Probe* p = MakeProbe({camX + c.dx, 3.0f});
        p->gameObject()->SetActive(c.active);
        p->Sound(n);
        // The pan belongs to the one shared source for this sound, so it is read before the next
        // case plays over it.
        const float pan = Audio::instance->sfx[static_cast<size_t>(n)]->panStereo;
        EXPECT_FLOAT_EQ(pan, c.side == 0 ? 0.0f : Audio::PanFor(camX + c.dx));
        if (c.side != 0) {
            // Multiplying by the side makes both directions positive: a pan of -0.2 on the left
            // gives 0.2.
            EXPECT_GT(pan * static_cast<float>(c.side), 0.1f) << "on its side";
        }
    }
}
