/*
 * Puts two kinds of weapon-carrying boss into staged scenes and checks what they decide, how hard
 * they hit, what hits do to them and how they land. Most tests walk a table: a row sets the scene
 * through Put or Moves, the boss ticks or takes a hit, and the outcome is compared under a trace
 * that names the row. Score, level, area and difficulty are shared globals which the boss code
 * reads, so a row sets them before it spawns or ticks. Loops that spawn a boss per row switch the
 * old one off before the next comes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "characters/EnemySelecter.hpp"
#include "characters/OnTheFloorSensor.hpp"
#include "characters/Player.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/Pool.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "enemies/BossTemplates.hpp"
#include "enemies/Enemy1.hpp"
#include "enemies/Enemy50.hpp"
#include "enemies/Enemy51.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/BossFixture.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

// Kind numbers for the spawn helpers: 18 gives an Enemy50 and 122 an Enemy51. The braces that
// follow them in a call carry the starting weapon, 1 for the sword boss and 2 for the axe boss.
constexpr int kWeaponBoss = 18;
constexpr int kAxeBoss = 122;

class WeaponBossTest : public BossFixture {
public:
    WeaponBossTest() : BossFixture(2) {}
    using BossFixture::Boss;
    // This overload would hide the base class templates of the same name, hence the using line
    // above it. The result can be null, so callers assert on it before they use it.
    Enemy50* Boss() { return Boss<Enemy50>(kWeaponBoss, {1}); }
    // Switches the boss off without destroying it, so the next row does not meet a second active
    // boss.
    static void Gone(TypeOfEnemy& e) { e.gameObject()->SetActive(false); }
};

// Moves gathers the moves seen for one scene into a set, so a row lists all outcomes that chance
// may pick. The sets are compared for equality: in reach on the ground, both Attack and
// HopAndSpecial have to turn up, and an unlisted move fails the row.
TEST_F(WeaponBossTest, DecisionsOfTheWeaponBoss) {
    Enemy50* e = Boss();
    ASSERT_NE(e, nullptr);
    float reach = e->attackRange.x;
    // Built from the boss's reach and the player's size, so the far rows stay 20 units beyond
    // contact when either of them is retuned.
    float far = reach + Player::instance->hitSize + 20.0f;
    // Several rows sit on both sides of a limit. With margins of 11 a score of 5001 gives the long
    // jump and 5000 a run, so the limit itself does not count as above. A left margin of 10 turns
    // the jump into a run even at a score of 9000.
    struct Case {
        const char* what;
        int score;
        Scene scene;
        std::set<Move> moves;
    } cases[] = {
        {"stunned: only counts down", 0, {.playerX = reach * 0.5f, .stun = 0.3f}, {Move::Stunned}},
        {"early in its hit reaction", 0, {.playerX = reach * 0.5f, .state = "Figgan_Damaged"}, {Move::Busy}},
        {"mid-attack", 0, {.playerX = reach * 0.5f, .state = "Figgan_WeaponAttackFirst"}, {Move::Busy}},
        {"in reach on the ground", 0, {.playerX = reach * 0.5f}, {Move::Attack, Move::HopAndSpecial}},
        {"in reach high in the air",
         0,
         {.playerX = reach * 0.5f, .playerY = 5, .enemyY = 5, .grounded = false},
         {Move::Special}},
        {"in reach, airborne low", 0, {.playerX = reach * 0.5f, .enemyY = 2, .grounded = false}, {Move::Airborne}},
        {"in reach at the screen edge", 0, {.playerX = reach * 0.5f, .margins = {-3, 10}}, {Move::Run}},
        {"player dead in reach", 0, {.playerX = reach * 0.5f, .playerHp = 0}, {Move::None}},
        {"player on a height in leaping reach", 0, {.playerX = 6, .playerY = 6}, {Move::CloseJump}},
        {"player far, score above 5000", 5001, {.playerX = far, .margins = {11, 11}}, {Move::LongJump}},
        {"player far, score 5000", 5000, {.playerX = far, .margins = {11, 11}}, {Move::Run}},
        {"player far, score high, near the edge", 9000, {.playerX = far, .margins = {10, 11}}, {Move::Run}},
        {"far outside the view", 0, {.playerX = 60, .margins = {-60, 10}}, {Move::CatchUpJump}},
        {"far, already running", 0, {.playerX = far, .state = "Figgan_Run"}, {Move::None}},
        {"airborne while running",
         0,
         {.playerX = far, .enemyY = 2, .grounded = false, .state = "Figgan_Run"},
         {Move::Airborne}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RealTimeData::score = c.score;
        std::set<Move> seen = Moves(*e, c.scene);
        EXPECT_EQ(seen, c.moves);
    }
    // The score is static and outlives this test. The reset keeps it at 0 for later tests
    // whichever row comes last.
    RealTimeData::score = 0;
}

TEST_F(WeaponBossTest, TheMovesItStarts) {
    Enemy50* e = Boss();
    ASSERT_NE(e, nullptr);
    float reach = e->attackRange.x;
    // A hit reaction 40 % through no longer holds it back.
    Put(*e, {.playerX = reach * 0.5f, .state = "Figgan_Damaged"});
    // Moves the clip on to its half, past the 40 % mark. The same scene early in the clip is the
    // Busy row of the decision test.
    e->at->Play("Figgan_Damaged", -1, 0.5f);
    EXPECT_NE(e->Tick(), Move::Busy);
    // The tick may have begun an attack, so its zone is put away before the next scene is staged.
    e->HideAttackZone();

    Put(*e, {.playerX = 6, .playerY = 6});
    // One tick is enough here: the decision table allows only CloseJump for this scene, so chance
    // plays no part.
    ASSERT_EQ(e->Tick(), Move::CloseJump);
    EXPECT_TRUE(e->at->IsName("Figgan_SpecialMotionZero"));
    EXPECT_TRUE(e->attackingNow);
    EXPECT_EQ(e->motionCommander, 1);
    EXPECT_GT(e->rb->velocity().y, 15.0f);

    // The hop: 3 to 7 toward the player, 15 to 21 up.
    for (float side : {1.0f, -1.0f}) {
        // The player stands 5 units to the right, then 5 to the left. Multiplying the sideways
        // speed by side turns "toward the player" into a positive number both times: a speed of -4
        // with side -1 gives 4, within 3 to 7.
        Put(*e, {.playerX = 5 * side});
        e->OtherJumpToTheTarget();
        engine::Vec2 v = e->rb->velocity();
        EXPECT_GE(v.x * side, 3.0f);
        EXPECT_LE(v.x * side, 7.0f);
        EXPECT_GE(v.y, 15.0f);
        EXPECT_LE(v.y, 21.0f);
    }
}

// The order of the rows matters, since each spawn moves a shared progress on. Sword bosses started
// with weapon 1 get 1, 8, 15 and 22, seven apart, and then stay at 22. The row with weapon 4 and
// the axe boss, which goes from 2 to 9, do not disturb that climb.
TEST_F(WeaponBossTest, EachWeaponKindClimbsItsOwnTiers) {
    struct Case {
        int kind;
        float weapon;
        int id;
    } cases[] = {
        {kWeaponBoss, 1, 1}, {kWeaponBoss, 1, 8},  {kWeaponBoss, 4, 4},  {kWeaponBoss, 1, 15},
        {kAxeBoss, 2, 2},    {kWeaponBoss, 1, 22}, {kWeaponBoss, 1, 22}, {kAxeBoss, 2, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        AreaBoss* e = Boss<AreaBoss>(c.kind, {c.weapon});
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->grabingWeaponID, c.id);
        ASSERT_NE(e->SCRT_WeaponAbility, nullptr);
        EXPECT_EQ(e->SCRT_WeaponAbility->weaponID, c.id);
        EXPECT_GT(e->AttackPower(1.0f, 1.0f), 0) << "the weapon's power reaches its swings";
        Gone(*e);
        // The weapon is a game object of its own, so it is switched off separately from its boss.
        e->SCRT_WeaponAbility->gameObject()->SetActive(false);
    }
    // Init clears the climb: the next sword boss gets weapon 1 again where it would otherwise stay
    // at 22.
    RealTimeData::Init();
    AreaBoss* again = Boss<AreaBoss>(kWeaponBoss, {1});
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->grabingWeaponID, 1) << "a new run starts over";
}

TEST_F(WeaponBossTest, TheBossHitsHarderWithTheSwordAGruntCarries) {
    // The prefab serves as the yardstick: the grunt has to hit with its enemy power unchanged, the
    // boss with that power times the factor of its template.
    const WeaponAbility* sword = h.pool()->WeaponPrefabList[1]->GetComponent<WeaponAbility>();
    ASSERT_NE(sword, nullptr);
    Enemy1* grunt = Spawn<Enemy1>(17, {8, 1}, {1});
    Enemy50* boss = Boss();
    ASSERT_NE(grunt, nullptr);
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(grunt->SCRT_WeaponAbility, nullptr);
    ASSERT_NE(boss->SCRT_WeaponAbility, nullptr);
    EXPECT_EQ(grunt->AttackPower(1.0f, 1.0f), sword->attackPowerForEnemy);
    const float factor = BossTemplate::Of(50).heldWeaponPowerFactor;
    // Without a factor above 1 the comparison below could pass although the boss hits no harder
    // than the grunt.
    EXPECT_GT(factor, 1.0f);
    // Rounds to the nearest whole number, halves away from zero: a power of 5 with a factor of 1.5
    // would make 7.5 and so 8. A plain cast would give 7.
    const int bossPower = static_cast<int>(std::lround(static_cast<float>(sword->attackPowerForEnemy) * factor));
    EXPECT_EQ(boss->AttackPower(1.0f, 1.0f), bossPower);
    EXPECT_EQ(boss->SCRT_WeaponAbility->attackPower, bossPower) << "the weapon's own shots read it";

    // On the floor it is the sword anyone else picks up.
    WeaponAbility* dropped = boss->SCRT_WeaponAbility;
    // The false argument makes this a drop. The weapon pointer was saved beforehand, so the next
    // check reads the weapon object itself and does not depend on the boss still holding it.
    boss->WeaponGetOrDrop("Enemy", false, 1, 1, -100);
    EXPECT_EQ(dropped->attackPower, sword->attackPower);
    // The grunt's sword must keep its value through all this, which shows that the boss's raise
    // touched its own weapon only.
    EXPECT_EQ(grunt->AttackPower(1.0f, 1.0f), sword->attackPowerForEnemy);
}

// Six spawns per level tell a fixed size from a random one: at level 4 the set must hold just 1.0,
// at level 5 at least two different sizes between 1.0 and 1.2. The level is set before the spawns
// because the size is settled there.
TEST_F(WeaponBossTest, BodySizeGrowsFromLevelFive) {
    for (int level : {4, 5}) {
        SCOPED_TRACE(level);
        LevelController::instance->level = level;
        std::set<float> sizes;
        for (int i = 0; i < 6; ++i) {
            Enemy50* e = Boss();
            ASSERT_NE(e, nullptr);
            EXPECT_GE(e->bodySize, 1.0f);
            EXPECT_LE(e->bodySize, 1.2f);
            EXPECT_FLOAT_EQ(e->characterScale, e->bodySize);
            // The sign is dropped because a negative x scale only mirrors the body.
            EXPECT_FLOAT_EQ(std::abs(e->tf->localScale().x), e->characterScale);
            EXPECT_FLOAT_EQ(e->hitSize, e->characterScale);
            // The row keeps its own copy of the hit size, which has to follow the scaled body.
            EXPECT_FLOAT_EQ(e->Row()->hitSize, e->characterScale);
            sizes.insert(e->bodySize);
            Gone(*e);
        }
        // Below level 5 a boss is the size of a grunt: its hurt box and the player's stand-off too.
        if (level == 4)
            EXPECT_EQ(sizes, std::set<float>{1.0f});
        else
            EXPECT_GT(sizes.size(), 1u);
    }
}

// Whether a boss jumps in is left to chance, so each score gets 12 spawns: none may jump at 11999,
// at least one has to at 12000.
TEST_F(WeaponBossTest, TheEntranceJumpWaitsForAScoreAbove11999) {
    for (int score : {11999, 12000}) {
        SCOPED_TRACE(score);
        RealTimeData::score = score;
        int jumps = 0;
        for (int i = 0; i < 12; ++i) {
            // Spawned at height 3 on purpose: a boss found at height 0 afterwards must have been
            // set down by its own set-up.
            Enemy50* e = Spawn<Enemy50>(kWeaponBoss, {0, 3}, {1});
            ASSERT_NE(e, nullptr);
            // No frame has run since the spawn, so an upward speed above 10 can only come from the
            // entrance jump.
            if (e->rb->velocity().y > 10.0f)
                ++jumps;
            else
                EXPECT_EQ(e->tf->position().y, 0.0f) << "it starts on the ground";
            Gone(*e);
        }
        if (score == 11999)
            EXPECT_EQ(jumps, 0);
        else
            EXPECT_GT(jumps, 0);
    }
}

// An attack of 100 costs 250 health at level 1 in area 1, 130 in area 2 and plain 100 at level 2.
// With a shield or broken armour it costs nothing, and the lightning shield turns into a broken
// one.
TEST_F(WeaponBossTest, HitsByLevelAreaAndShield) {
    struct Case {
        const char* what;
        int level, area;
        DefenseType defense;
        int power, weaponKind;
        float lost;
        DefenseType defenseAfter;
    } cases[] = {
        {"level 1, area 1: two and a half times", 1, 1, DefenseType::normal, 100, 1, 250, DefenseType::normal},
        {"level 1, area 2", 1, 2, DefenseType::normal, 100, 1, 130, DefenseType::normal},
        {"level 2", 2, 1, DefenseType::normal, 100, 1, 100, DefenseType::normal},
        {"the lightning shield only breaks", 2, 1, DefenseType::lightningShield, 100, 1, 0, DefenseType::brokenShield},
        {"a broken shield ignores the hit", 2, 1, DefenseType::brokenShield, 100, 1, 0, DefenseType::brokenShield},
        {"broken armour ignores the hit", 2, 1, DefenseType::brokenArmor, 100, 1, 0, DefenseType::brokenArmor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelController::instance->level = c.level;
        AllAreasInfo::areaNumber = c.area;
        Enemy50* e = Boss();
        ASSERT_NE(e, nullptr);
        e->defenseType = c.defense;
        AttackInfo& hit = Hit(c.power);
        hit.kindOfWeapon = c.weaponKind;
        // Cleared right before the hit, so the count below covers this hit alone.
        ClearDamageNumbers();
        Slot(*e).Damaged(hit);
        EXPECT_FLOAT_EQ(e->maxHP - e->hp, c.lost);
        std::vector<int> numbers = DamageNumbers();
        if (c.defense == DefenseType::normal) {
            ASSERT_EQ(numbers.size(), 1u);
            if (numbers[0] >= 0) {
                EXPECT_EQ(numbers[0], c.power) << "the number shows the attack's power, not the bonus";
            }
        } else {
            EXPECT_TRUE(numbers.empty());
        }
        // Health is held both in the boss and in its row; the two must agree after a hit.
        EXPECT_FLOAT_EQ(e->Row()->hp, e->hp);
        EXPECT_EQ(e->defenseType, c.defenseAfter);
        Gone(*e);
    }
}

// The shield swallows the 300 damage and breaks, but the push still gets through: of {40, 12} the
// sideways part is halved to 20 and the upward 12 is kept.
TEST_F(WeaponBossTest, ABlastKnocksAShieldedBossBack) {
    Enemy50* e = Boss();
    ASSERT_NE(e, nullptr);
    e->defenseType = DefenseType::lightningShield;
    AttackInfo& blast = Hit(300, {40, 12});
    blast.kindOfWeapon = 1000;
    Slot(*e).Damaged(blast);
    EXPECT_EQ(e->hp, e->maxHP);
    EXPECT_EQ(e->defenseType, DefenseType::brokenShield);
    EXPECT_EQ(e->rb->velocity(), (engine::Vec2{20, 12})) << "a strong sideways push is halved";
    EXPECT_TRUE(e->at->IsName("Figgan_Damaged"));
}

TEST_F(WeaponBossTest, ADeadBossIgnoresHitsAndItsDeathScoresOnce) {
    AllAreasInfo::areaNumber = 3;
    Enemy50* e = Boss();
    ASSERT_NE(e, nullptr);
    int score = RealTimeData::score;
    // The cast cuts off the fraction, and adding 1 brings the power above the remaining health:
    // 250.7 would give 251.
    Slot(*e).Damaged(Hit(static_cast<int>(e->hp) + 1));
    EXPECT_LE(e->Row()->hp, 0.0f);
    // A second hit on the dead boss; if it counted as another death, the score below would rise by
    // more than 3000.
    Slot(*e).Damaged(Hit(5));
    h.StepSeconds(2.0);
    EXPECT_EQ(RealTimeData::score - score, 3000);
    h.StepSeconds(4.0);
    EXPECT_FALSE(e->gameObject()->activeSelf());
}

// DefenceAndAttack takes a number that thins out its reactions. A dead player or a stun stops it,
// being in reach makes it act even with 1, and from afar 0 makes it leap.
TEST_F(WeaponBossTest, TheCounterOfTheClipEvent) {
    Enemy50* e = Boss();
    ASSERT_NE(e, nullptr);
    float reach = e->attackRange.x;
    struct Case {
        const char* what;
        Scene scene;
        int rnd;
        bool acts;
    } cases[] = {
        {"player dead", {.playerX = reach * 0.5f, .playerHp = 0}, 1, false},
        {"stunned", {.playerX = reach * 0.5f, .stun = 0.2f}, 1, false},
        {"in reach, always", {.playerX = reach * 0.5f}, 1, true},
        {"far: leaps on the player", {.playerX = 15}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(*e, c.scene);
        // Removes any speed left over from the row before, as one boss serves the whole table.
        e->rb->SetVelocity({0, 0});
        Slot(*e).DefenceAndAttack(c.rnd);
        EXPECT_EQ(e->attackingNow, c.acts);
        e->HideAttackZone();
    }
    // With rnd 1000 it hardly ever acts.
    int acted = 0;
    for (int i = 0; i < 40; ++i) {
        Put(*e, {.playerX = 15});
        Slot(*e).DefenceAndAttack(1000);
        acted += e->attackingNow ? 1 : 0;
    }
    // Chance may still let it act now and then, so up to 2 times in 40 are accepted.
    EXPECT_LT(acted, 3);
}

TEST_F(WeaponBossTest, TheAxeBossDashRunsOutsideTheFirstNormalArea) {
    struct Case {
        const char* what;
        int area, difficulty;
        bool dashes;
    } cases[] = {
        {"area 1 normal", 1, 0, false},
        {"area 2 normal", 2, 0, true},
        {"area 1 hard", 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AllAreasInfo::areaNumber = c.area;
        RealTimeData::difficultOfArea = c.difficulty;
        Enemy51* e = Boss<Enemy51>(kAxeBoss, {2});
        ASSERT_NE(e, nullptr);
        float dashReach = e->attackRange.x + Player::instance->hitSize + 15.0f;
        // The dash is picked by chance, so the moves are gathered over many ticks before its
        // presence or absence is judged.
        std::set<Move> seen = Moves(*e, {.playerX = dashReach, .margins = {5, 10}});
        EXPECT_EQ(seen.count(Move::DashRun) == 1, c.dashes);
        if (c.dashes) {
            // Gathering moves leaves the boss in whatever it did last. The scene is therefore
            // staged afresh before each tick until a dash starts, and the checks below see the
            // boss right at its beginning.
            Put(*e, {.playerX = dashReach, .margins = {5, 10}});
            while (e->Tick() != Move::DashRun) Put(*e, {.playerX = dashReach, .margins = {5, 10}});
            EXPECT_TRUE(e->at->IsName("Figgan_SpecialMotionOne"));
            EXPECT_EQ(e->comboProgress, 0);
            EXPECT_TRUE(e->attackingNow);
        }
        EXPECT_EQ(seen.count(Move::Run), 1u) << "the other ticks run";
        Gone(*e);
        e->SCRT_WeaponAbility->gameObject()->SetActive(false);
    }
    // The last row leaves the difficulty at 1, which later tests would otherwise inherit.
    RealTimeData::difficultOfArea = 0;
}

TEST_F(WeaponBossTest, WithNoFreeWeaponObjectTheBossWearsNoHelm) {
    // Left active for the whole test, so its sword stays taken when the second boss looks for a
    // weapon.
    Enemy50* armed = Boss();
    ASSERT_NE(armed, nullptr);
    ASSERT_NE(armed->SR_Helm, nullptr);
    const SpriteList& helms = Sprites::instance->enemyHelmSpriteList;
    EXPECT_EQ(armed->SR_Helm->sprite, Sprites::At(helms, 0)) << "the sword's helm";
    // Every weapon object taken (a copy's set-up would free the weapon of its last life).
    while (h.generator()->CreateEmptyWeaponAbilityScript({0, 0})) {}
    Enemy50* bare = Boss();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->SCRT_WeaponAbility, nullptr);
    EXPECT_EQ(bare->SR_Helm->sprite, nullptr);
    // In attack reach, so the tick and the hit after it also run without a weapon to ask.
    Put(*bare, {.playerX = bare->attackRange.x * 0.5f});
    bare->Tick();
    Slot(*bare).Damaged(Hit(5));
    EXPECT_EQ(bare->maxHP - bare->hp, 5.0f);
}

}  // namespace

// Come down on the player's head, a boss would stand there in mid-air, never landed, never
// deciding again: it slides off to the side it leans to and lands.
TEST_F(WeaponBossTest, ABossOnThePlayersHeadSlidesOffAndLands) {
    for (float lean : {0.3f, -0.3f}) {
        SCOPED_TRACE(lean);
        Enemy50* e = Boss();
        ASSERT_NE(e, nullptr);
        Player::instance->transform()->SetPosition({0, 0, 0});
        Player::instance->rb->SetVelocity({0, 0});
        e->tf->SetPosition({lean, 3.4f, 0});
        e->rb->SetVelocity({0, 0});
        // The flag may still be set from the spawn; StepUntil would then return at once and the
        // landing would prove nothing.
        e->SCRT_OnTheFloorSensor->onTheFloorFlag = false;
        ASSERT_TRUE(StepUntil([&] { return e->SCRT_OnTheFloorSensor->onTheFloorFlag; }, 3.0)) << "landed";
        // Multiplying by lean covers both sides in one check: with -0.3 the boss has to end up
        // left of -0.5, with 0.3 right of 0.5.
        EXPECT_GT(e->tf->position().x * lean, 0.5f * std::fabs(lean)) << "off to its side";
        EXPECT_LT(e->tf->position().y, 0.3f);
        Gone(*e);
    }
}
