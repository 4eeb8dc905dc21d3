/*
 * Checks a drone that settles in the air, then heals a wounded boss through a beam while using up
 * its own lifetime, and that can itself be shot down. The drone's health sits in the shared enemy
 * table under its array number, while the heal amount and timer are on the drone. Damage reaches
 * it either directly through its selector or through a trigger contact in the physics step. Area
 * and level are set before a drone is spawned, and the expected numbers follow from them.
 */
#include <gtest/gtest.h>

#include "bosses/MechHealGenerator.hpp"
#include "characters/HPcontrollerForEnemy.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/Layers.hpp"
#include "core/Sprites.hpp"
#include "enemies/Enemy0.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "tests/support/EnemyFixture.hpp"
#include "tests/weapons/Victims.hpp"

namespace {

class MechHealGeneratorTest : public EnemyFixture {
public:
    // Area 3 and level 5 must be in place before a spawn, since the 90 health and 45 healing
    // expected below belong to them.
    MechHealGeneratorTest() {
        Player::instance->transform()->SetPosition({-14.0f, 0.0f, 0.0f});
        AllAreasInfo::areaNumber = 3;
        LevelController::instance->level = 5;
    }
    /// The drone the spawn bound to a character number.
    MechHealGenerator* Drone(engine::Vec2 at, float kind) {
        h.Spawn(Consts::Obj::MechHealGenerator, at, {kind});
        // The spawn result is not used; the drone is found through the registry instead. The first
        // active one wins, so a test that calls this again must first remove the earlier drone.
        for (EnemySelecter* s : AllObjectsInfo::SCRT_EnemyList) {
            if (s && s->SCRT_MechHealGenerator && s->gameObject()->activeSelf()) return s->SCRT_MechHealGenerator;
        }
        return nullptr;
    }
    RecordingEnemy* Boss(float x, float hp) {
        RecordingEnemy* e = RecordingEnemy::Make(h.scene(), {x, 0.0f}, 40);
        // This number is what sets the patient apart from the grunt in ItNeverHealsARegularEnemy,
        // which is built the same way but keeps its default and is not healed.
        e->gameObject()->GetComponent<EnemySelecter>()->kindOfCharacter = 55;
        e->maxHP = 1000.0f;
        e->hp = hp;
        return e;
    }
    // Returns a reference into the table, not a copy, so a later call shows the damage taken
    // since.
    static const Enemy& Row(const MechHealGenerator& d) {
        return AllObjectsInfo::enemy[static_cast<size_t>(d.arrayNumForAllObjectsInfo)];
    }
};

TEST_F(MechHealGeneratorTest, ItsHealthAndHealingGrowWithAreaAndLevel) {
    MechHealGenerator* d = Drone({0.0f, 5.0f}, 999.0f);
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(Row(*d).hp, 90.0f);
    EXPECT_FLOAT_EQ(d->addHPAmount, 45.0f);
    EXPECT_EQ(Row(*d).objName, "MechHealGenerator_Enemy_Obj(Clone)");
}

TEST_F(MechHealGeneratorTest, AThrownDroneFallsFirstADroppedOneFloatsAtOnce) {
    for (float kind : {1.0f, 999.0f}) {
        SCOPED_TRACE(kind);
        MechHealGenerator* d = Drone({0.0f, 6.0f}, kind);
        ASSERT_NE(d, nullptr);
        h.StepSeconds(0.6);
        // At 0.6 s the thrown drone is still under gravity while the dropped one already floats;
        // by 1.4 s both must float.
        EXPECT_FLOAT_EQ(d->rb->gravityScale(), kind == 1.0f ? 2.0f : 0.0f);
        h.StepSeconds(0.8);
        EXPECT_FLOAT_EQ(d->rb->gravityScale(), 0.0f);
        // The old drone is switched off and the registry cleared, so the next Drone() call cannot
        // hand back this one.
        d->go->SetActive(false);
        AllObjectsInfo::Reset();
    }
}

TEST_F(MechHealGeneratorTest, ItHealsAWoundedBossEveryHalfSecondAtTheCostOfItsLife) {
    RecordingEnemy* boss = Boss(4.0f, 100.0f);
    MechHealGenerator* d = Drone({0.0f, 6.0f}, 999.0f);
    ASSERT_NE(d, nullptr);
    // Stopping the drone keeps its distance to the boss fixed while the test waits.
    d->rb->SetVelocity({});
    h.StepSeconds(2.1);
    EXPECT_FLOAT_EQ(boss->hp, 100.0f) << "it settles for 2 s first";
    h.StepSeconds(1.0);
    // About 1.1 s of healing at one heal per half second gives two or three heals, depending on
    // where the first falls, so the boss ends between 190 and 235.
    EXPECT_GE(boss->hp, 100.0f + 2 * 45.0f);
    EXPECT_LE(boss->hp, 100.0f + 3 * 45.0f);
    EXPECT_TRUE(d->SR_LineEffectList->enabled()) << "the beam shows while it heals";
    // Out of 30 s, two heals take 4 and at least 2 more have run, which leaves no more than 24.
    EXPECT_LE(d->deactiveTimer, 30 - 2 * 2 - 2) << "each heal costs 2 s besides the running seconds";
    boss->hp = boss->maxHP;
    // Two steps are far less than the half second between heals, so the beam must react to the
    // full health itself and not wait for the next heal.
    h.StepPhysics(2);
    EXPECT_FALSE(d->SR_LineEffectList->enabled()) << "a healed-up patient is dropped at once";
}

// The boss's bar climbs with each heal, not only at the boss's next hit.
TEST_F(MechHealGeneratorTest, TheBossBarClimbsWithTheHeal) {
    HPcontrollerForEnemy* bar = HPcontrollerForEnemy::instance;
    ASSERT_NE(bar, nullptr);
    RecordingEnemy* boss = Boss(4.0f, 100.0f);
    // Puts the bar at 100 of 1000, a fill of 0.1, as the level to climb from.
    bar->ShowHP(200.0f, 100.0f, 1000.0f);
    MechHealGenerator* d = Drone({0.0f, 6.0f}, 999.0f);
    ASSERT_NE(d, nullptr);
    d->rb->SetVelocity({});
    h.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(bar->IMG_HP->fillAmount(), 0.1f) << "nothing healed yet";
    h.StepSeconds(1.6);
    ASSERT_GT(boss->hp, 100.0f);
    EXPECT_GT(bar->IMG_HP->fillAmount(), 0.1f + 0.02f);
    // The bar may trail the boss's real share while it climbs but must not run ahead of it.
    EXPECT_LE(bar->IMG_HP->fillAmount(), boss->hp / boss->maxHP + 1e-4f);
    h.StepSeconds(1.0);
    // One heal is worth 45 / 1000 = 0.045 of the bar, so a tolerance of 0.03 still fails a bar
    // that has missed a whole heal.
    EXPECT_NEAR(bar->IMG_HP->fillAmount(), boss->hp / boss->maxHP, 0.03f) << "it catches up with the boss";
}

TEST_F(MechHealGeneratorTest, ItNeverHealsARegularEnemy) {
    RecordingEnemy* grunt = RecordingEnemy::Make(h.scene(), {4.0f, 0.0f}, 40);
    grunt->maxHP = 1000.0f;
    grunt->hp = 100.0f;
    MechHealGenerator* d = Drone({0.0f, 6.0f}, 999.0f);
    ASSERT_NE(d, nullptr);
    // Four seconds is well past the 2 s of settling, by which time a boss would have been healed.
    h.StepSeconds(4.0);
    EXPECT_FLOAT_EQ(grunt->hp, 100.0f);
    EXPECT_FALSE(d->SR_LineEffectList->enabled());
}

TEST_F(MechHealGeneratorTest, HostileHitsCostItAFifthAndItBurstsAtZero) {
    MechHealGenerator* d = Drone({0.0f, 6.0f}, 999.0f);
    ASSERT_NE(d, nullptr);
    EnemySelecter* sel = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(d->arrayNumForAllObjectsInfo)];
    AttackInfo& hostile = Hit(100);
    // Type 1 counts as hostile and does a fifth of its power: 100 / 5 = 20, so 90 drops to 70.
    hostile.type = 1;
    sel->Damaged(hostile);
    EXPECT_FLOAT_EQ(Row(*d).hp, 70.0f);
    AttackInfo& players = Hit(100);
    // Type 0 is a player's hit and counts in full. Its 100 exceeds the 70 left, whereas a fifth of
    // it would leave 50.
    players.type = 0;
    sel->Damaged(players);
    EXPECT_LE(Row(*d).hp, 0.0f);
    h.StepPhysics(2);
    EXPECT_FALSE(d->go->activeSelf());
    // The slot must be emptied as well as the object switched off, or searches through the list
    // would still find the drone.
    EXPECT_EQ(AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(d->arrayNumForAllObjectsInfo)], nullptr);
}

TEST_F(MechHealGeneratorTest, AGruntWithTheDroneInHandThrowsIt) {
    Enemy0* grunt = Spawn<Enemy0>(0, {3.0f, 0.0f}, {0});
    ASSERT_NE(grunt, nullptr);
    Still(*grunt);
    // The sprite in the first hand is all that marks the grunt as carrying a drone here;
    // Throwing(0, ...) then has to turn it into a real one.
    grunt->SR_InHands[0]->sprite = Sprites::At(Sprites::instance->singleSpriteList, 4);
    grunt->Throwing(0, false);
    MechHealGenerator* d = nullptr;
    for (EnemySelecter* s : AllObjectsInfo::SCRT_EnemyList) {
        if (s && s->SCRT_MechHealGenerator) d = s->SCRT_MechHealGenerator;
    }
    ASSERT_NE(d, nullptr);
    EXPECT_GT(Row(*d).hp, 0.0f);
    EXPECT_GT(d->rb->velocity().y, 15.0f) << "thrown up and out";
}

TEST_F(MechHealGeneratorTest, ItsZoneContactTakesOwnedHitsAndIgnoresAnOwnerlessRecord) {
    MechHealGenerator* d = Drone({0.0f, 6.0f}, 999.0f);
    ASSERT_NE(d, nullptr);
    h.StepPhysics(1);
    d->rb->SetVelocity({});
    // Heavy drag together with zero velocity holds the drone still, so the zone placed on it stays
    // in contact.
    d->rb->SetDrag(100.0f);
    engine::GameObject* zone = h.scene().CreateGameObject("Zone");
    zone->SetLayer(Layers::AnyAttack);
    zone->SetTag("AttackZone");
    auto* body = zone->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    auto* c = zone->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(1.5f);
    c->SetIsTrigger(true);
    AttackInfo& a = *zone->AddComponent<AttackInfo>();
    a.power = 30;
    a.type = 0;
    // An owner of -999 stands for nobody, and the contact must then leave the health at 90.
    a.arrayNumber = -999;
    zone->transform()->SetPosition({d->transform()->position().x, d->transform()->position().y + 0.6f, 0.0f});
    h.StepPhysics(2);
    EXPECT_FLOAT_EQ(Row(*d).hp, 90.0f) << "a record of nobody is its own";
    a.arrayNumber = 3;
    // Switching the collider off and on ends the running contact and starts a new one, so the
    // record is met again now that it has an owner.
    c->SetEnabled(false);
    c->SetEnabled(true);
    h.StepPhysics(2);
    // The contact takes the full power of this type 0 record: 90 - 30 = 60.
    EXPECT_FLOAT_EQ(Row(*d).hp, 60.0f);
}

}  // namespace
