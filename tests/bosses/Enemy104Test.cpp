/*
 * Checks the boss Enemy104 together with BlastTrap, the turret that hovers behind it, fires
 * volleys of beams and can be thrown to sweep the ground. The turret carries out an order over
 * many physics steps: shootingON tells that one is running, and followingTheCharacter that the
 * turret hovers instead of being thrown. Tests give an order to the boss or the turret, then step
 * physics until a flag or the beam collider changes. Level, cape count and stage are global
 * settings written before the spawn. The last test runs the gem-boss stage from request to
 * payment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "bosses/BlastTrap.hpp"
#include "bosses/Enemy104.hpp"
#include "core/Cam.hpp"
#include "core/GM.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/VariousInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/WorldText.hpp"
#include "frontend/ShowGotRewardItems.hpp"
#include "frontend/TextBubble.hpp"
#include "modes/Background.hpp"
#include "tests/support/BossFixture.hpp"
#include "tests/support/GemBossStage.hpp"

namespace {

using File = Consts::File;
using engine::Vec2;
constexpr int kBoss = 40;

class Enemy104Test : public HiddenBossFixture {
public:
    Enemy104Test() : HiddenBossFixture(0) {}
    // The BossFixture:: prefix is needed: this member hides the base template of the same name, so
    // an unqualified Boss<Enemy104> would not compile.
    Enemy104* Boss() { return BossFixture::Boss<Enemy104>(kBoss); }
    // A boss past its entrance whose turret hovers in place.
    Enemy104* FightingBoss() {
        Enemy104* e = Boss();
        if (!e) return nullptr;
        e->defenseType = DefenseType::normal;
        h.StepPhysics(1);
        return e;
    }
    // The attack collider is on just while a beam can hit. shootingON covers the whole order, with
    // its warning and pauses, so it cannot be used to count beams.
    bool BeamOn(const BlastTrap& t) const { return t.COL_Attack->enabled(); }
    // Use it between cases that kill the boss: the reward window may be open then, and it is
    // closed along with clearing the pool and the lists.
    void Reset() {
        if (ShowGotRewardItems::instance) ShowGotRewardItems::instance->GO_Container->SetActive(false);
        h.pool()->DeActiveAllObject();
        AllObjectsInfo::Reset();
    }
    // Seconds the turret keeps shooting, and the beams it fired meanwhile.
    std::pair<double, int> Salvo(BlastTrap& t, double limit) {
        // Steps physics at 0.02 s a step until shootingON drops or the limit is reached, so a
        // result near the limit means the order did not finish. A beam is counted when the
        // collider goes from off to on: off, on, on, off, on makes 2. One already on at the first
        // step counts too.
        double s = 0.0;
        int beams = 0;
        bool was = false;
        while (t.shootingON && s < limit) {
            h.StepPhysics(1);
            s += 0.02;
            bool on = BeamOn(t);
            beams += on && !was;
            was = on;
        }
        return {s, beams};
    }
};

TEST_F(Enemy104Test, SetUpByLevelAndCapes) {
    // The expected spin is 50 plus 20 per level: level 7 gives 50 + 140 = 190. Running speed goes
    // from 20 to 25 between the rows of level 2 and level 3, and the volley grows from 1 beam to
    // 4.
    struct Case {
        int level, capes;
        int run;
        float spin;
        int volley;
    } cases[] = {{0, 0, 20, 50, 1}, {2, 1, 20, 90, 1}, {3, 2, 25, 110, 2}, {7, 5, 25, 190, 3}, {14, 14, 25, 330, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        HiddenLevelController::hiddenLevel = c.level;
        FileManager::SetInt(File::CurrentUnlockedCloakNumber, c.capes);
        Enemy104* e = Boss();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->difficultyLevel, c.level);
        EXPECT_EQ(e->runningSpeed, c.run);
        EXPECT_EQ(e->SCRT_WeaponAbility, nullptr) << "bare hands";
        EXPECT_EQ(e->defenseType, DefenseType::justNoDamage);
        EXPECT_EQ(e->ThrowingBlasterCount, 0);
        ASSERT_NE(e->SCRT_BlastTrap, nullptr) << "the turret links itself";
        BlastTrap& t = *e->SCRT_BlastTrap;
        // The link has to hold both ways: the boss orders through SCRT_BlastTrap, and the turret
        // knows its boss through SCRT_ParentCharacter.
        EXPECT_EQ(t.SCRT_ParentCharacter, e);
        EXPECT_FLOAT_EQ(t.rotationSpeed, c.spin);
        EXPECT_EQ(t.SCRT_AttackInfo->power, e->basicAtkPower);
        EXPECT_EQ(t.SCRT_AttackInfo->kindOfWeapon, 2000);
        EXPECT_EQ(t.SCRT_AttackInfo->arrayNumber, e->arrayNumForAllObjectsInfo);
        EXPECT_FLOAT_EQ(t.SCRT_AttackInfo->chance, 0.0f) << "a beam never stuns";
        // The boss's order fires its level's volley.
        e->defenseType = DefenseType::normal;
        e->ShootBeam();
        EXPECT_EQ(Salvo(t, 10.0).second, c.volley);
        h.pool()->DeActiveAllObject();
        AllObjectsInfo::Reset();
    }
}

// The turret eases to 4 behind and 7 above the boss and drifts across when the boss turns.
TEST_F(Enemy104Test, TheTurretHoversBehindTheBossAndAimsAtTheHead) {
    Enemy104* e = FightingBoss();
    ASSERT_NE(e, nullptr);
    BlastTrap& t = *e->SCRT_BlastTrap;
    // Facing left makes +x the side behind the boss, so the turret should settle at +4; after the
    // turn below the same spot is at -4.
    Put(*e, {.enemyX = 0, .playerX = -12, .facingLeft = true});
    h.StepSeconds(3.0);
    EXPECT_NEAR(t.Position2D().x, e->tf->position().x + 4.0f, 0.1f);
    EXPECT_NEAR(t.Position2D().y, e->tf->position().y + 7.0f, 0.1f);
    // Both are compared as directions: a dot product above 0.99 between unit vectors means the
    // barrel is within about 8 degrees of the head.
    Vec2 toHead = (Player::instance->TF_Head->position().xy() - t.Position2D()).normalized();
    EXPECT_GT(Vec2::Dot(t.Barrel(), toHead), 0.99f);

    e->FaceLeft(false);
    float before = t.Position2D().x;
    h.StepPhysics(1);
    float step = t.Position2D().x - before;
    // The hover point moves from +4 to -4, so 8 remain to be covered and one step takes 5 % of it,
    // -0.4. A turret that snapped over would show -8.
    EXPECT_NEAR(step, -0.05f * 8.0f, 0.1f) << "5 % of the way, not a jump";
    h.StepSeconds(3.0);
    EXPECT_NEAR(t.Position2D().x, e->tf->position().x - 4.0f, 0.1f);
}

TEST_F(Enemy104Test, AVolleyWarnsThenFiresAndOrdersMeanwhileAreDropped) {
    // The times follow 0.8 s of warning plus 0.7 s per beam: 4 beams take 0.8 + 2.8 = 3.6 s. A
    // count of 0 still warns and then ends without a beam.
    struct Case {
        float count;
        double seconds;
        int beams;
    } cases[] = {{0, 0.8, 0}, {1, 1.5, 1}, {4, 3.6, 4}};
    Enemy104* e = FightingBoss();
    ASSERT_NE(e, nullptr);
    BlastTrap& t = *e->SCRT_BlastTrap;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        t.ShootBeam(c.count);
        EXPECT_TRUE(t.shootingON);
        EXPECT_TRUE(t.SR_AttackZone->enabled()) << "the warning line";
        EXPECT_EQ(t.SR_ElectricLineShooter->sprite, Sprites::At(Sprites::instance->blasterList, 1));
        // A second order while this one runs changes nothing.
        t.ShootBeam(9);
        t.ThrowingBlasterForBoss(12);
        auto [s, beams] = Salvo(t, 20.0);
        // Each wait ends on a physics step.
        EXPECT_NEAR(s, c.seconds, 0.15);
        EXPECT_EQ(beams, c.beams);
        EXPECT_FALSE(t.shootingON);
        // Still following also shows that the throw ordered during the volley was dropped, since a
        // throw clears this flag.
        EXPECT_TRUE(t.followingTheCharacter);
        EXPECT_EQ(t.SR_ElectricLineShooter->sprite, Sprites::At(Sprites::instance->blasterList, 0));
    }
}

// A beam at the player's head meets the ground near the view: the burst, and the hit through
// the player's own hurt box.
TEST_F(Enemy104Test, ABeamHitsThePlayerAndBurstsOnTheGround) {
    Enemy104* e = FightingBoss();
    ASSERT_NE(e, nullptr);
    BlastTrap& t = *e->SCRT_BlastTrap;
    Put(*e, {.enemyX = 0, .playerX = 3, .facingLeft = false});
    h.StepSeconds(4.0);
    const float hp = Player::instance->hp;
    const int cracks = Generator::instance->spawnedCount[Consts::Obj::GroundCrack];
    t.ShootBeam(1);
    ASSERT_TRUE(StepUntil([&] { return BeamOn(t); }, 2.0));
    // Where the barrel's line meets the floor.
    Vec2 from = t.Position2D(), d = t.Barrel();
    Salvo(t, 5.0);
    EXPECT_LT(Player::instance->hp, hp);
    EXPECT_EQ(Generator::instance->spawnedCount[Consts::Obj::GroundCrack], cracks + 1);
    EXPECT_NEAR(t.intersection.y, 0.0f, 1e-4f);
    // Follows the barrel's line down to y = 0. From (-4, 7) along (0.6, -0.8) it lands at -4 - 7 *
    // 0.6 / -0.8 = 1.25. The division needs a beam that is not level.
    EXPECT_NEAR(t.intersection.x, from.x - from.y * d.x / d.y, 0.5f);
}

TEST_F(Enemy104Test, ABeamUpOrLevelLeavesTheGroundAlone) {
    Enemy104* e = FightingBoss();
    ASSERT_NE(e, nullptr);
    BlastTrap& t = *e->SCRT_BlastTrap;
    // Hold the aim still: the aim routine stops with the following.
    t.followingTheCharacter = false;
    // Gives the aim routine time to see the flag and stop; if it still ran, it would turn the
    // barrel away from the angles set below.
    h.StepPhysics(2);
    // 90 points straight up, 0 and 180 are level to either side. From above the floor, none of
    // these lines meets it in front of the barrel.
    for (float angle : {90.0f, 0.0f, 180.0f}) {
        SCOPED_TRACE(angle);
        t.tf->SetRotation(angle);
        const int cracks = Generator::instance->spawnedCount[Consts::Obj::GroundCrack];
        t.ShootBeam(1);
        Salvo(t, 5.0);
        EXPECT_EQ(Generator::instance->spawnedCount[Consts::Obj::GroundCrack], cracks);
    }
}

// Thrown: falls, knocks the ground on its fast rebound, settles, spins and sweeps 12 beams,
// then floats back.
TEST_F(Enemy104Test, AThrownTurretSweepsTwelveBeamsAndComesBack) {
    Enemy104* e = FightingBoss();
    ASSERT_NE(e, nullptr);
    BlastTrap& t = *e->SCRT_BlastTrap;
    Put(*e, {.enemyX = 0, .playerX = 10});
    // The player outlives the whole move: the boss goes on only while its target lives.
    Player::instance->hp = Player::instance->maxHP = 10000.0f;
    // Whichever way it spins, a beam that crosses the player costs nothing: a hit's slow motion
    // would stretch the sweep's count of steps.
    Player::instance->defenseType = DefenseType::brokenShield;
    h.StepSeconds(3.0);
    const int cracks = Generator::instance->spawnedCount[Consts::Obj::GroundCrack];
    t.ThrowingBlasterForBoss(12);
    EXPECT_FALSE(t.followingTheCharacter);
    EXPECT_GT(t.rb->velocity().x, 0.0f) << "toward the player";
    // Settled: the warning line shows and the spin starts.
    ASSERT_TRUE(StepUntil([&] { return t.SR_AttackZone->enabled(); }, 3.0));
    EXPECT_LT(t.Position2D().y, 4.0f) << "settled low, near the floor";
    EXPECT_GE(Generator::instance->spawnedCount[Consts::Obj::GroundCrack], cracks + 1) << "the rebound knocked";
    EXPECT_FLOAT_EQ(std::abs(t.rb->angularVelocity()), t.rotationSpeed);
    auto [s, beams] = Salvo(t, 10.0);
    EXPECT_EQ(beams, 12);
    // 0.8 s of warning, 12 beams at 0.3 s and a 0.5 s tail make 4.9 s. The sweep's beams follow
    // each other faster than the 0.7 s of a hovering volley.
    EXPECT_NEAR(s, 0.8 + 12 * 0.3 + 0.5, 0.3);
    EXPECT_TRUE(t.followingTheCharacter);
    EXPECT_FLOAT_EQ(t.rb->angularVelocity(), 0.0f);
    h.StepSeconds(3.0);
    EXPECT_NEAR((t.Position2D() - t.HoverPoint()).magnitude(), 0.0f, 0.2f);
}

TEST_F(Enemy104Test, TheTurretGoesWithItsBoss) {
    struct Case {
        const char* what;
        bool thrown;
        double within;  // seconds after the death
    } cases[] = {{"hovering in a volley: at once", false, 0.1}, {"thrown: once its sweep ends", true, 6.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enemy104* e = FightingBoss();
        ASSERT_NE(e, nullptr);
        // Kept in a local pointer because the boss's own link is null after its death, while the
        // turret still has to be watched.
        BlastTrap* t = e->SCRT_BlastTrap;
        ASSERT_NE(t, nullptr);
        if (c.thrown)
            t->ThrowingBlasterForBoss(12);
        else
            t->ShootBeam(4);
        // At 0.3 s the order is still under way: the volley is inside its 0.8 s warning and the
        // thrown turret has its sweep ahead of it.
        h.StepSeconds(0.3);
        // The cast drops the fraction, and the added 1 makes up for it: 99.5 hp gives a hit of
        // 100.
        e->Damaged(Hit(static_cast<int>(e->hp) + 1));
        EXPECT_LE(e->hp, 0.0f);
        if (c.thrown) {
            h.StepSeconds(1.0);
            EXPECT_TRUE(t->gameObject()->activeSelf()) << "finishes its sweep";
        }
        EXPECT_TRUE(StepUntil([&] { return !t->gameObject()->activeSelf(); }, c.within));
        EXPECT_EQ(e->SCRT_BlastTrap, nullptr);
        if (ShowGotRewardItems::instance) ShowGotRewardItems::instance->GO_Container->SetActive(false);
        h.pool()->DeActiveAllObject();
        AllObjectsInfo::Reset();
    }
}

// A hidden stage pays the gem reward and ends the stage; a normal area gives the area-boss
// death with its score, and the entrance there is a jump in, fighting at once.
TEST_F(Enemy104Test, TheEntranceAndTheDeathFitTheStage) {
    struct Case {
        const char* what;
        int stage;
        bool flag;
        int score;
        int rewardGems;  // stored "currentGemCountForGemBoss" minus "playerGem"
    } cases[] = {
        {"hidden stage", Consts::Stage::HiddenBoss, true, 0, 5},
        {"normal area", Consts::Stage::Area, false, 3000, -50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Comes before the spawn because the stage decides which entrance the boss plays, and
        // before the kill because ExpectTheDeathsBooks checks what the death changed.
        BeforeADeath(c.stage);
        Enemy104* e = Spawn<Enemy104>(kBoss, {20, 0});
        ASSERT_NE(e, nullptr);
        h.StepSeconds(0.2);
        if (c.stage == Consts::Stage::Area) {
            EXPECT_EQ(e->defenseType, DefenseType::normal) << "no speech outside the hidden stages";
            EXPECT_TRUE(e->entranceDone);
        } else {
            EXPECT_EQ(e->defenseType, DefenseType::justNoDamage);
            // Cuts the entrance short; under justNoDamage the killing hit below would not count.
            e->defenseType = DefenseType::normal;
        }
        e->Damaged(Hit(static_cast<int>(e->hp) + 1));
        h.StepSeconds(0.5);
        ExpectTheDeathsBooks(c.flag, c.score, c.rewardGems);
        h.StepSeconds(3.5);
        EXPECT_FALSE(e->gameObject()->activeSelf()) << "back in the pool";
        Reset();
    }
}

// Five counted hits, then each normal hit with the turret idle throws it with chance 1 in 3; a
// failed roll keeps the count. Hits of the entrance count but never throw.
TEST_F(Enemy104Test, HitsCountTowardTheTurretThrow) {
    Enemy104* e = Boss();
    ASSERT_NE(e, nullptr);
    BlastTrap& t = *e->SCRT_BlastTrap;
    e->hp = e->maxHP = 1e9f;
    for (int i = 0; i < 8; ++i) e->Damaged(Hit(0));
    EXPECT_EQ(e->ThrowingBlasterCount, 8) << "counted during the entrance";
    EXPECT_FALSE(t.shootingON);

    e->defenseType = DefenseType::normal;
    int throws = 0, rolls = 0;
    for (int trial = 0; trial < 300; ++trial) {
        e->attackingNow = true;  // no counter-moves in the way
        e->Damaged(Hit(0));
        ++rolls;
        if (t.shootingON) {
            ++throws;
            EXPECT_EQ(e->ThrowingBlasterCount, 0);
            EXPECT_FALSE(t.followingTheCharacter) << "thrown";
            // While it is out, hits only count.
            for (int i = 0; i < 7; ++i) e->Damaged(Hit(0));
            // Seven hits leave the count at 5, not 7, while the turret is out. That is enough for
            // the next trial's hit to roll again, so each trial is one roll.
            EXPECT_EQ(e->ThrowingBlasterCount, 5);
            EXPECT_TRUE(StepUntil([&] { return !t.shootingON; }, 10.0));
        } else {
            EXPECT_GE(e->ThrowingBlasterCount, 5) << "a failed roll keeps the count";
        }
    }
    // With 300 rolls at 1 in 3 the share strays by about 0.027 (one standard deviation), so 0.1
    // leaves wide room for chance.
    EXPECT_NEAR(static_cast<double>(throws) / rolls, 1.0 / 3.0, 0.1);
}

TEST_F(Enemy104Test, Decisions) {
    Enemy104* e = FightingBoss();
    ASSERT_NE(e, nullptr);
    BlastTrap& t = *e->SCRT_BlastTrap;
    const float reach = e->attackRange.x * 0.5f;
    // count and busy are put into sameAttackCount and shootingON before each tick; moves and
    // counts are all the results allowed and expected afterwards. In the table a strike turns 0 or
    // -2 into 1, and a volley takes one off: 1 becomes 0, 0 becomes -1. A count above zero thus
    // means strikes came last, below zero volleys.
    struct Case {
        const char* what;
        int count;
        bool busy;
        Scene scene;
        std::set<Move> moves;
        std::set<int> counts;
    } cases[] = {
        {"stunned", 0, false, {.playerX = 15, .stun = 0.3f}, {Move::Stunned}, {0}},
        {"mid swing", 0, false, {.playerX = 15, .state = "Figgan_FrontPunchR"}, {Move::Busy}, {0}},
        {"in reach after a strike: orders a volley", 1, false, {.playerX = reach}, {Move::Special}, {0}},
        {"in reach, bare-handed: always strikes", 0, false, {.playerX = reach}, {Move::Attack}, {1}},
        {"in reach after specials: strikes", -2, false, {.playerX = reach}, {Move::Attack}, {1}},
        {"in reach, turret busy: no volley", 1, true, {.playerX = reach}, {Move::None}, {1}},
        {"high in the air, player in reach: strike or volley",
         0,
         false,
         {.playerX = reach, .playerY = 6, .enemyY = 6, .grounded = false},
         {Move::Attack, Move::Special},
         {0, -1}},
        {"high in the air, player far: volley",
         0,
         false,
         {.playerX = 25, .enemyY = 6, .grounded = false},
         {Move::Special},
         {-1}},
        {"low in the air, player far",
         0,
         false,
         {.playerX = 25, .enemyY = 2, .grounded = false},
         {Move::Airborne},
         {0}},
        {"far and on screen: volley or jump", 0, false, {.playerX = 30}, {Move::Special, Move::LongJump}, {-1, 0}},
        {"far after specials: runs", -1, false, {.playerX = 30}, {Move::Run}, {-1, 0}},
        {"far beyond the edge: catch-up jump",
         0,
         false,
         {.playerX = 30, .margins = {-60, 10}},
         {Move::CatchUpJump},
         {0}},
        {"player above it", -1, false, {.playerX = 4, .playerY = 9}, {Move::Special, Move::CloseJump}, {-2, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<int> counts;
        std::set<Move> moves = BossFixture::Moves<Enemy104>(*e, c.scene, [&](Enemy104& b) {
            b.sameAttackCount = c.count;
            t.shootingON = c.busy;
        });
        // Moves gathers just the moves, so a second run collects the counts. Twenty ticks give the
        // random choices room to show each result, which the set comparison demands.
        for (int i = 0; i < 20; ++i) {
            e->sameAttackCount = c.count;
            t.shootingON = c.busy;
            Put(*e, c.scene);
            // Clears the speed left by the last tick's jump or run, so each tick starts from the
            // same scene.
            e->rb->SetVelocity({0, 0});
            e->Tick();
            counts.insert(e->sameAttackCount);
            e->HideAttackZone();
        }
        EXPECT_EQ(moves, c.moves);
        EXPECT_EQ(counts, c.counts);
    }
    // The flag was set by hand with no order behind it, so it is put back to idle at the end.
    t.shootingON = false;
}

// The stage as the runner plays it: the gem-boss request brings gem boss 1, whose win pays 5
// gems and moves the cycle on.
class Enemy104StageTest : public GemBossStage {};

TEST_F(Enemy104StageTest, TheGemBossRequestFightsItAndItsWinPays) {
    // The number of cleared gem bosses selects the next one: with 0 cleared, request 200 has to
    // bring kind 104.
    FileManager::SetInt(File::CurrentClearedGemBoss, 0);
    FileManager::SetInt(File::CurrentUnlockedHelmNumber, 0);
    GM::instance->GoToTheHiddenBossStage(200);
    Player::instance->hp = Player::instance->maxHP = 1e6f;
    EXPECT_EQ(HiddenLevelController::kindOfHiddenStage, 104);
    // 1.7 s falls inside the entrance, while the speech is up and hits do nothing; the 2 s stepped
    // later take it past the end.
    h.StepSeconds(1.7);
    Enemy104* e = Find<Enemy104>();
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->SCRT_BlastTrap, nullptr);
    EXPECT_EQ(e->defenseType, DefenseType::justNoDamage);
    EXPECT_TRUE(Says(VariousInfo::gemBossSpeechList)) << TextBubble::instance->txt->text;
    h.StepSeconds(2.0);
    EXPECT_EQ(e->defenseType, DefenseType::normal);
    // Let it fight a while: its turret fires at some point.
    const int cracks = Generator::instance->spawnedCount[Consts::Obj::GroundCrack];
    h.StepSeconds(12.0);
    EXPECT_GT(Generator::instance->spawnedCount[Consts::Obj::GroundCrack], cracks);

    Kill(*e, 8.0, {4, 6});
    ExpectPaid(1);
}

}  // namespace
