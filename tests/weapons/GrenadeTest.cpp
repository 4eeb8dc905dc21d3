/*
 * Tests grenades from the throw to the blast: flight and bounce, the fuse and its blink, the
 * arming and triggering of the proximity kind, and who is damaged or pushed at which distance.
 * Victims are spies entered by hand into the enemy registry, with position, hit size and life set
 * to known values. Most grenades are thrown through a helper that makes them kinematic, so
 * distances stay exact, and then either blown up directly or left to their fuse. A pooled grenade
 * keeps its explosion count between uses, and it goes inactive only in the physics steps after a
 * blast.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "characters/EnemySelecter.hpp"
#include "characters/FighterRig.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/DangerZoneInfo.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "enemies/Enemy0.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "modes/BackgroundStone.hpp"
#include "modes/BackgroundStoneManager.hpp"
#include "modes/DangerZone.hpp"
#include "tests/support/EnemyFixture.hpp"
#include "weapons/Grenade.hpp"
#include "weapons/Grenade_ElectricShock.hpp"

namespace {

using engine::Vec2;

// A victim that only writes down what reached it.
class BlastSpy final : public TypeOfEnemy {
public:
    // The record is the only effect: no life is taken and the force is not applied. A spy
    // therefore outlasts many blasts, and a change in its velocity can only come from the separate
    // push.
    void Damaged(AttackInfo& a) override {
        ++hits;
        power = a.power;
        force = a.force;
    }
    int hits = 0, power = 0;
    Vec2 force{};
};

// Game time: a hit's slow motion stretches real time.
void StepGameSeconds(GameHarness& h, double seconds) {
    // Time::time can be slowed by a hit, so frames are stepped until the game clock itself has
    // moved far enough.
    const double end = engine::Time::time + seconds;
    while (engine::Time::time < end - 1e-6) h.StepFrames(1);
}

class GrenadeTest : public EnemyFixture {
public:
    GrenadeTest() {
        Player::instance->showAvoidHintForBegginner = 0;
        // The stone generator is stopped so that no stones of its own take places in the position
        // list the rock cases read.
        if (BackgroundStoneManager* m = BackgroundStoneManager::instance) m->StopCoroutine(m->CO_GenStones);
        // At x 500 the player is far from the blasts; a case that needs it as a victim moves it
        // back.
        Player::instance->transform()->SetPosition({500, 0, 0});
    }
    // Builds a fighter and enters it in the registry by hand, in both the selecter list and the
    // enemy row, under the same slot. The enemy number goes in only through the object's name,
    // while the slot decides its place in the lists. The body stands 2 units below the given
    // point, and the row holds the point itself.
    BlastSpy* Victim(int slot, int enemyNumber, Vec2 at) {
        FighterRig::Options o;
        o.name = "Enemy" + std::to_string(enemyNumber) + "(Clone)";
        o.playerSide = false;
        o.position = {at.x, at.y - 2, 0};
        auto* e = FighterRig::Build<BlastSpy>(h.scene(), o);
        auto* sel = e->gameObject()->GetComponent<EnemySelecter>();
        sel->SCRT_TypeOfEnemy = e;
        e->arrayNumForAllObjectsInfo = slot;
        AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(slot)] = sel;
        Enemy& row = AllObjectsInfo::enemy[static_cast<size_t>(slot)];
        // Life above zero makes the row count as a live enemy; the hit size of 1 is what the
        // distance cases add to the reach.
        row.hp = 10;
        row.hitSize = 1;
        row.pos = at;
        return e;
    }
    Grenade* Throw(Vec2 at, std::initializer_list<float> data) {
        Grenade* g = Spawn<Grenade>(Consts::Obj::Grenade, at, data);
        // A kinematic body ignores gravity, so a grenade thrown with zero speed keeps its exact
        // distance to the victim.
        if (g && g->rb) g->rb->SetBodyType(engine::RigidbodyType2D::Kinematic);  // stays where the case puts it
        return g;
    }
    // The expected factor for damage to the player: with area 1 and level 1 it is 0.2 + 0.1 + 1 =
    // 1.3, so a power of 300 becomes 390.
    static float PlayerDamageFactor() {
        const int level = LevelController::instance ? LevelController::instance->level : 1;
        return static_cast<float>(AllAreasInfo::areaNumber) * 0.2f + static_cast<float>(level) * 0.1f + 1.0f;
    }
};

}  // namespace

TEST_F(GrenadeTest, ReachDecidesDamageAndKnockBackByDistanceSizeRockAndOwner) {
    // The order of the names matters: the two rocks come last, so one comparison with
    // ForegroundRock separates them from the fighters.
    enum Who { PlayerVictim, SmallEnemy, BigEnemy, ForegroundRock, BackgroundRock };
    // A fighter is damaged while its distance is less than hit size plus reach: 1 + 4 = 5 for the
    // timed kind and 1 + 6 = 7 for the proximity kind. Small enemies are pushed from there over
    // the next 5 units, up to but not including 10 for the timed kind. Both limits are strict, so
    // 5.0 is no longer damage and 10.0 no longer a push. Rocks use the reach alone.
    struct Case {
        const char* what;
        int kind;      // 0 timed (reach 4), 1 proximity (reach 6)
        float height;  // of the grenade and its victim
        Who victim;
        float distance;
        bool damaged, knockedBack;
    } cases[] = {
        {"player inside the reach", 0, 1, PlayerVictim, 4.9f, true, false},
        {"player exactly at hit size + reach", 0, 1, PlayerVictim, 5.0f, false, false},
        {"grunt inside the reach", 0, 1, SmallEnemy, 3.0f, true, false},
        {"grunt exactly at hit size + reach: thrown back only", 0, 1, SmallEnemy, 5.0f, false, true},
        {"grunt at the far end of the push band", 0, 1, SmallEnemy, 9.9f, false, true},
        {"grunt beyond the push band", 0, 1, SmallEnemy, 10.0f, false, false},
        {"boss inside the reach", 0, 1, BigEnemy, 4.0f, true, false},
        {"boss in the push band is never pushed", 0, 1, BigEnemy, 7.0f, false, false},
        {"mech grenade reaches further", 1, 1, SmallEnemy, 6.5f, true, false},
        {"mech grenade push band", 1, 1, SmallEnemy, 11.5f, false, true},
        {"foreground rock in reach breaks", 0, 0, ForegroundRock, 3.9f, true, false},
        {"foreground rock is measured without hit size", 0, 0, ForegroundRock, 4.0f, false, false},
        {"background rock survives", 0, 0, BackgroundRock, 1.0f, false, false},
        {"foreground rock below a high blast", 0, 3.5f, ForegroundRock, 2.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pool and the registry are emptied before each case, or victims, cracks and pieces of
        // the case before would be counted again.
        h.pool()->DeActiveAllObject();
        AllObjectsInfo::Reset();
        Player* p = Player::instance;
        // The large life total lets the player survive the blast, so the loss can be read as plain
        // damage.
        p->hp = p->maxHP = 100000;
        p->hitSize = 1;
        p->transform()->SetPosition({500, 0, 0});
        const Vec2 at{20, c.height};
        // Rocks stand on the floor whatever the height of the grenade, while fighters are put
        // level with it.
        const Vec2 victim{at.x + c.distance, c.victim >= ForegroundRock ? 0.0f : c.height};
        BlastSpy* spy = nullptr;
        if (c.victim == PlayerVictim) {
            p->transform()->SetPosition({at.x + c.distance, c.height, 0});
        } else if (c.victim == SmallEnemy || c.victim == BigEnemy) {
            spy = Victim(3, c.victim == SmallEnemy ? 0 : 55, victim);
        } else {
            h.Spawn(Consts::Obj::BackgroundStone, victim, {c.victim == ForegroundRock ? 1.0f : 0.0f});
            // The rock must hold entry 0, because the result is later read from that same entry.
            ASSERT_EQ(BackgroundStoneManager::instance->backgroundStonePosXList[0], victim.x);
        }
        Grenade* g = Throw(at, {static_cast<float>(c.kind), 0, 0, 5, 300});
        ASSERT_NE(g, nullptr);
        const float hpBefore = p->hp;
        // The fuse is 5 s, so the blast comes from this call alone, at the distance just set up.
        g->Explode();

        bool damaged = false, knocked = false;
        if (c.victim == PlayerVictim) {
            damaged = p->hp < hpBefore;
            if (damaged) {
                EXPECT_NEAR(p->attackPower, PlayerDamageFactor() * 300.0f, 1e-2f)
                    << "the player takes the power unrolled";
            }
        } else if (spy) {
            damaged = spy->hits > 0;
            // A pushed spy is frozen for 0.5 s and given the speed itself. A damaged one only has
            // the force in its record, so the two outcomes can't be confused.
            knocked = spy->freezingTime == 0.5f && spy->rb->velocity().magnitude() > 19.0f;
            if (damaged) {
                // Enemies take a rolled power of 0.9 to 1.3 times the base, here 270 to 390 from
                // 300.
                EXPECT_GE(spy->power, 270);
                EXPECT_LE(spy->power, 390);
            }
            if (damaged || knocked) {
                // The push has length 20 in both outcomes, but it has to be read from the record
                // after damage and from the body after a plain push.
                Vec2 push = damaged ? spy->force : spy->rb->velocity();
                EXPECT_NEAR(push.magnitude(), 20.0f, 1e-3f);
                EXPECT_GT(push.x, 0.0f) << "away from the blast";
                EXPECT_GT(push.y, 0.0f) << "from a point below the grenade";
            }
        } else {
            // A broken rock gives up its entry in the position list, which then reads kFree.
            damaged = BackgroundStoneManager::instance->backgroundStonePosXList[0] == BackgroundStoneManager::kFree;
        }
        EXPECT_EQ(damaged, c.damaged);
        EXPECT_EQ(knocked, c.knockedBack);
        // The ground cracks only under a low blast: the cases at heights 0 and 1 leave one crack,
        // the one at 3.5 leaves none. Broken mech pieces come only from the proximity kind.
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::GroundCrack), c.height < 2 ? 1 : 0);
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::MechBrokenPieces), c.kind == 1 ? 1 : 0);
        h.StepPhysics(2);
        EXPECT_FALSE(g->gameObject()->activeSelf()) << "back in the pool one step after the blast";
    }
}

TEST_F(GrenadeTest, EveryEnemyRollsItsOwnPowerAndABadRowSparesNobody) {
    Player::instance->hp = 100;
    BlastSpy* a = Victim(2, 0, {21, 1});
    // A live row with nobody behind it sits between the two victims.
    AllObjectsInfo::enemy[5].hp = 5;
    // The row lies exactly at the blast and has life left, so it passes for a target although no
    // enemy object was registered for it.
    AllObjectsInfo::enemy[5].pos = {20, 1};
    AllObjectsInfo::enemy[5].hitSize = 1;
    BlastSpy* b = Victim(9, 0, {19, 1});
    bool differs = false;
    // Two separate rolls can come out equal by chance, so one difference in eight blasts is
    // enough.
    for (int i = 0; i < 8; ++i) {
        Grenade* g = Throw({20, 1}, {0, 0, 0, 5, 1000});
        g->Explode();
        EXPECT_GE(a->power, 900);
        EXPECT_LE(a->power, 1300);
        EXPECT_GE(b->power, 900);
        EXPECT_LE(b->power, 1300);
        differs = differs || a->power != b->power;
        // Two steps let the grenade go back to the pool before the next throw.
        h.StepPhysics(2);
    }
    EXPECT_EQ(a->hits, 8);
    EXPECT_EQ(b->hits, 8) << "the victim after the bad row is still hit";
    EXPECT_TRUE(differs) << "one roll per enemy, not one for all";
    EXPECT_FLOAT_EQ(Player::instance->hp, 100) << "the player far away is not hit";
}

TEST_F(GrenadeTest, AGruntsThrownGrenadeExplodesOnItsFuseAndHurtsTheThrowerToo) {
    Enemy0* e = Spawn<Enemy0>(0, {0, 0}, {0});
    ASSERT_NE(e, nullptr);
    Still(*e);
    // The player is 2 units away, and 0.35 of that is 0.7, so the grenade stays close enough for
    // its thrower to be inside the reach.
    Player::instance->transform()->SetPosition({2, 0, 0});  // the drop keeps 0.35 of the player's distance
    // The hand is given a picture first; otherwise finding it empty after the throw would prove
    // nothing.
    e->SR_InHands[0]->sprite = Sprites::At(Sprites::instance->singleSpriteList, 0);
    const float hpBefore = e->hp;
    e->Throwing(0, true);  // dropped at its feet
    EXPECT_EQ(e->SR_InHands[0]->sprite, nullptr) << "the hand is empty";
    ASSERT_EQ(h.ActiveCopies(Consts::Obj::Grenade), 1);
    Grenade* g = AllObjectsInfo::SCRT_GrenadeList[0];
    EXPECT_EQ(g->SCRT_AttackInfo->arrayNumber, -999) << "nobody's blast";
    EXPECT_EQ(g->SCRT_AttackInfo->kindOfWeapon, 1000);
    // The checks at 3.4 s and 3.6 s enclose the moment at which the fuse runs out.
    StepGameSeconds(h, 3.4);
    EXPECT_EQ(g->explosions, 0);
    StepGameSeconds(h, 0.2);
    EXPECT_EQ(g->explosions, 1);
    EXPECT_LT(e->hp, hpBefore) << "the thrower stood in its own blast";
}

TEST_F(GrenadeTest, TheBlinkStartsOneSecondBeforeTheEndOrAfterATenthOfAShortFuse) {
    // Fuses of 1 s or more stay quiet until one second is left: 1.5 - 1 = 0.5 and 1.0 - 1 = 0. The
    // 0.5 s fuse is shorter than that and waits a tenth of itself, 0.05 s.
    struct Case {
        float fuse, quietUntil;
    } cases[] = {{0.5f, 0.05f}, {1.0f, 0.0f}, {1.5f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fuse);
        Grenade* g = Throw({40, 3}, {0, 0, 0, c.fuse, 10});
        ASSERT_NE(g, nullptr);
        // The same pooled copy may return with explosions already counted, so later checks compare
        // with this number.
        const int before = g->explosions;
        EXPECT_FLOAT_EQ(g->SR_ExplosionZone->color.a, 0.0f);
        EXPECT_FLOAT_EQ(g->SR_ExplosionZone->transform()->localScale().x, 8.0f) << "a disc of the blast's diameter";
        // A fuse without quiet time has no moment before the blink to look at. The others are
        // checked 0.02 s before it and, after a step of 0.04 s, 0.02 s behind it.
        if (c.quietUntil > 0.03f) {
            StepGameSeconds(h, c.quietUntil - 0.02f);
            EXPECT_FLOAT_EQ(g->SR_ExplosionZone->color.a, 0.0f);
        }
        StepGameSeconds(h, c.quietUntil > 0.03f ? 0.04 : 0.02);
        EXPECT_FLOAT_EQ(g->SR_ExplosionZone->color.a, 0.5f);
        EXPECT_EQ(g->explosions, before);
        // The clock is 0.02 s past quietUntil here, so this ends 0.02 s after the fuse. For 0.5 s
        // that is 0.07 + 0.45 = 0.52.
        StepGameSeconds(h, c.fuse - c.quietUntil);
        EXPECT_EQ(g->explosions, before + 1);
        h.StepPhysics(2);
        EXPECT_FALSE(g->gameObject()->activeSelf());
    }
}

TEST_F(GrenadeTest, AMechGrenadeArmsForASecondThenWaitsForAFighterOrTenSeconds) {
    // A grunt stands right beside it from the start: nothing happens before the arming second.
    Victim(4, 0, {61, 1});
    Grenade* g = Throw({60, 1}, {1, 0, 0, 0.8f, 10});
    ASSERT_NE(g, nullptr);
    EXPECT_FLOAT_EQ(g->circle->radius(), 1.0f);
    EXPECT_TRUE(g->GO_AT_MechGrenade->activeSelf());
    StepGameSeconds(h, 0.96);
    // A waiting mech grenade has kindOfAttack 1. The trigger turns it to 0, and only from then
    // does its fuse run.
    EXPECT_EQ(g->kindOfAttack, 1) << "still arming";
    StepGameSeconds(h, 0.1);
    EXPECT_EQ(g->kindOfAttack, 0) << "triggered by the grunt once armed";
    // Triggered about 1 s after the throw with a fuse of 0.8 s, it is due at 1.8 s; the clock now
    // stands at 1.88 s.
    StepGameSeconds(h, 0.82);
    EXPECT_EQ(g->explosions, 1);
    h.StepPhysics(2);

    // Nobody near: it goes off by itself ten seconds after the throw, one fuse later.
    AllObjectsInfo::Reset();
    // The registry was emptied just above, so the grunt of the first half no longer counts as a
    // fighter nearby.
    Grenade* alone = Throw({60, 1}, {1, 0, 0, 0.8f, 10});
    const int before = alone->explosions;
    StepGameSeconds(h, 9.9);
    EXPECT_EQ(alone->kindOfAttack, 1);
    EXPECT_FLOAT_EQ(alone->SR_ExplosionZone->color.a, 0.0f) << "an untriggered mech grenade does not blink";
    StepGameSeconds(h, 0.2);
    EXPECT_EQ(alone->kindOfAttack, 0);
    // The clock reaches 10.9 s, just past the ten seconds of waiting plus the fuse of 0.8 s.
    StepGameSeconds(h, 0.8);
    EXPECT_EQ(alone->explosions, before + 1);
}

TEST_F(GrenadeTest, AThrownGrenadeFliesSpinsAndBouncesOnTheFloor) {
    struct Case {
        float vx;
        bool spinsUp;
    } cases[] = {{8, true}, {-8, false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vx);
        // This one is spawned without the Throw helper, whose kinematic body would not fall or
        // bounce. The fuse of 10 s outlasts the 250 steps, about 5 s.
        Grenade* g = Spawn<Grenade>(Consts::Obj::Grenade, {100, 3}, {0, c.vx, 12, 10, 10});
        ASSERT_NE(g, nullptr);
        float spin = g->rb->angularVelocity();
        EXPECT_GE(std::abs(spin), 500.0f);
        EXPECT_LT(std::abs(spin), 1000.0f);
        // The spin is positive only for a throw to the right; a drop with no sideways speed turns
        // the same way as a throw to the left.
        EXPECT_EQ(spin > 0.0f, c.spinsUp);
        bool fell = false, bounced = false;
        float lowest = 100;
        for (int s = 0; s < 250; ++s) {
            h.StepPhysics(1);
            float vy = g->rb->velocity().y;
            if (vy < -5) fell = true;
            if (fell && vy > 2) bounced = true;
            lowest = std::min(lowest, g->tf->position().y);
            // The shadow is a child that must stay on the floor at height 0 while the grenade
            // rises, falls and turns, so it is checked after each step.
            EXPECT_NEAR(g->TF_Shadow->position().y, 0.0f, 1e-4f);
        }
        EXPECT_TRUE(bounced);
        EXPECT_GT(lowest, -0.1f) << "on the floor, never through it";
        // The long fuse is still running, so the grenade is blown up by hand to free it for the
        // next case.
        g->Explode();
        h.StepPhysics(2);
    }
}

TEST_F(GrenadeTest, BothGrenadesMarkTheBattleshipDangerMapOnlyAfterAThirdOfASecond) {
    RealTimeData::kindOfStage = Consts::Stage::BattleShipAttack;
    ASSERT_NE(DangerZone::instance, nullptr);
    // Converts a world point to its row and column in the danger map and reads the time stored
    // there.
    auto cell = [](Vec2 p) {
        return DangerZoneInfo::time[static_cast<size_t>(DangerZone::Row(p.y))]
                                   [static_cast<size_t>(DangerZone::Column(p.x))];
    };
    struct Case {
        const char* name;
        int kind;
        std::initializer_list<float> data;
    };
    const Case cases[] = {
        {"grenade", Consts::Obj::Grenade, {0, 0, 0, 5, 10}},
        {"shock grenade", Consts::Obj::Grenade_ElectricShock, {0, 0, 1.5f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The map is cleared for each grenade, or the mark of the first would pass for one of the
        // second.
        DangerZoneInfo::time = {};
        const Vec2 at{0, 7};
        // Asking for the rigid body instead of a grenade class lets the same code handle both
        // types.
        auto* body = Spawn<engine::Rigidbody2D>(c.kind, at, c.data);
        ASSERT_NE(body, nullptr);
        // Held still, the grenade stays over the one cell that is read; falling, it could mark
        // others instead.
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        engine::GameObject* g = body->gameObject();
        StepGameSeconds(h, 0.26);
        EXPECT_FLOAT_EQ(cell(at), 0.0f) << "nothing marked in the first 0.3 s";
        StepGameSeconds(h, 0.1);
        EXPECT_GT(cell(at), 0.3f) << "marked from 0.3 s on";
        g->SetActive(false);
    }
}
