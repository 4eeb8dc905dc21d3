/*
 * Puts one boss and the orb it carries through set-up by level, two melee strikes, the orb dive
 * and a whole stage. A direct test spawns the boss with Boss(level), places the fighters with Put
 * or Launch, asks for one decision or steps physics, then reads the boss's fields, its animator
 * state and the orb's clip. The animator state matters most, since a dive lasts only while its
 * clip plays and leaving that clip ends it. Loops over levels call Drop after each case because
 * the registry of enemies is shared. The last test starts the stage through GM and lets the boss
 * decide for itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/Enemy108.hpp"
#include "bosses/MechShield.hpp"
#include "bosses/MechShieldPiece.hpp"
#include "characters/AnimationClipOverrides.hpp"
#include "characters/EnemySelecter.hpp"
#include "core/Cam.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/RealTimeData.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/BossFixture.hpp"
#include "tests/support/GemBossStage.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

using Anim = Consts::Anim;
using engine::Vec2;
constexpr int kBoss = 74;

class ShieldOrbBossTest : public HiddenBossFixture {
public:
    ShieldOrbBossTest() : HiddenBossFixture(3) {}
    // The level is written before the spawn because set-up derives dive speed, bounce count and
    // running speed from it; changing it afterwards would test the old numbers. The result can be
    // null, so callers assert it before use. The defense type is put to normal by hand, a state
    // the stage test checks only after several seconds of play.
    Enemy108* Boss(int level) {
        HiddenLevelController::hiddenLevel = level;
        Enemy108* e = BossFixture::Boss<Enemy108>(kBoss);
        if (e) e->defenseType = DefenseType::normal;
        return e;
    }
    // Switches the boss off and resets the shared registry, so the next level in a loop does not
    // spawn beside the previous boss.
    void Drop(Enemy108* e) {
        e->gameObject()->SetActive(false);
        AllObjectsInfo::Reset();
    }
    // Counts active pieces in the whole pool, whoever threw them, so the landing test subtracts a
    // count taken before its dive.
    int LivePieces() { return h.ActiveCopies(Consts::Obj::MechShieldPiece); }
    float CamX() const { return Cam::instance->transform()->position().x; }
    /// The boss in the air, weightless, its dive clip held, launched along d.
    void Launch(Enemy108& e, Vec2 at, Vec2 d) {
        e.rb->SetGravityScale(0.0f);
        e.tf->SetPosition({at.x, at.y, 0.0f});
        e.currentOnTheFloorFlag = false;
        e.attackingNow = true;
        e.at->Play(Anim::specialMotion[0], -1, 0.5f);
        // With speed 0 the clip stays at its middle, so it cannot run out and end the dive on its
        // own. A test that needs another clip to advance has to set the speed back to 1.
        e.at->SetSpeed(0.0f);
        // The direction goes in first, as the velocity call takes no argument.
        e.dir = d;
        e.VelocityForMechShieldSpinAttack();
    }
};

TEST_F(ShieldOrbBossTest, SetUpScalesTheDiveByLevelAndCarriesTheOrbWithAHiddenWeapon) {
    struct Case {
        int level;
        float speed;
        int bounces, running;
    } cases[] = {{0, 70, 0, 20}, {1, 72, 0, 20}, {3, 76, 1, 25}, {14, 98, 7, 25}};
    // The expected speeds fit 70 + 2 * level (level 14: 70 + 28 = 98) and the bounces fit level /
    // 2 rounded down (3 gives 1, 14 gives 7). Running speed is still 20 at level 1 and is 25 by
    // level 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Enemy108* e = Boss(c.level);
        ASSERT_NE(e, nullptr);
        EXPECT_FLOAT_EQ(e->mechShieldAttackMoveSpeed, c.speed);
        EXPECT_EQ(e->maxBounceCount, c.bounces);
        EXPECT_EQ(e->runningSpeed, c.running);
        ASSERT_NE(e->SCRT_WeaponAbility, nullptr);
        EXPECT_EQ(e->grabingWeaponID, 2);
        EXPECT_EQ(e->SCRT_WeaponAbility->sr->sprite, nullptr) << "held for its power only";
        ASSERT_NE(e->SCRT_MechShield, nullptr);
        EXPECT_EQ(e->SCRT_MechShield->tf->parent(), e->TF_InHands[0]);
        const AnimationClipOverrides& o = *e->animClipOverrides;
        ASSERT_NE(o.Get("Figgan_WeaponAttackFirst0"), nullptr);
        // The weapon attack slots play punch clips, so a strike made with the unseen weapon looks
        // bare-handed.
        EXPECT_EQ(o.Get("Figgan_WeaponAttackFirst0")->name, "Figgan_FrontPunchR0");
        EXPECT_EQ(o.Get("Figgan_WeaponAttackSecond0")->name, "Figgan_FrontPunchL0");
        EXPECT_EQ(o.Get("Figgan_SpecialMotion0")->name, "Figgan_Enemy108ShieldDive");
        Drop(e);
    }
}

TEST_F(ShieldOrbBossTest, MeleeAlternatesItsTwoStrikesAndSpinsTheOrbFast) {
    Enemy108* e = Boss(3);
    ASSERT_NE(e, nullptr);
    Put(*e, {.enemyX = 0, .playerX = 2});
    std::vector<std::string> states;
    for (int i = 0; i < 3; ++i) {
        // Spin and counter are put to values that Attack must change, so each of the three strikes
        // has to raise the spin and clear the counter itself rather than inherit this from the
        // strike before.
        e->SCRT_MechShield->rotationSpeed = MechShield::kIdleSpin;
        e->sameAttackCount = 1;
        e->Attack();
        EXPECT_TRUE(e->attackingNow);
        EXPECT_EQ(e->sameAttackCount, 0);
        EXPECT_FLOAT_EQ(e->SCRT_MechShield->rotationSpeed, MechShield::kFastSpin);
        states.emplace_back(e->at->GetCurrentAnimatorStateInfo().name);
    }
    EXPECT_EQ(states, (std::vector<std::string>{Anim::weaponAttack[0], Anim::weaponAttack[1], Anim::weaponAttack[0]}));
}

TEST_F(ShieldOrbBossTest, EachKindOfDiveAimsAndHopsItsOwnWay) {
    struct Case {
        const char* kind;
        Vec2 boss, player;
        bool grounded;
        // The aim is straight down for downAttack and otherwise toward a point 3 above the
        // player's position: from (0, 8) to a player at (6, 0) it is (6, 0 + 3 - 8) = (6, -5). On
        // the ground (8, 3) normalizes to y of about 0.35 and is kept, while (40, 3) gives about
        // 0.075, under the 0.1 minimum.
        Vec2 dir;
        bool hops;
        int count;
    } cases[] = {
        {"downAttack", {0, 8}, {3, 0}, false, {0, -1}, true, 1},
        {"towardPlayer", {0, 8}, {6, 0}, false, Vec2{6, -5}.normalized(), true, 0},
        {"onTheGround", {0, 0}, {8, 0}, true, Vec2{8, 3}.normalized(), false, 0},
        // Far along the floor the aim would skim the ground: it is raised to 0.1, x kept.
        {"onTheGround", {0, 0}, {40, 0}, true, {Vec2{40, 3}.normalized().x, 0.1f}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.player.x));
        Enemy108* e = Boss(3);
        ASSERT_NE(e, nullptr);
        Put(*e, {.enemyX = c.boss.x,
                 .playerX = c.player.x,
                 .playerY = c.player.y,
                 .enemyY = c.boss.y,
                 .grounded = c.grounded});
        // A known velocity makes the hop visible: a dive that hops ends up with exactly (2, 13),
        // so neither the 10 sideways nor the fall of -3 carries over unchanged.
        e->rb->SetVelocity({10, -3});
        // Starts the counter at the opposite of the expected value, 0 for downAttack and 1 for the
        // others, so a dive that leaves it alone fails.
        e->sameAttackCount = 1 - c.count;
        EXPECT_EQ(e->ShowMechShieldSpinAttack(c.kind), AreaBoss::Move::Special);
        EXPECT_TRUE(e->attackingNow);
        EXPECT_NEAR(e->dir.x, c.dir.x, 1e-4f);
        EXPECT_NEAR(e->dir.y, c.dir.y, 1e-4f);
        EXPECT_EQ(e->sameAttackCount, c.count);
        EXPECT_TRUE(e->at->IsName(Anim::specialMotion[0]));
        EXPECT_TRUE(e->SCRT_MechShield->at->IsName("MechShieldSpinAttack"));
        if (c.hops) {
            EXPECT_FLOAT_EQ(e->rb->velocity().x, 2.0f);
            EXPECT_FLOAT_EQ(e->rb->velocity().y, 13.0f);
        }
        Drop(e);
    }
}

TEST_F(ShieldOrbBossTest, ADiveIsRefusedWhileAttackingOrWithThePlayerDown) {
    Enemy108* e = Boss(3);
    ASSERT_NE(e, nullptr);
    // Each pass leaves a single reason to refuse: first an attack under way with a healthy player,
    // then a free boss with the player at 0 health.
    for (bool attacking : {true, false}) {
        SCOPED_TRACE(attacking);
        Put(*e, {.enemyX = 0, .playerX = 8, .playerHp = attacking ? 100.0f : 0.0f});
        e->attackingNow = attacking;
        // Marker values: an accepted downAttack would turn dir.y into -1 and the counter into 1,
        // so finding both unchanged shows that the refusal comes before any state is written.
        e->dir = {0.5f, 0.5f};
        e->sameAttackCount = 0;
        EXPECT_EQ(e->ShowMechShieldSpinAttack("downAttack"), AreaBoss::Move::None);
        EXPECT_EQ(e->sameAttackCount, 0);
        EXPECT_FLOAT_EQ(e->dir.y, 0.5f);
        EXPECT_FALSE(e->at->IsName(Anim::specialMotion[0]));
    }
}

TEST_F(ShieldOrbBossTest, TheSideEdgesReboundADiveHalfTheLevelTimesAndTheNextEdgeEndsIt) {
    for (int level : {0, 1, 14}) {
        SCOPED_TRACE(level);
        Enemy108* e = Boss(level);
        ASSERT_NE(e, nullptr);
        Player::instance->transform()->SetPosition({CamX(), 0, 0});
        // The flight passes 5 above the player's position, because striking him would end the dive
        // before the edges are counted.
        Launch(*e, {CamX(), 5.0f}, {1, 0});
        int flips = 0;
        float lastVx = e->rb->velocity().x;
        // The 600 steps are only a cap; the loop normally stops when the last edge takes the boss
        // out of the dive clip.
        for (int i = 0; i < 600 && e->at->IsName(Anim::specialMotion[0]); ++i) {
            h.StepPhysics(1);
            const float vx = e->rb->velocity().x;
            // A turn counts only while the dive clip still plays. The edge that ends the dive also
            // sends the boss back, and without the second condition it would count as one flip too
            // many: at level 14 seven flips are rebounds and the eighth edge ends the dive.
            if ((vx > 0) != (lastVx > 0) && e->at->IsName(Anim::specialMotion[0])) ++flips;
            lastVx = vx;
        }
        EXPECT_EQ(flips, level / 2);
        EXPECT_EQ(e->currentBounceCount, level / 2);
        EXPECT_TRUE(e->at->IsName(Anim::jumping[0]) || e->at->IsName(Anim::jumpingLoop[0])) << "ended at the last edge";
        EXPECT_FLOAT_EQ(std::fabs(e->rb->velocity().x), 30.0f);
        // Right of the camera's centre the velocity must be negative, left of it positive, so the
        // speed of 30 leads back into view from either edge.
        EXPECT_EQ(e->rb->velocity().x<0, e->tf->position().x> CamX()) << "sent back into the view";
        EXPECT_FALSE(e->COL_AttackZone->enabled());
        // Launch froze the animator. The speed is given back before the boss is dropped, since a
        // later spawn may take the same copy.
        e->at->SetSpeed(1.0f);
        Drop(e);
    }
}

TEST_F(ShieldOrbBossTest, ADiveFromAboveBurstsTheOrbOnLandingOnlyFromLevelThree) {
    // Levels 2 and 3 lie on either side of the threshold, so the same landing must give no pieces
    // and then five.
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        Enemy108* e = Boss(level);
        ASSERT_NE(e, nullptr);
        // The player stands clear of the pieces that leave along the ground.
        Put(*e, {.enemyX = CamX(), .playerX = CamX() + 15, .enemyY = 9, .grounded = false});
        e->sameAttackCount = 0;
        const int before = LivePieces();
        ASSERT_EQ(e->ShowMechShieldSpinAttack("downAttack"), AreaBoss::Move::Special);
        float landingVy = 0;
        // Both conditions are needed: the hop at the start also has upward velocity, but under the
        // dive clip, so velocity alone would take the take-off for the landing.
        ASSERT_TRUE(StepUntil([&] { return e->at->IsName(Anim::jumping[0]) && e->rb->velocity().y > 0; }, 3.0))
            << "the clip launched the dive and it reached the ground";
        landingVy = e->rb->velocity().y;
        EXPECT_GE(landingVy, 10.0f);
        EXPECT_LE(landingVy, 25.0f);
        EXPECT_EQ(LivePieces() - before, level >= 3 ? 5 : 0);
        EXPECT_EQ(e->sameAttackCount, 1) << "no second dive from above straight after";
        // Puts away the full pool of pieces, so those of one level neither fly on into the next
        // case nor count in it.
        for (int c = 0; c < h.BuildPool().Prefabs[static_cast<size_t>(Consts::Obj::MechShieldPiece)].amount; ++c)
            h.Copy(Consts::Obj::MechShieldPiece, c)->SetActive(false);
        Drop(e);
    }
}

TEST_F(ShieldOrbBossTest, ADiveCutShortByAStunPutsOutTheOrbsGlow) {
    Enemy108* e = Boss(3);
    ASSERT_NE(e, nullptr);
    Player::instance->transform()->SetPosition({CamX(), 0, 0});
    Launch(*e, {CamX() - 5.0f, 5.0f}, {1, 0});
    // Launch moves only the boss, so the orb's spin clip, which ShowMechShieldSpinAttack starts in
    // a normal dive, is played by hand.
    e->SCRT_MechShield->at->Play("MechShieldSpinAttack", -1, 0.0f);
    h.StepPhysics(2);
    // Proves that the dive routine was running before the stun; otherwise finding it stopped below
    // would mean nothing.
    ASSERT_TRUE(static_cast<bool>(e->CO_Bounce));
    e->at->SetSpeed(1.0f);
    // No hit is dealt. Switching to the damaged clip is enough to stop the routine and return the
    // orb to idle.
    e->at->Play(Anim::damaged[0], -1, 0.0f);
    h.StepPhysics(2);
    EXPECT_FALSE(static_cast<bool>(e->CO_Bounce));
    EXPECT_TRUE(e->SCRT_MechShield->at->IsName("MechShieldIdle"));
}

TEST_F(ShieldOrbBossTest, ADiveEndsOnThePlayerItStrikes) {
    Enemy108* e = Boss(3);
    ASSERT_NE(e, nullptr);
    Player::instance->defenseType = DefenseType::normal;
    Put(*e, {.enemyX = CamX() - 8, .playerX = CamX()});
    const float hp = Player::instance->hp;
    ASSERT_EQ(e->ShowMechShieldSpinAttack("onTheGround"), AreaBoss::Move::Special);
    ASSERT_TRUE(StepUntil([&] { return Player::instance->hp < hp; }, 3.0)) << "the dive struck the player";
    // One more step after the health drops gives the dive time to react to its own hit.
    h.StepPhysics(1);
    EXPECT_FALSE(e->attackingNow);
    EXPECT_FALSE(e->at->IsName(Anim::specialMotion[0]));
    // Either clip is accepted; what matters is that the orb no longer spins as in a dive.
    EXPECT_TRUE(e->SCRT_MechShield->at->IsName("MechShieldRelease") ||
                e->SCRT_MechShield->at->IsName("MechShieldIdle"));
}

}  // namespace

namespace {

// The stage as the runner plays it.
class ShieldOrbBossStageTest : public GemBossStage {
public:
    ShieldOrbBossStageTest() { FileManager::SetInt(Consts::File::CurrentUnlockedCloakNumber, 14); }
};

TEST_F(ShieldOrbBossStageTest, TheFifthGemBossComesWithItsOrbDivesAndPays) {
    // Four gem bosses cleared makes the fifth the next one, expected as kind 108; beating it must
    // raise the number to 5.
    FileManager::SetInt(Consts::File::CurrentClearedGemBoss, 4);
    GM::instance->GoToTheHiddenBossStage(200);
    // Health of a million keeps the player standing through up to 3000 frames of fighting. The
    // dive is refused once he is down, so his death would leave both flags below unset.
    Player::instance->hp = Player::instance->maxHP = 1e6f;
    EXPECT_EQ(HiddenLevelController::kindOfHiddenStage, 108);
    h.StepSeconds(1.1);
    Enemy108* e = Find<Enemy108>();
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->SCRT_MechShield, nullptr);
    // Kept from before the kill, so the orb can still be checked once its boss is gone.
    MechShield* orb = e->SCRT_MechShield;
    h.StepSeconds(2.5);
    EXPECT_EQ(e->defenseType, DefenseType::normal);
    // Left to fight for a while at level 14, it dives and bursts its orb.
    bool dived = false, burst = false;
    // Dive and burst may show in different frames and both pass, so each is latched with |= and
    // the fight stops as soon as both have been seen.
    for (int i = 0; i < 3000 && !(dived && burst); ++i) {
        h.StepFrames(1);
        dived |= static_cast<bool>(e->CO_Bounce);
        burst |= h.ActiveCopies(Consts::Obj::MechShieldPiece) > 0;
    }
    EXPECT_TRUE(dived);
    EXPECT_TRUE(burst);
    Kill(*e, 7.0);
    EXPECT_EQ(FileManager::GetInt(Consts::File::CurrentClearedGemBoss), 5);
    EXPECT_FALSE(orb->go->activeSelf()) << "gone with its boss";
}

}  // namespace
