/*
 * Puts attack boxes on top of fighters' hurt boxes, steps the physics, and checks which contacts
 * are forwarded and what force they leave in the attack record. An ordinary force passes through
 * unchanged. A coded one, such as x = 99030 with y = 20, is replaced by a vector of length 20,
 * pointing along the angle from attack to victim plus 30. Fighters are given 0 hp in most tests so
 * that knock-back does not disturb the positions the angle is computed from.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/HitBoxForEnemy.hpp"
#include "characters/HitBoxForPlayer.hpp"
#include "core/Calc.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/characters/FighterFixture.hpp"

namespace {

using engine::Vec2;

class HitBoxTest : public FighterFixture {
public:
    // A free attack object: a trigger on a gravity-free dynamic body carrying a record.
    AttackInfo* Attack(Vec2 pos, const std::string& tag, int arrayNumber, Vec2 force, bool withRecord = true) {
        // The parts are added in order of need: a record is optional, and without one the function
        // returns null although the attack box itself stays in the scene.
        engine::GameObject* go = h.scene().CreateGameObject("Attack");
        go->SetTag(tag);
        go->transform()->SetPosition({pos.x, pos.y, 0});
        auto* rb = go->AddComponent<engine::Rigidbody2D>();
        // Without gravity the box stays where the test placed it while the steps run.
        rb->SetGravityScale(0);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.5f, 0.5f});
        box->SetIsTrigger(true);
        if (!withRecord) return nullptr;
        auto* info = go->AddComponent<AttackInfo>();
        info->arrayNumber = arrayNumber;
        info->force = force;
        // A power above zero, so the attack is not an empty one.
        info->power = 7;
        return info;
    }
};

TEST_F(HitBoxTest, EnemyHurtBoxFiltersAndResolvesByCase) {
    // A row is forwarded only if its tag is accepted, a record is present and the number is not
    // the victim's own. The enemy below has number 3, so the last row is dropped, while 7 and -1
    // get through.
    struct Case {
        const char* tag;
        int arrayNumber;
        Vec2 force;
        bool record;
        bool forwarded;
        float resolvedAdd;  // < -1000: force kept as it is
    } cases[] = {
        {"AttackZone", -1, {12, 5}, true, true, -9999},
        {"ShockStunZone", -1, {12, 5}, true, true, -9999},
        {"LightingStunZone", 7, {99030, 20}, true, true, 30},
        {"AttackZone", -1, {-99045, 40}, true, true, 45},
        {"FreezingZone", -1, {12, 5}, true, false, -9999},
        {"SomethingElse", -1, {12, 5}, true, false, -9999},
        {"AttackZone", -1, {12, 5}, false, false, -9999},
        {"AttackZone", 3, {12, 5}, true, false, -9999},  // its own swing
    };
    for (const Case& c : cases) {
        TypeOfEnemy* enemy = MakeEnemy({0, 0, 0});
        auto* sel = enemy->gameObject()->GetComponent<EnemySelecter>();
        enemy->arrayNumForAllObjectsInfo = 3;
        enemy->hp = 0;  // the hurt box alone: a body at 0 hp takes no knock-back from what it is handed
        // The scene's own player stands in the swing too; its knock-back would shove the enemy.
        if (Player::instance) Player::instance->hp = 0;
        auto* hb = enemy->COL_HitBox->gameObject()->GetComponent<HitBoxForEnemy>();
        // Checks the link from hurt box to selecter first, as forwarding has nowhere to go without
        // it.
        ASSERT_EQ(hb->SCRT_EnemySelecter, sel);
        Vec2 atk{-0.6f, 1.2f};
        AttackInfo* info = Attack(atk, c.tag, c.arrayNumber, c.force, c.record);
        h.StepPhysics(2);
        EXPECT_EQ(hb->forwardedHits, c.forwarded ? 1 : 0) << c.tag << " " << c.force.x;
        if (!info || !c.forwarded) {
            if (info) {
                EXPECT_FLOAT_EQ(info->force.x, c.force.x) << "a dropped contact leaves the record";
            }
            enemy->gameObject()->SetActive(false);
            continue;
        }
        // The hurt box writes the tag of the attack object into the record, so later code can read
        // the kind of hit from there.
        EXPECT_EQ(info->kindOfAttack, c.tag);
        EXPECT_EQ(hb->attackInfo, info);
        Vec2 want = c.force;
        if (c.resolvedAdd > -1000) {
            // The bodies settle a little after the hit: check the angle used against the
            // positions now, and the vector against that angle exactly.
            float base = hb->forceAngle - c.resolvedAdd;
            // The angle is rounded before the extra part is added, so taking 30 or 45 away again
            // must leave a whole number.
            EXPECT_FLOAT_EQ(base, std::round(base));
            EXPECT_NEAR(base,
                        Calc::FindAngleBetweenTwoVectorsFloat(atk, enemy->COL_HitBox->transform()->position().xy()),
                        3.0f);
            // The coded y is the length of the push: for {99030, 20} the direction is scaled by
            // 20.
            engine::Vec3 d = Calc::AngleToVelocity(hb->forceAngle);
            want = {d.x * c.force.y, d.y * c.force.y};
        }
        EXPECT_NEAR(info->force.x, want.x, 1e-3f) << c.tag << " " << c.force.x;
        EXPECT_NEAR(info->force.y, want.y, 1e-3f) << c.tag << " " << c.force.x;
        enemy->gameObject()->SetActive(false);
        info->gameObject()->SetActive(false);
        // One step with both objects switched off lets the physics settle before the next case is
        // built on the same spot.
        h.StepPhysics(1);
    }
}

TEST_F(HitBoxTest, SecondVictimOfOneSwingGetsTheResolvedVector) {
    Humanoid* a = MakeEnemy({0, 0, 0}, "Enemy1(Clone)");
    // Only 0.4 to the right of the first, so the one attack box touches both hurt boxes in the
    // same swing.
    Humanoid* b = MakeEnemy({0.4f, 0, 0}, "Enemy2(Clone)");
    a->hp = b->hp = 0;  // no knock-back: only the hurt boxes' reading of the swing is under test
    auto* ha = a->COL_HitBox->gameObject()->GetComponent<HitBoxForEnemy>();
    auto* hb = b->COL_HitBox->gameObject()->GetComponent<HitBoxForEnemy>();
    AttackInfo* info = Attack({-0.8f, 1.0f}, "AttackZone", -1, {99060, 30});
    h.StepPhysics(2);
    ASSERT_EQ(ha->forwardedHits, 1);
    ASSERT_EQ(hb->forwardedHits, 1);
    // Whichever box heard it first resolved it; the other got the plain vector and left it.
    HitBoxForEnemy* first = ha->forceAngle != 0.0f ? ha : hb;
    HitBoxForEnemy* second = first == ha ? hb : ha;
    // The first box has overwritten 99060 in the shared record with a plain vector, so the second
    // finds nothing to decode and its angle stays 0.
    EXPECT_EQ(second->forceAngle, 0.0f);
    engine::Vec3 d = Calc::AngleToVelocity(first->forceAngle);
    Vec2 want{d.x * 30, d.y * 30};
    EXPECT_NEAR(first->forceAngle - 60,
                Calc::FindAngleBetweenTwoVectorsFloat({-0.8f, 1.0f}, first->transform()->position().xy()), 8.0f)
        << "the two bodies push apart after the hit";
    EXPECT_NEAR(info->force.x, want.x, 1e-3f);
    EXPECT_NEAR(info->force.y, want.y, 1e-3f);
}

TEST_F(HitBoxTest, PlayerHurtBoxUndoesTheFacingMirrorAndSkipsItsOwnSwing) {
    Player* p = MakePlayer({0, 0, 0});
    for (Player* body : {p, Player::instance}) body->hp = 0;  // no knock-back: the box's reading is under test
    auto* hb = p->COL_HitBox->gameObject()->GetComponent<HitBoxForPlayer>();
    ASSERT_EQ(hb->SCRT_Player, p);
    // The number -1 marks the player's own side here, so this swing is dropped, although an
    // enemy's hurt box accepts the same number.
    AttackInfo* own = Attack({0.6f, 1.0f}, "AttackZone", -1, {5, 5});
    h.StepPhysics(2);
    EXPECT_EQ(hb->forwardedHits, 0);
    // Switched off so that only the second attack can raise the count from 0 to 1.
    own->gameObject()->SetActive(false);

    Vec2 atk{0.6f, 1.5f};
    // The sign of x does not change the extra angle: -99045 still adds 45, and 40 is the length.
    AttackInfo* info = Attack(atk, "AttackZone", 4, {-99045, 40});
    h.StepPhysics(2);
    ASSERT_EQ(hb->forwardedHits, 1);
    engine::Vec3 d = Calc::AngleToVelocity(hb->forceAngle);
    Vec2 want{d.x * 40, d.y * 40};
    EXPECT_NEAR(hb->forceAngle - 45,
                Calc::FindAngleBetweenTwoVectorsFloat(atk, p->COL_HitBox->transform()->position().xy()), 3.0f);
    EXPECT_NEAR(info->force.x, want.x, 1e-3f);
    EXPECT_NEAR(info->force.y, want.y, 1e-3f);
    // The resolved push is 40 long, with a little room for rounding; a code left in place would be
    // about 99045.
    EXPECT_LT(info->force.magnitude(), 40.01f) << "never the raw code as a push";
}

TEST_F(HitBoxTest, FightersSwingHitsTheOtherSideThroughTheRealZone) {
    Player* p = MakePlayer({0, 0, 0});
    Humanoid* e = MakeEnemy({-2.5f, 0, 0});
    auto* hb = e->COL_HitBox->gameObject()->GetComponent<HitBoxForEnemy>();
    h.StepPhysics(2);
    p->attackRange = {2, 2};
    p->AttackZoneController("BoxCol", 0, 0, 0, "OnlyChange_COL_AttackZone");
    // The zone's shape and the record are filled in before the collider goes on, so the first
    // contact already carries these values.
    p->SetAttackInfo(1, 12, {20, 10});
    p->AttackZoneColOn(true, "BoxCol");
    h.StepPhysics(2);
    EXPECT_EQ(hb->forwardedHits, 1);
    EXPECT_EQ(hb->attackInfo, p->SCRT_AttackInfo);
    EXPECT_EQ(p->SCRT_AttackInfo->kindOfAttack, "AttackZone");
    // Off and on again within a step is a fresh hit.
    p->AttackZoneColOn(false, "BoxCol");
    // No physics step lies between off and on, yet the count must go from 1 to 2.
    p->AttackZoneColOn(true, "BoxCol");
    h.StepPhysics(2);
    EXPECT_EQ(hb->forwardedHits, 2);
}

}  // namespace
