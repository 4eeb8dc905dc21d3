/*
 * Spawns the sky strike and the hand bolt with a list of numbers and checks what the attack record
 * holds and who is hit. Layer 12 aims at the player, the other layers at a recording enemy, so
 * hits are read from the player's hurt box or from the enemy. Positions are taken relative to the
 * camera. Each table case ends by restoring the shared player health or clearing the registry,
 * because the cases run in one scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "characters/AttackInfo.hpp"
#include "characters/HitBoxForPlayer.hpp"
#include "characters/TouchEvent.hpp"
#include "core/Cam.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/EnemyFixture.hpp"
#include "tests/weapons/Victims.hpp"
#include "weapons/Lightning1.hpp"
#include "weapons/Lightning2.hpp"

namespace {

using engine::Vec2;

class LightningTest : public EnemyFixture {
public:
    LightningTest() { cam = Cam::instance->tf->position().xy(); }
    // The hurt box's forwardedHits keeps counting through a test, so callers note its value first
    // and compare the difference.
    HitBoxForPlayer& PlayerHurtBox() {
        return *Player::instance->COL_HitBox->gameObject()->GetComponent<HitBoxForPlayer>();
    }
    /// dx from the middle of the view, at height y.
    Vec2 At(float dx, float y) const { return {cam.x + dx, y}; }
    // The camera position read once at construction; At builds on this copy and does not follow a
    // later camera move.
    Vec2 cam;
};

// A sky strike by layer: the hostile one shows its warning for the given time, then after 0.1 s
// the bolt falls on the spot; the others strike at once. The record pushes by the strike's lean
// and takes stun values only from the stunning zone types.
TEST_F(LightningTest, WarningTimeThenTheHitByLayer) {
    // The meaning of chance depends on the layer: on 12 it is the warning time in seconds, on 13
    // and 17 the stun chance passed to the record. So 0.5 is half a second, while 30 is a chance.
    struct Case {
        const char* what;
        float layer, scaleX, zoneType, chance, time;
        bool warns;
        const char* tag;
    } cases[] = {
        {"hostile, no warning time", 12, 1, 0, 0.0f, 0, true, "AttackZone"},
        {"hostile, half a second", 12, 1, 0, 0.5f, 0, true, "AttackZone"},
        {"the player's, shock stun", 13, -1, 1, 30.0f, 2, false, "ShockStunZone"},
        {"both sides', lightning stun", 17, -1, 2, 45.0f, 1.5f, false, "LightingStunZone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool onPlayer = c.layer == 12;
        Vec2 victim = At(4, 0);
        // Registered under number 4 for the cases that strike enemies; for a hostile strike the
        // player stands on the same spot instead.
        RecordingEnemy* enemy = onPlayer ? nullptr : RecordingEnemy::Make(h.scene(), victim, 4);
        if (onPlayer) Player::instance->transform()->SetPosition({victim.x, victim.y, 0});
        int playerHits = PlayerHurtBox().forwardedHits;
        auto hits = [&] { return onPlayer ? PlayerHurtBox().forwardedHits - playerHits : enemy->hits; };
        // Where the casters put it: the bolt meets the ground 3 units ahead of the copy.
        Vec2 at{victim.x - c.scaleX * Lightning1::kGroundOffset, 0};
        // The copy is shifted against its lean so that the bolt lands on the victim: with scaleX
        // -1 it stands 3 units to the right, with scaleX 1 it stands 3 to the left. The fractional
        // power 12.6 is there to show that the record stores a whole 12.
        Lightning1* s =
            Spawn<Lightning1>(Consts::Obj::Lightning1, at, {c.scaleX, 3, 12.6f, c.layer, c.zoneType, c.chance, c.time});
        ASSERT_NE(s, nullptr);
        // For the half-second case the bolt is due at 0.5 + 0.1 = 0.6 s; without a warning it is
        // due at once.
        float bolt = c.warns ? c.chance + Lightning1::kAfterWarning : 0.0f;
        if (c.warns) {
            // Half a second of warning gives checks at 0.27 s, where the mark shows, and 0.56 s,
            // inside the hidden gap. The last wait of 0.12 s ends at 0.68 s, just after the bolt.
            // With no warning time the same sums give 0.02, 0.06 and 0.18 s.
            h.StepSeconds(c.chance * 0.5 + 0.02);
            // With a warning time of 0 the mark has no period in which it must be visible, so it
            // is not checked.
            if (c.chance > 0) {
                EXPECT_TRUE(s->SR_IMG_AttackZone->enabled());
            }
            EXPECT_FALSE(s->SR_Lightning->enabled());
            h.StepSeconds(c.chance * 0.5 + 0.04);
            EXPECT_FALSE(s->SR_IMG_AttackZone->enabled()) << "hidden for the last 0.1 s";
            EXPECT_FALSE(s->SR_Lightning->enabled());
            EXPECT_EQ(hits(), 0);
            h.StepSeconds(bolt - (c.chance + 0.06) + 0.08);
        } else {
            h.StepSeconds(0.08);
            EXPECT_FALSE(s->SR_IMG_AttackZone->enabled()) << "no warning off the hostile layer";
        }
        EXPECT_TRUE(s->SR_Lightning->enabled());
        EXPECT_EQ(hits(), 1);
        const AttackInfo& r = *s->SCRT_AttackInfo;
        EXPECT_EQ(s->go->tag(), c.tag);
        // The push goes against the sign of scaleX: 1 gives -15 and pushes left, -1 gives 15 and
        // pushes right.
        EXPECT_FLOAT_EQ(r.force.x, -15.0f * c.scaleX);
        EXPECT_FLOAT_EQ(r.force.y, -30.0f);
        EXPECT_EQ(r.power, 12);
        EXPECT_EQ(r.kindOfWeapon, 6);
        EXPECT_EQ(r.type, c.layer == 13 ? 0 : 1);
        // A plain strike does not write these two fields, so their values then depend on the
        // copy's earlier use and are not compared.
        if (c.zoneType != 0) {
            EXPECT_FLOAT_EQ(r.chance, c.chance);
            EXPECT_FLOAT_EQ(r.time, c.time);
        }
        h.StepSeconds(1.0);
        EXPECT_FALSE(s->go->activeSelf()) << "the strike clip ends the copy";
        EXPECT_EQ(hits(), 1) << "one strike, one hit";
        // The next case may register a new enemy under the same number 4, so the old one is
        // switched off and the registry cleared. The player's health is refilled because the
        // hostile cases hurt him.
        if (enemy) enemy->gameObject()->SetActive(false);
        AllObjectsInfo::Reset();
        Player::instance->hp = 100;
    }
}

TEST_F(LightningTest, APlainStrikeKeepsTheStunOfTheCopysLastUse) {
    Lightning1* s = Spawn<Lightning1>(Consts::Obj::Lightning1, At(40, 0), {1, 3, 5, 13, 1, 25, 3});
    ASSERT_NE(s, nullptr);
    // Switching the copy off makes it free for the next spawn, and the test depends on getting
    // that same copy back.
    s->go->SetActive(false);
    // Zone type 0 comes with a new chance of 80 and time of 9, both of which must be ignored in
    // favour of the earlier 25 and 3.
    Lightning1* again = Spawn<Lightning1>(Consts::Obj::Lightning1, At(40, 0), {1, 3, 5, 13, 0, 80, 9});
    ASSERT_EQ(again, s);
    EXPECT_EQ(again->go->tag(), "AttackZone");
    EXPECT_FLOAT_EQ(again->SCRT_AttackInfo->chance, 25.0f);
    EXPECT_FLOAT_EQ(again->SCRT_AttackInfo->time, 3.0f);
}

// The staff's strike in play lands beside the current enemy, leaning back onto it.
TEST_F(LightningTest, TheStaffStrikesTheCurrentEnemy) {
    // The same strike is tried on an enemy standing on the ground and on one 6 units above it.
    struct Case {
        float feetY;
    } cases[] = {{0.0f}, {6.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feetY);
        RecordingEnemy* e = RecordingEnemy::Make(h.scene(), At(5, c.feetY), 4);
        Player::instance->grabingWeaponID = 6;
        // Must equal the number given to RecordingEnemy::Make, since this is how the strike finds
        // its enemy.
        TouchEvent::instance->currentEnemyNumber = 4;
        Player::instance->ShootArrow1(0, 1);
        h.StepSeconds(0.15);
        EXPECT_EQ(e->hits, 1);
        ASSERT_TRUE(e->last());
        // A push of +15 is what scaleX -1 gives in the layer test, the lean of a strike standing
        // to the right of its victim.
        EXPECT_FLOAT_EQ(e->last()->force.x, 15.0f);
        e->gameObject()->SetActive(false);
        h.StepSeconds(0.5);
        AllObjectsInfo::Reset();
    }
}

// The bolt from the hand runs along its angle and pushes that way.
TEST_F(LightningTest, TheHandBoltRunsAndPushesAlongItsAngle) {
    // The last case repeats angle 0 with the player on the other side, which proves that the bolt
    // does not reach backwards.
    struct Case {
        float angle;
        float playerDx;  // from the hand
        bool hit;
    } cases[] = {{180, -10, true}, {0, 10, true}, {0, -10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Player::instance->transform()->SetPosition({cam.x + c.playerDx, 0, 0});
        int before = PlayerHurtBox().forwardedHits;
        Lightning2* b = Spawn<Lightning2>(Consts::Obj::Lightning2, At(0, 2), {c.angle, 3, 14, 12, 0, 0, 0});
        ASSERT_NE(b, nullptr);
        // Angle 180 turns a push of 30 into -30 and angle 0 leaves it at 30. The y part is
        // compared with a tolerance because the sine of 180 degrees is not exactly zero in
        // floating point.
        EXPECT_NEAR(b->SCRT_AttackInfo->force.x, c.angle == 180 ? -30.0f : 30.0f, 1e-4f);
        EXPECT_NEAR(b->SCRT_AttackInfo->force.y, 0.0f, 1e-4f);
        h.StepSeconds(0.1);
        EXPECT_EQ(PlayerHurtBox().forwardedHits - before, c.hit ? 1 : 0);
        h.StepSeconds(1.0);
        EXPECT_FALSE(b->go->activeSelf());
        Player::instance->hp = 100;
    }
}

}  // namespace
