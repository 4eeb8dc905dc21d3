#include <gtest/gtest.h>

#include <string>

#include "characters/AttackInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/Pool.hpp"
#include "enemies/WeaponDropingMagicCircle.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "tests/support/PlayerFixture.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

constexpr int kSword = 1;
constexpr int kHostile = 12;

// The player standing in area 1 with an empty field; no stage spawns the circle, so the test
// spawns it through the pool where the player stands or beside.
class WeaponDropingMagicCircleTest : public PlayerFixture {
public:
    void SetUp() override {
        PlayerFixture::SetUp();
        StartAreaOnAnEmptyField();
        P().hp = P().maxHP = 100.0f;
    }

    WeaponDropingMagicCircle* SpawnCircle(engine::Vec2 at, float power) {
        h().Spawn(Consts::Obj::WeaponDropingMagicCircle, at, {kHostile, 3, power});
        for (WeaponDropingMagicCircle* c : AllObjectsInfo::SCRT_WeaponDropingMagicCircle) {
            if (c && c->gameObject()->activeSelf()) return c;
        }
        return nullptr;
    }
    /// Frames up to the given time since the spawn.
    void StepTo(double& now, double t) {
        if (t > now) h().StepSeconds(t - now);
        now = t;
    }
};

// The circle waits out its fading warning, then strikes the player on it at once, or one
// second later gives up without a hit; a struck player loses the weapon in hand onto the floor,
// where it can be picked up again.
TEST_F(WeaponDropingMagicCircleTest, StrikesThePlayerInReachAfterTheWarning) {
    struct Case {
        const char* what;
        int weapon;
        float playerDx;      // from the circle
        double walkInAt;     // the player steps onto the circle then; < 0 never
        double switchOffAt;  // the circle is switched off then; < 0 never
        DefenseType defense;
        bool struck;
    } cases[] = {
        {"on the circle with a sword", kSword, 0, -1, -1, DefenseType::normal, true},
        {"on the circle empty-handed", 0, 0, -1, -1, DefenseType::normal, true},
        {"steps on while it turns", kSword, 12, 0.7, -1, DefenseType::normal, true},
        {"out of reach", kSword, 12, -1, -1, DefenseType::normal, false},
        {"steps on after it gave up", kSword, 12, 1.35, -1, DefenseType::normal, false},
        {"behind a lightning shield", kSword, 0, -1, -1, DefenseType::lightningShield, false},
        {"circle switched off before the strike", kSword, 0, -1, 0.15, DefenseType::normal, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h().pool()->DeActiveAllObject();
        P().hp = 100.0f;
        P().defenseType = c.defense;
        if (P().SCRT_WeaponAbility) P().WeaponGetOrDrop("Player", false, 1, P().grabingWeaponID, -99);
        if (c.weapon != 0) {
            P().WeaponGetOrDrop("Player", true, 1, c.weapon, -1);
            P().grabingWeaponID = c.weapon;
        }
        WeaponAbility* held = P().SCRT_WeaponAbility;
        engine::Vec2 feet = Pos();
        engine::Vec2 circleAt{feet.x - c.playerDx, feet.y};
        WeaponDropingMagicCircle* m = SpawnCircle(circleAt, 10);
        ASSERT_NE(m, nullptr);
        double now = 0.0;
        if (c.switchOffAt >= 0) {
            StepTo(now, c.switchOffAt);
            m->gameObject()->SetActive(false);
        }
        StepTo(now, 0.22);
        EXPECT_EQ(P().hp, 100.0f) << "no strike while the warning fades";
        if (c.walkInAt >= 0) {
            StepTo(now, c.walkInAt);
            P().transform()->SetPosition({circleAt.x, feet.y, 0.0f});
        }
        StepTo(now, c.walkInAt >= 0 ? c.walkInAt + 0.3 : 0.6);
        EXPECT_EQ(P().hp < 100.0f, c.struck);
        EXPECT_EQ(P().SCRT_WeaponAbility == nullptr, c.struck || c.weapon == 0);
        if (c.struck) {
            EXPECT_EQ(P().grabingWeaponID, 0);
            const engine::Vec2 force = m->SCRT_AttackInfo->force;
            EXPECT_NEAR(force.magnitude(), WeaponDropingMagicCircle::kPush, 1e-3f);
            EXPECT_GT(force.y, 0.0f) << "pushed up and away from below the circle";
        }
        if (held && c.struck) {
            EXPECT_FALSE(held->withOwner);
            EXPECT_EQ(held->equipType, "Pickup");
            EXPECT_TRUE(held->gameObject()->activeSelf()) << "the weapon lies on the floor";
        }
        StepTo(now, 1.6);
        EXPECT_FALSE(m->gameObject()->activeSelf()) << "the attack clip ends the circle";
        EXPECT_EQ(P().hp < 100.0f, c.struck) << "one strike at most";
        P().transform()->SetPosition({feet.x, feet.y, 0.0f});
    }
    P().defenseType = DefenseType::normal;
}

// What the player sees: the warning fades over a quarter second, then the drawn circle turns.
TEST_F(WeaponDropingMagicCircleTest, TheWarningFadesAndTheCircleTurns) {
    engine::Vec2 away{Pos().x + 12.0f, 0.0f};
    WeaponDropingMagicCircle* m = SpawnCircle(away, 10);
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->SR_AttackZone, nullptr);
    ASSERT_NE(m->SR_Circle, nullptr);
    EXPECT_NE(m->SR_Circle->sprite, nullptr);
    h().StepSeconds(0.1);
    EXPECT_TRUE(m->at->IsName("MagicCircle1Idle"));
    EXPECT_GT(m->SR_AttackZone->color.a, 0.1f);
    EXPECT_LT(m->SR_AttackZone->color.a, 0.5f);
    h().StepSeconds(0.3);
    EXPECT_EQ(m->SR_AttackZone->color.a, 0.0f);
    EXPECT_TRUE(m->at->IsName("MagicCircle1Rotation"));
    EXPECT_GT(m->SR_Circle->color.a, 0.5f);
    EXPECT_EQ(m->ps->particleCount(), 0) << "the burst waits for the strike";
    float turned = m->SR_Circle->transform()->localRotation();
    h().StepSeconds(0.2);
    EXPECT_NE(m->SR_Circle->transform()->localRotation(), turned);
    EXPECT_GT(m->dist, 10.0f);
}

}  // namespace
