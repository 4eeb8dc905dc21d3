/*
 * Checks two mage bosses that share the MageBoss base: when they strike, cast or teleport, how
 * level changes their timings, and what their spells put into the world. Decision rows are run
 * many times, because several outcomes depend on chance, and the whole set of moves is compared.
 * The hits taken since the last teleport push a mage toward teleporting, so that count is part of
 * a scene here. Area and level are global and are set before the step that reads them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "characters/AttackInfo.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/Cam.hpp"
#include "core/RealTimeData.hpp"
#include "enemies/Enemy55.hpp"
#include "enemies/Enemy63.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/BossFixture.hpp"
#include "weapons/Lightning1.hpp"
#include "weapons/Lightning2.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

constexpr int kMage = 22, kStrongMage = 78;

class MageBossTest : public BossFixture {
public:
    MageBossTest() : BossFixture(3) {}
    /// The moves seen over tries decisions from one scene with hits taken since the last teleport.
    std::set<Move> Moves(MageBoss& e, const Scene& s, int hits) {
        // The count goes in as a callback, so the base can apply it as part of setting up its
        // tries.
        return BossFixture::Moves<MageBoss>(e, s, [hits](MageBoss& b) { b.hitCount = hits; });
    }
    // A running total of spawns, not the number now active, so a caller takes the difference
    // around the action it measures.
    int Spawned(int kind) { return Generator::instance->spawnedCount[kind]; }
};

// One decision by scene, for both mages. The player is 15 away (in front, within the widened
// zone) or 40 away (out of it).
TEST_F(MageBossTest, DecisionsOfBothMages) {
    Enemy55* weak = Boss<Enemy55>(kMage);
    Enemy63* strong = Boss<Enemy63>(kStrongMage);
    ASSERT_NE(weak, nullptr);
    ASSERT_NE(strong, nullptr);
    // For the rows where a busy mage breaks off by chance: both outcomes have to be seen over the
    // tries.
    const std::set<Move> teleportOrBusy{Move::Teleport, Move::Busy};
    // Both mages face the same scene but have their own expected set. With four hits in area 5,
    // for example, the weak one stays busy while the strong one teleports.
    struct Case {
        const char* what;
        int area, hits;
        Scene scene;
        std::set<Move> weakMoves, strongMoves;
    } cases[] = {
        {"stunned", 3, 0, {.playerX = 15, .stun = 0.3f}, {Move::Stunned}, {Move::Stunned}},
        {"in front from area 3", 3, 0, {.playerX = 15}, {Move::FrontBolt}, {Move::FrontBolt}},
        {"in front below area 3", 2, 0, {.playerX = 15}, {Move::SkyStrike}, {Move::SkyStrike, Move::Ring}},
        {"far out of the zone", 3, 0, {.playerX = 40}, {Move::SkyStrike}, {Move::SkyStrike, Move::Ring}},
        {"player closer than 10", 3, 0, {.playerX = 6}, {Move::Teleport}, {Move::Teleport}},
        {"near the screen's edge", 3, 0, {.playerX = 40, .margins = {1, 10}}, {Move::Teleport}, {Move::Teleport}},
        {"hit since the last teleport", 3, 1, {.playerX = 40}, {Move::Teleport}, {Move::Teleport}},
        {"busy, hit once, area 3",
         3,
         1,
         {.playerX = 40, .state = "Figgan_SpecialMotionZero"},
         {Move::Busy},
         teleportOrBusy},
        {"busy, hit four times, area 6",
         6,
         4,
         {.playerX = 40, .state = "Figgan_SpecialMotionZero"},
         {Move::Teleport},
         {Move::Teleport}},
        {"busy, hit once, area 6",
         6,
         1,
         {.playerX = 40, .state = "Figgan_SpecialMotionZero"},
         teleportOrBusy,
         teleportOrBusy},
        {"busy, hit four times, area 5",
         5,
         4,
         {.playerX = 40, .state = "Figgan_SpecialMotionZero"},
         {Move::Busy},
         {Move::Teleport}},
        {"player dead", 3, 0, {.playerX = 40, .playerHp = 0}, {Move::None}, {Move::None}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both mages already exist at this point, so the rows rely on the area being read at
        // decision time and not at spawn.
        AllAreasInfo::areaNumber = c.area;
        EXPECT_EQ(Moves(*weak, c.scene, c.hits), c.weakMoves) << "Enemy55";
        EXPECT_EQ(Moves(*strong, c.scene, c.hits), c.strongMoves) << "Enemy63";
    }
}

// The warning gets shorter and the cast starts further into its clip as the level rises. Levels 13
// and 20 expect the same values, so the scaling has reached its limits by 13.
TEST_F(MageBossTest, TimingsByLevel) {
    struct Case {
        int level;
        float warning, castStart, frontHitStop;
    } cases[] = {{0, 1.0f, 0.0f, 0.5f}, {5, 0.5f, 0.14f, 0.25f}, {13, 0.35f, 0.22f, 0.0f}, {20, 0.35f, 0.22f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Set before the spawn: the timings are read right after it without a Tick, so they must
        // be worked out while the boss is set up.
        LevelController::instance->level = c.level;
        Enemy55* e = Boss<Enemy55>(kMage);
        ASSERT_NE(e, nullptr);
        EXPECT_FLOAT_EQ(e->lightning1AttackZoneShowTime, c.warning);
        EXPECT_FLOAT_EQ(e->lightning1castAnimationStartTime, c.castStart);
        EXPECT_FLOAT_EQ(e->lightning2castSlowMotionTime, c.frontHitStop);
        EXPECT_EQ(e->GetKindOfWeaponNumber(), 6);
        e->gameObject()->SetActive(false);
        if (e->SCRT_WeaponAbility) e->SCRT_WeaponAbility->gameObject()->SetActive(false);
    }
}

// The strong mage never casts the same spell three times running.
TEST_F(MageBossTest, TheStrongMageAlternatesAfterTwoOfAKind) {
    Enemy63* e = Boss<Enemy63>(kStrongMage);
    ASSERT_NE(e, nullptr);
    // The wanted spell is swapped for the other one after two of a kind. With "ssss" the third
    // call becomes the ring, which breaks the run, so the fourth is a sky strike again.
    struct Case {
        const char* calls;  // s: Attack (sky strike), r: the ring's cast
        const char* cast;   // what each call cast
    } cases[] = {{"sss", "ssr"}, {"rrr", "rrs"}, {"ssss", "ssrs"}, {"rrrr", "rrsr"}, {"srsr", "srsr"}, {"ssr", "ssr"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls);
        // One boss serves all the rows, so the casts of the previous row must not count toward
        // this one.
        e->sameAttackCount = 0;
        std::string cast;
        for (const char* k = c.calls; *k; ++k) {
            Put(*e, {.playerX = 40});
            if (*k == 's')
                e->Attack();
            else
                e->CastingMultipleHommingMagic();
            // The clip that was started tells which spell was really cast. A '?' marks neither,
            // and its place in the string shows which call went wrong.
            cast += e->at->IsName("Figgan_SpecialMotionOne")    ? 'r'
                    : e->at->IsName("Figgan_WeaponAttackFirst") ? 's'
                                                                : '?';
            e->HideAttackZone();
        }
        EXPECT_EQ(cast, c.cast);
    }
}

// A teleport lands beside the player on the side toward the middle of the view, or anywhere
// within 20 of the middle, never below 1 and at rest.
TEST_F(MageBossTest, TeleportPlaces) {
    Enemy55* e = Boss<Enemy55>(kMage);
    ASSERT_NE(e, nullptr);
    float camX = Cam::instance->tf->position().x;
    // Tries the player on both sides of the middle, since the landing side depends on it.
    for (float playerDx : {-8.0f, 8.0f}) {
        SCOPED_TRACE(playerDx);
        int beside = 0, anywhere = 0;
        for (int i = 0; i < 60; ++i) {
            Put(*e, {.playerX = camX + playerDx, .playerY = 3});
            // Gives the mage some speed first, so that the check for rest proves that the teleport
            // stopped it.
            e->rb->SetVelocity({5, 5});
            e->Teleport();
            engine::Vec3 p = e->tf->position();
            EXPECT_EQ(e->rb->velocity().magnitude(), 0.0f);
            // The distance from the player, counted as positive toward the middle. With the player
            // at +8 and the mage at -4 this is (-4 - 8) * -1 = 12, a landing beside the player.
            float fromPlayer = (p.x - (camX + playerDx)) * (playerDx > 0 ? -1.0f : 1.0f);
            // A landing beside the player is at the player's height and a whole 10 to 14 away;
            // anything else must satisfy the wider limits below.
            if (p.y == 3.0f && fromPlayer >= 10 && fromPlayer <= 14 && fromPlayer == static_cast<int>(fromPlayer)) {
                ++beside;
            } else {
                ++anywhere;
                EXPECT_LE(std::abs(p.x - camX), 20.0f);
                EXPECT_GE(p.y, 1.0f);
                EXPECT_LE(p.y, 15.0f);
            }
        }
        // The choice between the two kinds of landing is random, so 60 tries must show both.
        EXPECT_GT(beside, 0);
        EXPECT_GT(anywhere, 0);
    }
}

// The three spells in play: the sky strike onto the player's spot warns for the level's time, the
// hand bolt runs along the facing, the ring puts eight homing balls out.
TEST_F(MageBossTest, TheSpellsSpawnTheirStrikes) {
    LevelController::instance->level = 0;
    Enemy63* e = Boss<Enemy63>(kStrongMage);
    ASSERT_NE(e, nullptr);
    float camX = Cam::instance->tf->position().x;
    Put(*e, {.enemyX = camX + 10, .playerX = camX - 5, .playerY = 2, .enemyY = 4, .facingLeft = true});
    e->ShootMagic1();
    Lightning1* strike = AllObjectsInfo::SCRT_Lightning1List[0];
    ASSERT_TRUE(strike->go->activeSelf());
    // The strike is centred 4 to the left of the player's x, written as the two offsets 3 and 1.
    EXPECT_FLOAT_EQ(strike->tf->position().x, camX - 5 - 3 - 1);
    EXPECT_EQ(strike->go->layer(), 12);
    EXPECT_EQ(strike->SCRT_AttackInfo->arrayNumber, e->arrayNumForAllObjectsInfo);
    // Stops just short of the one-second warning of level 0, so the zone must still be visible.
    h.StepSeconds(0.9);
    EXPECT_TRUE(strike->SR_IMG_AttackZone->enabled()) << "level 0 warns for a whole second";

    e->ShootMagic2();
    Lightning2* bolt = AllObjectsInfo::SCRT_Lightning2List[0];
    ASSERT_TRUE(bolt->go->activeSelf());
    EXPECT_NEAR(bolt->SCRT_AttackInfo->force.x, -30.0f, 1e-3f) << "facing left";

    int balls = Spawned(Consts::Obj::HommingMagic3);
    e->ShootMagic3();
    EXPECT_EQ(Spawned(Consts::Obj::HommingMagic3) - balls, 8);
    // The ring as a whole is turned by a random angle, so its range is checked and not a fixed
    // value.
    EXPECT_GE(e->addAngle, -49);
    EXPECT_LE(e->addAngle, 49);
}

// A hit counts toward the teleport even when the shield takes it; a blast only plays the hit clip.
TEST_F(MageBossTest, HitsCountAndABlastDoesNotPush) {
    Enemy55* e = Boss<Enemy55>(kMage);
    ASSERT_NE(e, nullptr);
    Put(*e, {.playerX = 40, .enemyY = 5});
    // At rest before the hits, so any push from the blast's force of (40, 30) would show as speed.
    e->rb->SetVelocity({0, 0});
    e->defenseType = DefenseType::lightningShield;
    e->Damaged(Hit(5));
    EXPECT_EQ(e->hitCount, 1);
    // The shield is used up by this one hit, and the hit still raises the count.
    EXPECT_EQ(e->defenseType, DefenseType::brokenShield);
    e->defenseType = DefenseType::normal;
    // Hit returns a reference, so the weapon kind can be changed on that object before the blow is
    // dealt.
    AttackInfo& blast = Hit(5, {40, 30});
    blast.kindOfWeapon = 1000;
    float hp = e->hp;
    e->Damaged(blast);
    EXPECT_EQ(e->hitCount, 2);
    EXPECT_FLOAT_EQ(e->hp, hp - 5) << "no level-1 bonus, nothing more";
    EXPECT_EQ(e->rb->velocity().magnitude(), 0.0f);
    EXPECT_TRUE(e->at->IsName("Figgan_Damaged"));
}

}  // namespace
