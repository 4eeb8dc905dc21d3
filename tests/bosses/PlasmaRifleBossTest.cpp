/*
 * Checks the boss that carries the plasma rifle, and the pulse it fires, from setup through
 * decisions, shots, bursts and hits to its death. Boss tests set the level or the stored count,
 * spawn the boss, place a scene with Put and call a single method such as Tick, Attack,
 * ShootPlasma or Damaged. Pulse tests skip the boss and launch through Fire, then step the game
 * until the pulse bursts or hits. Pulses turn into lightning balls from a second pool, so counting
 * shots means looking at both pools. The last test plays the hidden stage from entry to payment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "bosses/Enemy107.hpp"
#include "bosses/PlasmaPulse.hpp"
#include "characters/AnimClips.hpp"
#include "core/GM.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "frontend/ShowGotRewardItems.hpp"
#include "tests/support/BossFixture.hpp"
#include "tests/support/GemBossStage.hpp"
#include "tests/support/PoolCopies.hpp"
#include "weapons/LightningBall.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

using File = Consts::File;
using engine::Vec2;
constexpr int kBoss = 49;
constexpr int kPulse = Consts::Obj::PlasmaPulse;
constexpr int kBall = Consts::Obj::LightningBall;

class PlasmaRifleBossTest : public HiddenBossFixture {
public:
    PlasmaRifleBossTest() : HiddenBossFixture(3) {}
    Enemy107* Boss() { return BossFixture::Boss<Enemy107>(kBoss); }

    template <typename T>
    std::vector<T*> Live(int kind) {
        return ActiveCopiesOf<T>(h, kind);
    }
    // Both pools are emptied because a boss shot can be either kind, and because balls from an
    // earlier burst would be counted with the new ones.
    void ClearShots() {
        for (int kind : {kPulse, kBall}) h.PutAwayCopies(kind);
    }
    // A pulse fired from (x, y) with velocity v, through the spawner as the boss fires it.
    PlasmaPulse* Fire(Vec2 at, Vec2 v) { return Spawn<PlasmaPulse>(kPulse, at, {12, -999, 20, v.x, v.y, 100, 0.3f}); }
};

TEST_F(PlasmaRifleBossTest, SetUpTakesTheRifleAndScalesByCapesAndLevel) {
    // Capes and level are crossed to tell their effects apart: 1 cape at level 5 still runs at 20,
    // while 2 capes at level 0 already run at 25. The pulse speed is 25 + 2 * level, so level 5
    // gives 35 and level 14 gives 53.
    struct Case {
        int capes, level;
        int running;
        float pulseSpeed;
    } cases[] = {{0, 0, 20, 25}, {1, 5, 20, 35}, {2, 0, 25, 25}, {14, 14, 25, 53}};
    for (const Case& c : cases) {
        // Packs both inputs into one number for the failure message: 1 cape at level 5 shows as
        // 105.
        SCOPED_TRACE(c.capes * 100 + c.level);
        FileManager::SetInt(File::CurrentUnlockedCloakNumber, c.capes);
        HiddenLevelController::hiddenLevel = c.level;
        Enemy107* e = Boss();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->runningSpeed, c.running) << "the capes, not the level";
        EXPECT_FLOAT_EQ(e->plasmaPulseMoveSpeed, c.pulseSpeed);
        ASSERT_NE(e->SCRT_WeaponAbility, nullptr);
        EXPECT_EQ(e->SCRT_WeaponAbility->weaponID, Enemy107::kRifleID);
        EXPECT_EQ(e->grabingWeaponID, Enemy107::kRifleID);
        EXPECT_EQ(e->GetKindOfWeaponNumber(), 5);
        EXPECT_EQ(e->defenseType, DefenseType::justNoDamage);
        EXPECT_EQ(e->backJumpAttackCount, 0);
        // The old boss is switched off before the reset, so the next row begins with one boss.
        e->gameObject()->SetActive(false);
        AllObjectsInfo::Reset();
    }
}

TEST_F(PlasmaRifleBossTest, TheRifleBlinksWhileHeld) {
    Enemy107* e = Boss();
    ASSERT_NE(e, nullptr);
    const SpriteList& list = Sprites::instance->plasmaPulseRifleList;
    // A fatal check, because both entries are indexed below.
    ASSERT_EQ(list.size(), 2u);
    // Collects sprite pointers over 15 frames. Equality with the pair means that both were shown
    // in that time and nothing else was, a null sprite included.
    std::set<const engine::Sprite*> seen;
    for (int i = 0; i < 15; ++i) {
        seen.insert(e->SCRT_WeaponAbility->sr->sprite);
        h.StepFrames(1);
    }
    EXPECT_EQ(seen, (std::set<const engine::Sprite*>{list[0], list[1]}));
}

TEST_F(PlasmaRifleBossTest, Decisions) {
    Enemy107* e = Boss();
    ASSERT_NE(e, nullptr);
    // Half the attack range puts the player well inside striking distance, away from rounding at
    // the edge.
    const float reach = e->attackRange.x * 0.5f;
    struct Case {
        const char* what;
        // The value for sameAttackCount. At -1 the boss has just attacked: it may dodge when
        // close, and when far it runs instead of jumping. The catch-up jump comes even at -1.
        int count;
        Scene scene;
        float vy;
        std::set<Move> moves;
    } cases[] = {
        {"stunned", 0, {.playerX = 15, .stun = 0.3f}, 0, {Move::Stunned}},
        {"mid swing", 0, {.playerX = 15, .state = "Figgan_WeaponAttackFirst"}, 0, {Move::Busy}},
        {"a landing may be cut short", 0, {.playerX = 30, .state = "Figgan_Landing"}, 0, {Move::LongJump}},
        {"in reach: strike or kneel and shoot", 0, {.playerX = reach}, 0, {Move::Attack, Move::Special}},
        {"in reach right after attacking: may jump away",
         -1,
         {.playerX = reach},
         0,
         {Move::Dodge, Move::Attack, Move::Special}},
        {"in reach but off screen: moves instead", 0, {.playerX = reach, .margins = {-3, 10}}, 0, {Move::Run}},
        {"high in the air: strikes", 0, {.playerX = 20, .enemyY = 6, .grounded = false}, 0, {Move::Attack}},
        {"low in the air, idle: takes off", 0, {.playerX = 20, .enemyY = 3, .grounded = false}, 0, {Move::Airborne}},
        {"far and on screen: jumps at him", 0, {.playerX = 30}, 0, {Move::LongJump}},
        {"far right after attacking: only runs", -1, {.playerX = 30}, 0, {Move::Run}},
        {"far beyond the edge: catch-up jump", -1, {.playerX = 30, .margins = {-60, 10}}, 0, {Move::CatchUpJump}},
        {"player above it", 0, {.playerX = 4, .playerY = 9}, 0, {Move::CloseJump}},
        {"player dead", 0, {.playerX = 30, .playerHp = 0}, 0, {Move::None}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto seen = BossFixture::Moves<Enemy107>(*e, c.scene, [&](Enemy107& b) {
            b.sameAttackCount = c.count;
            // Sets the speed outright, so motion left over from an earlier jump cannot sway the
            // choice.
            b.rb->SetVelocity({0, c.vy});
        });
        // An exact match: a missing move fails as much as an unexpected one.
        EXPECT_EQ(seen, c.moves);
    }
}

TEST_F(PlasmaRifleBossTest, AnAttackHoldsBackTheLongJumpUntilARunResetsTheCount) {
    Enemy107* e = Boss();
    ASSERT_NE(e, nullptr);
    e->sameAttackCount = 0;
    e->Attack();
    EXPECT_EQ(e->sameAttackCount, -1);
    int runs = 0;
    // Each run has a 1 in 3 chance of resetting the count, so 60 runs in a row without a reset are
    // about a 3 in 100 billion event.
    for (int i = 0; i < 60 && e->sameAttackCount < 0; ++i) {
        // Returns the boss to idle before each tick, since only a run begun from idle can reset
        // the count.
        Put(*e, {.playerX = 30});
        // Holds for the resetting tick too: it still returns Run, and the long jump has to wait
        // for a later one.
        EXPECT_EQ(e->Tick(), Move::Run);
        ++runs;
    }
    EXPECT_EQ(e->sameAttackCount, 0) << "a run from idle resets it, 1 in 3";
    Put(*e, {.playerX = 30});
    EXPECT_EQ(e->Tick(), Move::LongJump);
}

TEST_F(PlasmaRifleBossTest, TheSecondStrikeAlternatesInFromLevelFive) {
    // Levels 4 and 5 sit on either side of the change; 0 and 14 check that it holds further out.
    for (int level : {0, 4, 5, 14}) {
        SCOPED_TRACE(level);
        HiddenLevelController::hiddenLevel = level;
        Enemy107* e = Boss();
        ASSERT_NE(e, nullptr);
        std::vector<bool> second;
        for (int i = 0; i < 4; ++i) {
            // Ends the previous strike, so the state read after Attack belongs to the new one.
            Put(*e, {.playerX = 30});
            e->Attack();
            second.push_back(e->at->IsName("Figgan_WeaponAttackSecond"));
        }
        // The alternation begins with the first strike, so from level 5 the second and fourth
        // attacks use the other animation.
        const std::vector<bool> expected =
            level <= 4 ? std::vector<bool>{false, false, false, false} : std::vector<bool>{false, true, false, true};
        EXPECT_EQ(second, expected);
        e->gameObject()->SetActive(false);
        AllObjectsInfo::Reset();
    }
}

TEST_F(PlasmaRifleBossTest, ShotsByAngleAndTheirRecoil) {
    Enemy107* e = Boss();
    ASSERT_NE(e, nullptr);
    const float s = e->plasmaPulseMoveSpeed;
    // Events of 30 and -30 fly at 20 degrees above or below the horizontal, not at 30, which is
    // why the table uses these two values.
    const float c20 = std::cos(20.0f * 3.14159265f / 180.0f), s20 = std::sin(20.0f * 3.14159265f / 180.0f);
    struct Case {
        // The event's number selects the kind of shot as well as its direction. 0 and 360 both fly
        // straight ahead, but 0 fires a pulse and 360 a ball.
        int angle;
        bool facingLeft;
        int kind;
        Vec2 dir;     // of the shot
        // A pulse pushes back with a fifth of its speed and a ball with a tenth, opposite to the
        // shot: at a speed of 25 that is 5 and 2.5. The downward pulse instead lifts the boss at a
        // fixed 20.
        Vec2 recoil;  // the boss's velocity after it
    } cases[] = {
        {0, true, kPulse, {-1, 0}, {0.2f * s, 0}},
        {0, false, kPulse, {1, 0}, {-0.2f * s, 0}},
        {-90, true, kPulse, {0, -1}, {0, 20}},
        {360, false, kBall, {1, 0}, {-0.1f * s, 0}},
        {30, true, kBall, {-c20, s20}, {0.1f * s * c20, -0.1f * s * s20}},
        {-30, false, kBall, {c20, -s20}, {-0.1f * s * c20, 0.1f * s * s20}},
        {45, true, kBall, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        ClearShots();
        Put(*e, {.playerX = 30, .facingLeft = c.facingLeft});
        // A starting speed that no row expects to keep. It shows that the recoil replaces the
        // velocity and is not added: a level shot has to leave y at 0, not 3.
        e->rb->SetVelocity({3, 3});
        e->ShootPlasma(c.angle);
        Vec2 v = e->rb->velocity();
        EXPECT_NEAR(v.x, c.recoil.x, 0.01f);
        EXPECT_NEAR(v.y, c.recoil.y, 0.01f);
        // Keeps the kind next to each object, so that one list proves both that a single shot was
        // fired and which pool it came from.
        std::vector<std::pair<int, engine::GameObject*>> shots;
        for (int kind : {kPulse, kBall})
            for (int i = 0; i < h.BuildPool().Prefabs[static_cast<size_t>(kind)].amount; ++i)
                if (h.Copy(kind, i)->activeSelf()) shots.push_back({kind, h.Copy(kind, i)});
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].first, c.kind);
        // The two kinds are different classes, so the body is fetched as a component of the
        // object.
        Vec2 sv = shots[0].second->GetComponent<engine::Rigidbody2D>()->velocity();
        EXPECT_NEAR(sv.x, c.dir.x * s, 0.05f);
        EXPECT_NEAR(sv.y, c.dir.y * s, 0.05f);
    }
}

TEST_F(PlasmaRifleBossTest, APulseBurstsIntoLightningBalls) {
    struct Case {
        const char* what;
        int hiddenLevel;
        // The first row flies straight down and meets the ground. The other two fly level at a
        // height of 6 and burst when drag has slowed them.
        Vec2 from, v;
        std::set<size_t> counts;
        float burstY;  // -1: anywhere
    } cases[] = {
        {"fired down: all eight at the ground, whatever the level", 0, {30, 6}, {0, -40}, {8}, 1.5f},
        {"slowed down at level 7: all eight", 7, {30, 6}, {30, 0}, {8}, -1},
        {"slowed down at level 6: four", 6, {30, 6}, {30, 0}, {4}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearShots();
        HiddenLevelController::hiddenLevel = c.hiddenLevel;
        PlasmaPulse* p = Fire(c.from, c.v);
        ASSERT_NE(p, nullptr);
        const float speed = c.v.magnitude();
        // Drag lies between 5 and 8 percent of the launch speed, so a pulse launched at 30 gets
        // between 1.5 and 2.4.
        EXPECT_GE(p->linerDrag, speed * 0.05f);
        EXPECT_LE(p->linerDrag, speed * 0.08f);
        EXPECT_FLOAT_EQ(p->lightningBallSpeed, speed * 0.7f);
        // Stops at the first step that shows a ball, while speeds and positions are still close to
        // those of the burst.
        ASSERT_TRUE(StepUntil([&] { return !Live<LightningBall>(kBall).empty(); }, 5.0));
        auto balls = Live<LightningBall>(kBall);
        EXPECT_TRUE(c.counts.count(balls.size())) << balls.size();
        float fastest = 0, slowest = 1e9f, meanY = 0;
        for (LightningBall* b : balls) {
            // Balls spread evenly around a point average out to that point, so the mean height
            // stands in for the height of the burst.
            meanY += b->tf->position().y / static_cast<float>(balls.size());
            float m = b->rb->velocity().magnitude();
            fastest = std::max(fastest, m);
            slowest = std::min(slowest, m);
            // Fire hands -999 to the pulse as its second value, and the balls have to carry it on.
            EXPECT_EQ(b->SCRT_AttackInfo->arrayNumber, -999) << "the pulse's owner";
        }
        // The balls fly apart evenly from the burst point.
        if (c.burstY >= 0) {
            EXPECT_NEAR(meanY, c.burstY, 0.2f);
        }
        // Only a full burst holds both straight and diagonal balls. At a launch speed of 30 the
        // straight ones fly at 21 and the diagonal ones at about 29.7.
        if (balls.size() == 8) {
            // The diagonals are not normalised: 0.99 of the launch speed against 0.7.
            EXPECT_NEAR(fastest, speed * 0.7f * std::sqrt(2.0f), 0.5f);
            EXPECT_NEAR(slowest, speed * 0.7f, 0.5f);
        }
        // The pulse may still be active in the step that released the balls, so it is given two
        // more frames.
        h.StepFrames(2);
        EXPECT_FALSE(p->gameObject()->activeSelf()) << "the burst ends it";
    }
}

TEST_F(PlasmaRifleBossTest, ABurstAtLevelSixOrBelowIsDiagonalsOrAxes) {
    HiddenLevelController::hiddenLevel = 6;
    std::set<std::pair<int, int>> ranges;
    for (int i = 0; i < 60; ++i) {
        PlasmaPulse* p = Fire({0, 6}, {30, 0});
        ASSERT_NE(p, nullptr);
        // The pair bounds the directions used, upper end excluded: 0 to 4 or 4 to 8, four balls
        // either way. It is already chosen at launch, so no stepping is needed.
        ranges.insert({p->list[0], p->list[1]});
        // Frees the copy at once, so 60 launches do not need 60 pulses.
        p->gameObject()->SetActive(false);
    }
    EXPECT_EQ(ranges, (std::set<std::pair<int, int>>{{0, 4}, {4, 8}}));
}

TEST_F(PlasmaRifleBossTest, ThePulseEndsOnThePlayerWithoutBursting) {
    Player::instance->transform()->SetPosition({0, 0, 0});
    Player::instance->rb->SetVelocity({});
    // Lets the skeleton follow the new position before the centre bone is read as the target.
    h.StepFrames(1);
    Vec2 p = Player::instance->TF_CenterBone->position().xy();
    // Starts 4 units to the left at a speed of 40, so it arrives after about a tenth of a second,
    // well before drag could make it burst.
    PlasmaPulse* pulse = Fire(p + Vec2{-4, 0}, {40, 0});
    ASSERT_NE(pulse, nullptr);
    const float hp = Player::instance->hp;
    ASSERT_TRUE(StepUntil([&] { return !pulse->gameObject()->activeSelf(); }, 1.0));
    EXPECT_LT(Player::instance->hp, hp);
    EXPECT_TRUE(Live<LightningBall>(kBall).empty());
}

TEST_F(PlasmaRifleBossTest, NearHitsBuildUpToABackJump) {
    // Levels 2 and 3 lie on either side of the rule: at level 2 even 40 near hits bring no back
    // jump.
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        HiddenLevelController::hiddenLevel = level;
        Enemy107* e = Boss();
        ASSERT_NE(e, nullptr);
        e->hp = e->maxHP = 1e6f;
        bool jumped = false;
        for (int i = 0; i < 40 && !jumped; ++i) {
            Put(*e, {.playerX = 5});
            e->defenseType = DefenseType::normal;
            // Read before the hit, because a jump sets the counter back to 0.
            const int before = e->backJumpAttackCount;
            e->Damaged(Hit(1));
            jumped = e->at->IsName("Figgan_Throwing");
            if (i < 2) {
                EXPECT_FALSE(jumped) << "the first two near hits only count";
            }
            if (jumped) {
                // The third near hit is the earliest that can trigger the jump, and it may take
                // more.
                EXPECT_GE(before, 2);
                EXPECT_EQ(e->backJumpAttackCount, 0);
                EXPECT_TRUE(e->attackingNow);
                EXPECT_NEAR(e->rb->velocity().x, -10.0f, 0.01f) << "away from the player on its right";
                EXPECT_NEAR(e->rb->velocity().y, 20.0f, 0.01f);
            }
        }
        EXPECT_EQ(jumped, level > 2);
        // Far hits never count.
        Put(*e, {.playerX = 20});
        // At a distance of 20 the hit must leave the counter as it was, whatever the level.
        const int count = e->backJumpAttackCount;
        e->Damaged(Hit(1));
        EXPECT_EQ(e->backJumpAttackCount, count);
        e->gameObject()->SetActive(false);
        AllObjectsInfo::Reset();
    }
}

TEST_F(PlasmaRifleBossTest, TheDeathPaysTheGemsAndLeavesNoRifle) {
    // The same death is booked by stage: on the hidden stage it raises the flag and adds no score,
    // while in an area it scores 3000 and leaves the flag down.
    struct Case {
        int stage;
        bool flag;
        int score, rewardGems;
    } cases[] = {{Consts::Stage::HiddenBoss, true, 0, 5}, {Consts::Stage::Area, false, 3000, -50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // Comes before the spawn, so the boss lives and dies under this row's stage.
        BeforeADeath(c.stage);
        Enemy107* e = Boss();
        ASSERT_NE(e, nullptr);
        // Held separately, because the boss lets go of its rifle when it dies.
        WeaponAbility* rifle = e->SCRT_WeaponAbility;
        ASSERT_NE(rifle, nullptr);
        e->defenseType = DefenseType::normal;
        // A killing blow of the boss's own hp: its hit-stop stays short.
        e->Damaged(Hit(static_cast<int>(e->hp) + 1));
        h.StepSeconds(0.5);
        ExpectTheDeathsBooks(c.flag, c.score, c.rewardGems);
        EXPECT_EQ(e->SCRT_WeaponAbility, nullptr);
        EXPECT_EQ(rifle->equipType, "NoPickup");
        // With the half second above this makes four seconds, by which time the body must be gone.
        h.StepSeconds(3.5);
        EXPECT_FALSE(e->gameObject()->activeSelf());
        if (ShowGotRewardItems::instance) ShowGotRewardItems::instance->GO_Container->SetActive(false);
        h.pool()->DeActiveAllObject();
        AllObjectsInfo::Reset();
    }
}

// The stage as the runner plays it.
class PlasmaRifleBossStageTest : public GemBossStage {};

TEST_F(PlasmaRifleBossStageTest, TheFourthGemBossComesFightsAndPays) {
    // Three bosses cleared make this the fourth, kind 107.
    FileManager::SetInt(File::CurrentClearedGemBoss, 3);
    GM::instance->GoToTheHiddenBossStage(200);
    Player::instance->hp = Player::instance->maxHP = 1e6f;
    EXPECT_EQ(HiddenLevelController::kindOfHiddenStage, 107);
    h.StepSeconds(1.1);
    Enemy107* e = Find<Enemy107>();
    ASSERT_NE(e, nullptr);
    // It cannot be hurt during its entrance; 2.5 seconds later it can.
    EXPECT_EQ(e->defenseType, DefenseType::justNoDamage);
    h.StepSeconds(2.5);
    EXPECT_EQ(e->defenseType, DefenseType::normal);
    // Left to fight for a while, it fires.
    bool fired = false;
    for (int i = 0; i < 1500 && !fired; ++i) {
        h.StepFrames(1);
        for (int kind : {kPulse, kBall})
            for (int c = 0; c < h.BuildPool().Prefabs[static_cast<size_t>(kind)].amount; ++c)
                fired |= h.Copy(kind, c)->activeSelf();
    }
    EXPECT_TRUE(fired);
    // Killed only after it has been seen firing, so the payment checked next follows a real fight.
    Kill(*e, 7.0);
    ExpectPaid(4);
}

}  // namespace
