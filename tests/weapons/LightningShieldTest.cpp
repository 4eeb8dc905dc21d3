/*
 * Spawns lightning shields and stun markers from the object pool onto a character's centre bone
 * and checks how they end. A shield changes the owner's defenseType; a hit then asks
 * DefenseTakesTheHit, which absorbs it, breaks the shield and opens a short grace before hits land
 * again. Time moves only when a test steps the harness, so the checks sit just before and just
 * after each limit. Enemies reach the shield rule through their EnemySelecter, players directly.
 * The registry in AllObjectsInfo is shared state: the shield search, the shock and the marker
 * lookups all read from it.
 */
#include <gtest/gtest.h>

#include <string>

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/characters/FighterFixture.hpp"
#include "weapons/LightningShield.hpp"
#include "weapons/LightningStunEffect.hpp"
#include "weapons/ShockStunRing.hpp"

namespace {

using engine::Vec2;

// An enemy class as the game writes them: the shield rule first, then its own damage.
class ShieldedEnemy final : public TypeOfEnemy {
public:
    // Counts the call before asking the shield, so hits minus damaged is the number of blows
    // absorbed. The tag and force are copied here because the shock test reads them after the blow
    // is over.
    void Damaged(AttackInfo& a) override {
        ++hits;
        lastTag = a.kindOfAttack;
        lastForce = a.force;
        // A true result means the shield or its grace took the blow, and the enemy's own damage
        // below must not run.
        if (DefenseTakesTheHit(a, 0.5f)) return;
        ++damaged;
    }
    int hits = 0, damaged = 0;
    std::string lastTag;
    Vec2 lastForce{};
};

class LightningShieldTest : public FighterFixture {
public:
    LightningShieldTest() {
        // The pool has to exist before a test spawns, since the shields and markers here are
        // pooled copies reached through SpawnObj.
        h.BuildPool();
        engine::GameObject* go = h.scene().CreateGameObject("Hit");
        hit = go->AddComponent<AttackInfo>();
        hit->power = 10;
        // The x part is chosen for easy tracing: with the push factor 2.0 the player's test
        // passes, 6 becomes a velocity of 12.
        hit->force = {6, 2};
    }
    // Builds an enemy and enters it in the registry by hand under the given number, which must be
    // a valid index of both lists. The selecter entry lets a hit reach the enemy, while the row
    // holds the health, size and position kept beside it. One without the other is the bad row
    // that the electric test sets up on purpose.
    ShieldedEnemy* MakeShieldedEnemy(Vec2 pos, int number) {
        FighterRig::Options o;
        o.name = "Enemy0(Clone)";
        o.playerSide = false;
        o.position = {pos.x, pos.y, 0};
        auto* e = FighterRig::Build<ShieldedEnemy>(h.scene(), o);
        auto* sel = e->gameObject()->GetComponent<EnemySelecter>();
        sel->SCRT_TypeOfEnemy = e;
        // The enemy's own number and its two registry indexes must agree, or lookups would lead to
        // a different enemy.
        e->arrayNumForAllObjectsInfo = number;
        AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(number)] = sel;
        Enemy& row = AllObjectsInfo::enemy[static_cast<size_t>(number)];
        row.hp = 1;
        row.hitSize = 1;
        // The row's position lies 2 units above the feet, so an enemy at {6, 0} is listed at {6,
        // 2}.
        row.pos = {pos.x, pos.y + 2};
        return e;
    }
    // Spawns at the origin and then searches the registry, because SpawnObj's result is not the
    // component. The first active copy with this target is returned, so inactive copies and
    // shields on other characters are skipped.
    LightningShield* Shield(engine::Transform* target, float electric, float duration) {
        h.generator()->SpawnObj(Consts::Obj::LightningShield, {0, 0}, {electric, duration}, target);
        for (LightningShield* s : AllObjectsInfo::SCRT_LightningShield) {
            if (s && s->gameObject()->activeSelf() && s->target == target) return s;
        }
        // Reached when no active copy took the target, which the callers' ASSERT_NE turns into a
        // clear failure.
        return nullptr;
    }
    AttackInfo* hit = nullptr;
};

}  // namespace

TEST_F(LightningShieldTest, APlayersShieldTakesOneHitAndTheGraceThenHitsLandAgain) {
    Player* p = MakePlayer({5, 0, 0});
    LightningShield* s = Shield(p->TF_CenterBone, 0, 10);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(p->defenseType, DefenseType::lightningShield);
    // A few physics steps give the copy, spawned at the origin, time to move to the bone before
    // its position is compared.
    h.StepPhysics(3);
    EXPECT_NEAR(s->tf->position().x, p->TF_CenterBone->position().x, 1e-3f) << "it rides on the centre bone";

    EXPECT_TRUE(p->DefenseTakesTheHit(*hit, 2.0f));
    EXPECT_EQ(p->defenseType, DefenseType::brokenShield);
    EXPECT_FLOAT_EQ(p->rb->velocity().x, 12.0f) << "pushed by twice the force instead of hurt";
    // The broken state is set at once by the hit, but the two pictures are compared only after a
    // step, when the shield has reacted.
    h.StepPhysics(1);
    EXPECT_TRUE(s->GO_BrokenShield->activeSelf());
    EXPECT_FALSE(s->GO_Shield->activeSelf());
    // The hit's short slow motion stretches the grace a little in real time.
    h.StepSeconds(0.4);
    EXPECT_TRUE(p->DefenseTakesTheHit(*hit, 2.0f)) << "still inside the half-second grace";
    // One step plus 0.4 s stayed inside the 0.5 s grace; another 0.3 s makes about 0.72 s, enough
    // to pass it even with the slow motion.
    h.StepSeconds(0.3);
    EXPECT_EQ(p->defenseType, DefenseType::normal);
    EXPECT_FALSE(p->DefenseTakesTheHit(*hit, 2.0f)) << "the next hit lands";
    // The copy may stay active after the grace to show its broken bubble, so its end is checked
    // separately and later.
    h.StepSeconds(1.5);
    EXPECT_FALSE(s->gameObject()->activeSelf());
}

TEST_F(LightningShieldTest, AnEnemysShieldAbsorbsExactlyTheFirstHitWithATenthOfASecondGrace) {
    ShieldedEnemy* e = MakeShieldedEnemy({-10, 0}, 4);
    auto* sel = e->gameObject()->GetComponent<EnemySelecter>();
    LightningShield* s = Shield(e->TF_CenterBone, 0, 10);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(sel->GetDefenseType(), DefenseType::lightningShield);
    // Goes through the selecter as a real blow would, which ends in ShieldedEnemy::Damaged and its
    // shield question.
    sel->Damaged(*hit);
    EXPECT_EQ(e->damaged, 0);
    h.StepPhysics(1);
    sel->Damaged(*hit);
    EXPECT_EQ(e->damaged, 0) << "inside the grace";
    // Well past the enemy's 0.1 s grace, yet shorter than the player's half second, so a player's
    // grace used here by mistake would fail the count below.
    h.StepSeconds(0.25);
    for (int i = 0; i < 3; ++i) sel->Damaged(*hit);
    EXPECT_EQ(e->damaged, 3) << "one hit absorbed, every later one after the grace lands";
}

TEST_F(LightningShieldTest, AnUnbrokenShieldRunsOutWithoutGraceAndBursts) {
    Player* p = MakePlayer({5, 0, 0});
    // The count before the spawn is the base, so only a burst made during this test is measured.
    int bursts = h.ActiveCopies(Consts::Obj::BrokenPieceParticle1);
    LightningShield* s = Shield(p->TF_CenterBone, 0, 0.5f);
    // The two waits bracket the 0.5 s duration: at 0.48 s the shield must still hold, at 0.52 s it
    // must be gone. Going straight to normal shows that running out gives no grace, unlike a hit.
    h.StepSeconds(0.48);
    EXPECT_EQ(p->defenseType, DefenseType::lightningShield);
    h.StepSeconds(0.04);
    EXPECT_EQ(p->defenseType, DefenseType::normal);
    EXPECT_FALSE(s->GO_BrokenShield->activeSelf()) << "the pieces show instead of the broken bubble";
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::BrokenPieceParticle1), bursts + 1);
    h.StepPhysics(2);
    EXPECT_FALSE(s->gameObject()->activeSelf());
}

TEST_F(LightningShieldTest, AnOwnerWhoDiesOrLosesItsAnimatorEndsTheShield) {
    Player* p = MakePlayer({5, 0, 0});
    LightningShield* s = Shield(p->TF_CenterBone, 0, 10);
    // The shield has 10 s left, so the break seen after one step can come only from the owner's
    // death.
    p->hp = 0;
    h.StepPhysics(1);
    EXPECT_TRUE(s->GO_BrokenShield->activeSelf()) << "broken on the next step";
    // Longer than the half-second grace, after which the dead owner's defenseType has to be back
    // to normal.
    h.StepSeconds(0.6);
    EXPECT_EQ(p->defenseType, DefenseType::normal);

    // Health is restored first; otherwise the second shield would end by death and say nothing
    // about the animator.
    p->hp = 50;
    LightningShield* t = Shield(p->TF_CenterBone, 0, 10);
    p->at->SetEnabled(false);
    h.StepPhysics(3);
    EXPECT_EQ(p->defenseType, DefenseType::normal);
    EXPECT_FALSE(t->gameObject()->activeSelf());
}

// Rows 5, 7 and 9 are in reach and row 6 is not. Row 7 has health but no selecter and sits before
// row 9, so a shock that stopped there would miss the last enemy.
TEST_F(LightningShieldTest, TheElectricShieldShocksEveryLiveEnemyInReachAndPassesOverABadRow) {
    Player* p = MakePlayer({0, 0, 0});
    ShieldedEnemy* near = MakeShieldedEnemy({6, 0}, 5);
    ShieldedEnemy* far = MakeShieldedEnemy({40, 0}, 6);
    ShieldedEnemy* after = MakeShieldedEnemy({-6, 0}, 9);
    AllObjectsInfo::enemy[7].hp = 3;  // a live row with nobody behind it, between the two
    AllObjectsInfo::enemy[7].pos = {2, 2};
    AllObjectsInfo::enemy[7].hitSize = 1;
    // The first value, 1 instead of 0, turns the electric behaviour on; the test then calls the
    // shock itself rather than waiting for it.
    LightningShield* s = Shield(p->TF_CenterBone, 1, 10);
    ASSERT_TRUE(s->electricShock);
    h.StepPhysics(2);
    // The result counts enemies struck, here those in rows 5 and 9. Exactly one hit on each also
    // shows that the two steps before did not shock them already.
    EXPECT_EQ(s->ElectricShock(), 2);
    EXPECT_EQ(near->hits, 1);
    EXPECT_EQ(after->hits, 1) << "the bad row did not end the shock";
    EXPECT_EQ(far->hits, 0);
    EXPECT_EQ(near->lastTag, "LightingStunZone");
    EXPECT_GT(near->lastForce.x, 0.0f) << "pushed away from the shield";
    EXPECT_LT(after->lastForce.x, 0.0f);
    // The push has a fixed length of 20 whatever the direction, so the signs of x above and this
    // length describe it together.
    EXPECT_NEAR(near->lastForce.magnitude(), 20.0f, 1e-3f);
}

TEST_F(LightningShieldTest, ASpawnWithoutACharacterLeavesNothingBehind) {
    engine::Transform* stray = h.scene().CreateGameObject("Stray")->transform();
    int before = h.ActiveCopies(Consts::Obj::LightningShield);
    // A target without a character and no target at all both give -999, and the unchanged count
    // below shows that no copy stays active from either attempt.
    EXPECT_EQ(h.generator()->SpawnObj(Consts::Obj::LightningShield, {0, 0}, {0, 5}, stray), -999);
    EXPECT_EQ(h.generator()->SpawnObj(Consts::Obj::LightningShield, {0, 0}, {0, 5}, nullptr), -999);
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::LightningShield), before);
}

TEST_F(LightningShieldTest, StunMarkersFollowTheirCharacterForTheStunTime) {
    Player* p = MakePlayer({3, 0, 0});
    h.generator()->SpawnObj(Consts::Obj::ShockStunRing, {0, 0}, {0.5f}, p->TF_CenterBone);
    h.generator()->SpawnObj(Consts::Obj::LightningStunEffect, {0, 0}, {0.5f}, p->TF_CenterBone);
    ShockStunRing* ring = AllObjectsInfo::SCRT_ShockStunRing[0];
    LightningStunEffect* crackle = AllObjectsInfo::SCRT_LightningStunEffect[0];
    ASSERT_TRUE(ring->gameObject()->activeSelf());
    ASSERT_TRUE(crackle->gameObject()->activeSelf());
    // Moves the character below ground level so that following and clamping are seen at once: x
    // must match the bone, while the ring's y stops at 0 if the bone is lower.
    p->transform()->SetPosition({8, -3, 0});
    h.StepPhysics(2);
    EXPECT_NEAR(ring->tf->position().x, p->TF_CenterBone->position().x, 1e-3f);
    EXPECT_FLOAT_EQ(ring->tf->position().y, std::max(0.0f, p->TF_CenterBone->position().y)) << "never below the ground";
    EXPECT_NEAR(crackle->tf->position().x, p->TF_CenterBone->position().x, 1e-3f);
    // Together with the two steps above this passes the 0.5 s stun, so both markers must have
    // ended.
    h.StepSeconds(0.5);
    EXPECT_FALSE(ring->gameObject()->activeSelf());
    EXPECT_FALSE(crackle->gameObject()->activeSelf());

    // A zero stun and a parked character end the markers inside their start.
    h.generator()->SpawnObj(Consts::Obj::ShockStunRing, {0, 0}, {0}, p->TF_CenterBone);
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::ShockStunRing), 0);
    p->transform()->SetPosition({8, 9999, 0});
    // A stun of 5 s is far from over, so the marker can end this early only because its character
    // is parked at y 9999.
    h.generator()->SpawnObj(Consts::Obj::LightningStunEffect, {0, 0}, {5}, p->TF_CenterBone);
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::LightningStunEffect), 0);
}
