#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "characters/AttackInfo.hpp"
#include "characters/HitBoxForPlayer.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "enemies/Enemy5.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/EnemyFixture.hpp"
#include "tests/weapons/Victims.hpp"
#include "weapons/Arrow1.hpp"
#include "weapons/Arrow2.hpp"

namespace {

using engine::Vec2;

class ArrowTest : public EnemyFixture {
public:
    ArrowTest() { cam = Cam::instance->tf->position().xy(); }
    Arrow1* Shoot(Vec2 from, Vec2 vel, int layer, int owner, int kind, float chance = 0, float time = 0) {
        return Spawn<Arrow1>(Consts::Obj::Arrow1, from,
                             {static_cast<float>(layer), static_cast<float>(owner), 9.7f, vel.x, vel.y,
                              static_cast<float>(kind), chance, time});
    }
    bool Flying(const Arrow1* a) const { return a->go->activeSelf(); }
    /// dx from the middle of the view, at height y.
    Vec2 At(float dx, float y) const { return {cam.x + dx, y}; }
    Vec2 cam;
};

// Who an arrow strikes and whether it flies on, by kind: three enemies stand in its line.
TEST_F(ArrowTest, PiercingAndTheZoneTagByKind) {
    struct Case {
        int kind;
        const char* tag;  // "" where no hurt box takes it
        bool stun;        // chance and time come from the spawn data
        bool pierces;
    } cases[] = {
        {0, "AttackZone", false, false},      {1, "ShockStunZone", true, false},
        {2, "LightingStunZone", true, false}, {3, "", true, false},
        {4, "AttackZone", false, true},       {5, "LightingStunZone", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        RecordingEnemy* line[] = {RecordingEnemy::Make(h.scene(), At(6, 0), 3),
                                  RecordingEnemy::Make(h.scene(), At(10, 0), 5),
                                  RecordingEnemy::Make(h.scene(), At(14, 0), 7)};
        // A kind that writes no stun keeps a copy's last one: start every copy from none.
        for (Arrow1* x : AllObjectsInfo::SCRT_Arrow1List) {
            if (x && x->SCRT_AttackInfo) x->SCRT_AttackInfo->chance = x->SCRT_AttackInfo->time = 0.0f;
        }
        Arrow1* a = Shoot(At(0, 2), {60, 0}, 13, -1, c.kind, 40, 2);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->sr->color.r, c.pierces ? 0.0f : 1.0f) << "the piercing kinds are black";
        // Past the third and still in view.
        h.StepSeconds(0.3);
        bool damages = c.tag[0] != '\0';
        int expected[] = {damages ? 1 : 0, damages && c.pierces ? 1 : 0, damages && c.pierces ? 1 : 0};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(line[i]->hits, expected[i]) << "enemy " << i;
            if (!line[i]->last()) continue;
            EXPECT_EQ(line[i]->last()->kindOfAttack, c.tag);
            EXPECT_EQ(line[i]->last()->kindOfWeapon, 5);
            EXPECT_EQ(line[i]->last()->power, 9);
            EXPECT_FLOAT_EQ(line[i]->last()->force.x, 18.0f) << "30 % of the launch speed along the ground";
            EXPECT_FLOAT_EQ(line[i]->last()->chance, c.stun ? 40.0f : 0.0f);
        }
        EXPECT_EQ(Flying(a), c.pierces) << "only a piercing arrow is still on its way";
        for (RecordingEnemy* e : line) e->gameObject()->SetActive(false);
        a->go->SetActive(false);
        AllObjectsInfo::Reset();
    }
}

TEST_F(ArrowTest, APlainArrowKeepsTheStunOfTheCopysLastUse) {
    Arrow1* a = Shoot(At(0, 10), {0, 1}, 12, 3, 1, 35, 1.5f);
    ASSERT_NE(a, nullptr);
    a->go->SetActive(false);
    Arrow1* b = Shoot(At(0, 10), {0, 1}, 12, 3, 0, 90, 9);
    ASSERT_EQ(b, a) << "the same copy comes back";
    EXPECT_EQ(b->go->tag(), "AttackZone");
    EXPECT_FLOAT_EQ(b->SCRT_AttackInfo->chance, 35.0f);
    EXPECT_FLOAT_EQ(b->SCRT_AttackInfo->time, 1.5f);
}

// An arrow never ends on its maker: the player's passes the player, an enemy's passes the enemy
// that shot it and ends on the next one its layer meets.
TEST_F(ArrowTest, AnArrowPassesItsOwnerAndEndsOnTheNextCharacter) {
    struct Case {
        const char* what;
        int layer, owner;
        bool playerFirst;  // the player stands where the first enemy would
        int hits[3];       // of the three in line (the player's counted in its hurt box)
    } cases[] = {
        {"an enemy's arrow on both sides' layer", 17, 3, false, {0, 1, 0}},
        {"the player's arrow on both sides' layer", 17, -1, true, {0, 1, 0}},
        {"a hostile arrow on the player", 12, 5, true, {1, 0, 0}},
        {"the player's arrow passes the player", 13, -1, true, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* hurt = Player::instance->COL_HitBox->gameObject()->GetComponent<HitBoxForPlayer>();
        int playerHits = hurt->forwardedHits;
        Player::instance->transform()->SetPosition({cam.x + (c.playerFirst ? 6.0f : -8.0f), 0, 0});
        RecordingEnemy* first = c.playerFirst ? nullptr : RecordingEnemy::Make(h.scene(), At(6, 0), 3);
        RecordingEnemy* second = RecordingEnemy::Make(h.scene(), At(10, 0), 5);
        RecordingEnemy* third = RecordingEnemy::Make(h.scene(), At(14, 0), 7);
        Arrow1* a = Shoot(At(0, 2), {60, 0}, c.layer, c.owner, 0);
        ASSERT_NE(a, nullptr);
        h.StepSeconds(0.4);
        EXPECT_EQ(c.playerFirst ? hurt->forwardedHits - playerHits : first->hits, c.hits[0]);
        EXPECT_EQ(second->hits, c.hits[1]);
        EXPECT_EQ(third->hits, c.hits[2]);
        EXPECT_FALSE(Flying(a));
        for (RecordingEnemy* e : {first, second, third}) {
            if (e) e->gameObject()->SetActive(false);
        }
        AllObjectsInfo::Reset();
        Player::instance->hp = 100;
    }
}

// An arrow that leaves the view in its direction of travel or flies kLife seconds ends without a
// stuck arrow.
TEST_F(ArrowTest, WhereAnArrowEndsInTheAir) {
    struct Case {
        const char* what;
        Vec2 from, vel;
        double stillAt, goneBy;  // seconds
    } cases[] = {
        {"straight up past the top edge", {0, 2}, {0, 40}, 0.5, 0.75},
        {"left past the left edge", {0, 14}, {-50, 0}, 0.35, 0.5},
        {"high and slow for its whole life", {0, 2}, {0, 16}, 2.9, 3.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int stuckBefore = h.ActiveCopies(Consts::Obj::Arrow2);
        Arrow1* a = Shoot(At(c.from.x, c.from.y), c.vel, 13, -1, 0);
        ASSERT_NE(a, nullptr);
        h.StepSeconds(c.stillAt);
        EXPECT_TRUE(Flying(a));
        h.StepSeconds(c.goneBy - c.stillAt);
        EXPECT_FALSE(Flying(a));
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::Arrow2), stuckBefore);
    }
}

// An arrow that comes down leaves a stuck arrow at its launch angle (its flight never turns it)
// for a second, with dust and its sound.
TEST_F(ArrowTest, AnArrowThatComesDownSticks) {
    struct Case {
        Vec2 vel;
    } cases[] = {{{10, -30}}, {{-25, -5}}, {{12, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vel.x);
        Arrow1* a = Shoot(At(0, 6), c.vel, 13, -1, 0);
        ASSERT_NE(a, nullptr);
        int steps = 0;
        while (h.ActiveCopies(Consts::Obj::Arrow2) == 0 && steps++ < 100) h.StepPhysics(1);
        ASSERT_EQ(h.ActiveCopies(Consts::Obj::Arrow2), 1);
        EXPECT_TRUE(Audio::instance->sfx[Consts::Sfx::ArrowHitTheGround]->isPlaying());
        EXPECT_GE(h.ActiveCopies(Consts::Obj::DustEffect1), 1);
        Arrow2* s = AllObjectsInfo::SCRT_Arrow2List[0];
        EXPECT_FLOAT_EQ(s->tf->position().y, 0.0f);
        float launch = std::fmod(std::atan2(c.vel.y, c.vel.x) * 180.0f / 3.14159265f + 360.0f, 360.0f);
        EXPECT_NEAR(s->tf->rotation(), launch, 0.01f);
        h.StepPhysics(2);
        EXPECT_FALSE(Flying(a));
        h.StepSeconds(0.8);
        EXPECT_TRUE(s->go->activeSelf());
        h.StepSeconds(0.3);
        EXPECT_FALSE(s->go->activeSelf());
    }
}

// The common archer's arrow in play: shot at the player, it reaches the player's hurt box.
TEST_F(ArrowTest, TheArchersArrowHurtsThePlayer) {
    Enemy5* archer = Spawn<Enemy5>(11, At(12, 0));
    ASSERT_NE(archer, nullptr);
    Still(*archer);
    Put(*archer, {.enemyX = cam.x + 12, .playerX = cam.x, .facingLeft = true});
    auto* hurt = Player::instance->COL_HitBox->gameObject()->GetComponent<HitBoxForPlayer>();
    int before = hurt->forwardedHits;
    archer->ShootArrow(0.0f);
    h.StepSeconds(0.5);
    EXPECT_EQ(hurt->forwardedHits - before, 1);
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::Arrow1), 0);
}

}  // namespace
