/*
 * Checks the cape boss, Enemy100, from its looks and entrance to its damage rules, its choice of
 * moves, its homing magic and its return after the player's death. The fixture writes stage, cape
 * count and level into global state, and the boss reads them as it spawns, so a test sets them
 * first and spawns afterwards. Most tests stop the boss's own loop and call its methods directly;
 * those about the entrance and the player's death let it run in game time. One test does without
 * the fixture and plays the real stage through to the unlocked cape.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "bosses/Enemy100.hpp"
#include "characters/Cloak.hpp"
#include "characters/EnemySelecter.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/Cam.hpp"
#include "core/GM.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/VariousInfo.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/WorldText.hpp"
#include "engine/scene/Scene.hpp"
#include "frontend/DamageText.hpp"
#include "frontend/TextBubble.hpp"
#include "tests/support/EnemyFixture.hpp"
#include "weapons/HommingMagic1.hpp"

namespace {

using Move = AreaBoss::Move;
// The number handed to Spawn. It differs from the boss's kindOfCharacter, which is 100 in the
// stage test below.
constexpr int kCapeBoss = 27;

// Scales channels of 0 to 255 down to the engine's 0 to 1, so 51 becomes 0.2 and 255 becomes 1.
engine::Color ColorOf(const Color32& c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

// Each test starts on the hidden boss stage with no capes, which is level 0. One that needs
// something else calls OnStage again before it spawns the boss.
class Enemy100Test : public EnemyFixture {
public:
    Enemy100Test() { OnStage(Consts::Stage::HiddenBoss, 0); }
    /// The stage kind and the cape count the next spawn sees.
    static void OnStage(int kind, int capes) {
        RealTimeData::kindOfStage = kind;
        FileManager::SetInt(Consts::File::CurrentUnlockedCloakNumber, capes);
        // Just the level is capped here, the saved count is not: 20 capes are stored as 20 and
        // give level 14, so the boss has to cope with the larger count itself.
        HiddenLevelController::hiddenLevel = std::min(capes, 14);
        AllAreasInfo::areaNumber = kind == Consts::Stage::Area ? 4 : 0;
        LevelController::instance->level = 3;
    }
    // Leaves the entrance running, so the boss still holds justNoDamage and changes by itself as
    // time is stepped.
    Enemy100* Boss() { return Spawn<Enemy100>(kCapeBoss, {20, 1}, {0}); }
    /// A boss past its entrance whose loop is stopped: only the test's calls decide.
    Enemy100* StillBoss() {
        Enemy100* e = Boss();
        if (!e) return nullptr;
        // Left running, the loop would make decisions of its own whenever a test steps frames or
        // physics.
        e->StopCoroutine(e->CO_Motions);
        e->defenseType = DefenseType::normal;
        return e;
    }
    // Reads the texts of the damage numbers now showing. They come in pool order, which need not
    // be the order of the hits.
    std::vector<std::string> DamageTexts() {
        std::vector<std::string> out;
        for (int c = 0; c < h.BuildPool().Prefabs[Consts::Obj::DamageText].amount; ++c) {
            engine::GameObject* go = h.Copy(Consts::Obj::DamageText, c);
            if (go->activeSelf()) out.push_back(go->GetComponent<DamageText>()->tm->text);
        }
        return out;
    }
    std::vector<HommingMagic1*> Balls() {
        std::vector<HommingMagic1*> out;
        // The registry can hold empty entries and balls already switched off, so each one is
        // checked before it counts.
        for (HommingMagic1* b : AllObjectsInfo::SCRT_HommingMagic1)
            if (b && b->go && b->go->activeSelf()) out.push_back(b);
        return out;
    }
};

// The cape count sets the level, the helm's tint, the cape (the one the player can win) and
// the line; a count past the last cape is held at 14.
TEST_F(Enemy100Test, TheCapeCountDressesTheBossAndPicksItsLine) {
    struct Case {
        // The last two index cloakInfo. The helm takes the colour of the count itself, except that
        // 0 capes gives 10; the cape takes the one after it, so 3 gives 4 and 13 gives 14, where
        // it stops.
        int capes, level, helmTint, cape;
    } cases[] = {{0, 0, 10, 1}, {3, 3, 3, 4}, {13, 13, 13, 14}, {14, 14, 14, 14}, {20, 14, 14, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capes);
        h.pool()->DeActiveAllObject();
        AllObjectsInfo::Reset();
        // The global count must be in place before Boss, which dresses itself from it while
        // spawning.
        OnStage(Consts::Stage::HiddenBoss, c.capes);
        Enemy100* e = Boss();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->currentUnlockedCloakNumber, c.level);
        EXPECT_EQ(e->difficultyLevel, c.level);
        EXPECT_EQ(e->SR_Helm->sprite, Sprites::At(Sprites::instance->helmSpriteList, 7));
        engine::Color tint = ColorOf(VariousInfo::cloakInfo[static_cast<size_t>(c.helmTint)].C);
        EXPECT_FLOAT_EQ(e->SR_Helm->color.r, tint.r);
        EXPECT_FLOAT_EQ(e->SR_Helm->color.g, tint.g);
        ASSERT_FALSE(e->SCRT_Cloak->srList.empty());
        engine::Color cape = ColorOf(VariousInfo::cloakInfo[static_cast<size_t>(c.cape)].C);
        EXPECT_FLOAT_EQ(e->SCRT_Cloak->srList[0]->color.r, cape.r);
        EXPECT_FLOAT_EQ(e->SCRT_Cloak->srList[0]->color.b, cape.b);
        // Gives the entrance time to reach its line before the bubble is read.
        h.StepSeconds(1.0);
        ASSERT_TRUE(TextBubble::instance);
        EXPECT_EQ(TextBubble::instance->txt->text, VariousInfo::cloakBossSpeechList[static_cast<size_t>(c.level)]);
    }
}

// Until the speech is over hits show everything but cost nothing; then it fights in "normal"
// defence, 12 right of the player.
TEST_F(Enemy100Test, TheEntranceTakesNoHealthUntilTheSpeechEnds) {
    // With the player at 0 the boss's distance from him can be read straight off its x.
    Player::instance->transform()->SetPosition({0, 0, 0});
    Enemy100* e = Boss();
    ASSERT_NE(e, nullptr);
    h.StepSeconds(0.2);
    EXPECT_NEAR(e->tf->position().x, 12.0f, 0.5f);
    EXPECT_EQ(e->defenseType, DefenseType::justNoDamage);
    // Numbers already showing would end up in the list that is compared with a single "-0" below.
    ClearDamageNumbers();
    const float full = e->hp;
    int sparks = Generator::instance->spawnedCount[Consts::Obj::ExplosionEffect3];
    e->Damaged(Hit(40));
    EXPECT_FLOAT_EQ(e->hp, full);
    EXPECT_EQ(DamageTexts(), std::vector<std::string>{"-0"});
    EXPECT_EQ(Generator::instance->spawnedCount[Consts::Obj::ExplosionEffect3], sparks + 1);
    // Together with the 0.2 s above this makes 2.7 s, enough for the speech to end and the defence
    // to change.
    h.StepSeconds(2.5);
    EXPECT_EQ(e->defenseType, DefenseType::normal);
    EXPECT_TRUE(e->entranceDone);
}

// What one hit costs: the power, a level bonus at levels 0 to 4 and the power once more outside
// the hidden stages; the hard difficulty gives 1.2 times the health.
TEST_F(Enemy100Test, AHitCostsByStageLevelAndDifficulty) {
    struct Case {
        int stage, capes, difficulty;
        // Health lost per point of power. In an area at level 0 a hit of 10 costs 10 for the
        // power, 10 for the bonus and 10 for the stage, so 30. On the hidden stage at level 2 the
        // bonus is down to 6 and the cost is 16; at level 5 it is gone and 10 remains.
        float costFactor;
    } cases[] = {
        {Consts::Stage::HiddenBoss, 0, 0, 2.0f}, {Consts::Stage::HiddenBoss, 2, 0, 1.6f},
        {Consts::Stage::HiddenBoss, 5, 0, 1.0f}, {Consts::Stage::Area, 0, 0, 3.0f},
        {Consts::Stage::Area, 6, 0, 2.0f},       {Consts::Stage::HiddenBoss, 0, 1, 2.0f},
    };
    // Filled by the first case and used by the last, so the normal row must stay ahead of the hard
    // one.
    float normalMax = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage * 100 + c.capes * 10 + c.difficulty);
        h.pool()->DeActiveAllObject();
        AllObjectsInfo::Reset();
        OnStage(c.stage, c.capes);
        RealTimeData::difficultOfArea = c.difficulty;
        Enemy100* e = StillBoss();
        ASSERT_NE(e, nullptr);
        if (c.stage == Consts::Stage::HiddenBoss && c.capes == 0) {
            if (c.difficulty == 0)
                normalMax = e->maxHP;
            else
                EXPECT_NEAR(e->maxHP, normalMax * 1.2f, 0.01f);
        }
        float before = e->hp;
        e->Damaged(Hit(10));
        EXPECT_NEAR(before - e->hp, 10.0f * c.costFactor, 1e-3f);
        // The boss's row keeps a second copy of its health, which has to follow every hit.
        EXPECT_FLOAT_EQ(e->Row()->hp, e->hp);
    }
    // This is global and outlives the test; left at 1 it would give later bosses the hard
    // difficulty's health.
    RealTimeData::difficultOfArea = 0;
}

// Once the player is dead the boss can't be beaten any more: the hit leaves it alive and
// hiddenBossDie stays false, so a lost fight does not turn into a win.
TEST_F(Enemy100Test, AKillingHitAfterThePlayerDiedCostsNothing) {
    Enemy100* e = StillBoss();
    ASSERT_NE(e, nullptr);
    Player::instance->hp = 0.0f;
    // Held by reference so that its power can be read again after the hit.
    AttackInfo& hit = Hit(100000);
    e->Damaged(hit);
    EXPECT_GT(e->hp, 0.0f);
    EXPECT_FALSE(HiddenLevelController::hiddenBossDie);
    // The attacker's record keeps its power.
    EXPECT_EQ(hit.power, 100000);
}

// Decisions over many free ticks: never three strikes in a row; a strike stands before the
// player and punches, a cast teleports up (3 to 13) and starts special motion zero.
TEST_F(Enemy100Test, ItStrikesAtMostTwiceInARowThenCasts) {
    Enemy100* e = StillBoss();
    ASSERT_NE(e, nullptr);
    std::vector<Move> moves;
    for (int i = 0; i < 150; ++i) {
        // Every tick starts from the same place in the air, since the move before it teleported
        // the boss away.
        Put(*e, {.enemyX = 20, .playerX = 5, .enemyY = 6, .grounded = false});
        // Glows from earlier casts are switched off so they don't pile up in the pool over 150
        // ticks. The spawn counter is not touched by this, so each cast still shows as one more.
        for (int c = 0; c < h.BuildPool().Prefabs[Consts::Obj::Energy1].amount; ++c)
            h.Copy(Consts::Obj::Energy1, c)->SetActive(false);
        int glows = Generator::instance->spawnedCount[Consts::Obj::Energy1];
        Move m = e->Tick();
        moves.push_back(m);
        float y = e->tf->position().y;
        if (m == Move::Attack) {
            // The teleport may end on either side of the player at x 5, hence the absolute
            // distance: his hitSize plus the boss's own reach.
            EXPECT_NEAR(std::abs(e->tf->position().x - 5.0f), Player::instance->hitSize + e->attackRange.x, 1e-3f);
            EXPECT_TRUE(e->at->IsName("Figgan_FrontPunchR") || e->at->IsName("Figgan_FrontPunchL") ||
                        e->at->IsName("Figgan_FrontKickR") || e->at->IsName("Figgan_FrontKickL"));
        } else {
            // Stops the test at once on a third kind of move, as the checks below make sense for a
            // cast alone.
            ASSERT_EQ(m, Move::Cast);
            EXPECT_GE(y, 3.0f);
            EXPECT_LE(y, 13.0f);
            EXPECT_TRUE(e->at->IsName("Figgan_SpecialMotionZero"));
            EXPECT_EQ(Generator::instance->spawnedCount[Consts::Obj::Energy1], glows + 1);
            // A cast sets the strike count back to zero, which allows strikes again afterwards.
            EXPECT_EQ(e->meleeAttackCount, 0);
        }
        EXPECT_TRUE(FacesPlayer(*e));
        // The hit box is off for one physics step after each teleport.
        EXPECT_FALSE(e->COL_HitBox->enabled());
        h.StepPhysics(1);
        EXPECT_TRUE(e->COL_HitBox->enabled());
        e->HideAttackZone();
    }
    int strikes = 0, casts = 0;
    for (size_t i = 0; i < moves.size(); ++i) {
        strikes += moves[i] == Move::Attack;
        casts += moves[i] == Move::Cast;
        // The first index with two moves before it to compare.
        if (i >= 2) {
            EXPECT_FALSE(moves[i] == Move::Attack && moves[i - 1] == Move::Attack && moves[i - 2] == Move::Attack) << i;
        }
    }
    // With no three strikes in a row, 150 ticks hold at most 100 strikes and so at least 50 casts.
    // Strikes must still come out ahead, which takes more than 75.
    EXPECT_GT(strikes, casts);
    EXPECT_GT(casts, 0);
}

TEST_F(Enemy100Test, ItHangsInTheAirUnlessReelingAndWaitsOutAStunOrAMove) {
    Enemy100* e = StillBoss();
    ASSERT_NE(e, nullptr);
    Put(*e, {.enemyX = 20, .enemyY = 8, .grounded = false, .stun = 0.25f});
    // Gravity and a falling speed are set on purpose, so the zeros checked below must come from
    // Tick, which holds the boss in the air even while stunned.
    e->rb->SetGravityScale(e->characterGravity);
    e->rb->SetVelocity({3, -4});
    EXPECT_EQ(e->Tick(), Move::Stunned);
    EXPECT_FLOAT_EQ(e->rb->gravityScale(), 0.0f);
    EXPECT_FLOAT_EQ(e->rb->velocity().y, 0.0f);
    // One tick uses up 0.1 of the stun: 0.25 becomes 0.15.
    EXPECT_NEAR(e->freezingTime, 0.15f, 1e-5f);

    // Reeling is the exception: the tick still answers Busy, but gravity is given back so the boss
    // drops. The special motion after it takes gravity away again.
    Put(*e, {.enemyX = 20, .enemyY = 8, .grounded = false, .state = "Figgan_Damaged"});
    EXPECT_EQ(e->Tick(), Move::Busy);
    EXPECT_FLOAT_EQ(e->rb->gravityScale(), e->characterGravity);
    Put(*e, {.enemyX = 20, .enemyY = 8, .grounded = false, .state = "Figgan_SpecialMotionZero"});
    EXPECT_EQ(e->Tick(), Move::Busy);
    EXPECT_FLOAT_EQ(e->rb->gravityScale(), 0.0f);
}

TEST_F(Enemy100Test, HomingMagicByKind) {
    // Replaces the constructor's 0 capes before the spawn, because the ball's speed depends on the
    // level.
    OnStage(Consts::Stage::HiddenBoss, 4);
    Enemy100* e = StillBoss();
    ASSERT_NE(e, nullptr);
    Put(*e, {.enemyX = 20, .playerX = 5, .enemyY = 6, .facingLeft = true, .grounded = false});
    e->ShootHommingMagic1(0);
    std::vector<HommingMagic1*> one = Balls();
    ASSERT_EQ(one.size(), 1u);
    // At level 4 this is 22 * 60 = 1320.
    EXPECT_FLOAT_EQ(one[0]->speed, (4 + 18) * 60.0f);
    EXPECT_LT(one[0]->rb->velocity().x, 0.0f);
    // Kind 0 leaves from the body at index 3 of RB_IKList, not from the boss's centre.
    EXPECT_NEAR(one[0]->tf->position().x, e->RB_IKList[3]->transform()->position().x, 0.3f);
    // Balls counts whatever is active, so this one must be off before the next kind is counted.
    for (HommingMagic1* b : one) b->go->SetActive(false);

    e->ShootHommingMagic1(1);
    std::vector<HommingMagic1*> two = Balls();
    ASSERT_EQ(two.size(), 2u);
    std::vector<float> xs{two[0]->tf->position().x, two[1]->tf->position().x};
    // The registry's order says nothing about left and right. Sorted, the two stand 2 to each side
    // of the boss at 20, which is 18 and 22.
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(xs[0], 18.0f, 0.3f);
    EXPECT_NEAR(xs[1], 22.0f, 0.3f);
    for (HommingMagic1* b : two) {
        EXPECT_NEAR(b->tf->position().y, 0.0f, 0.3f);
        EXPECT_GT(b->rb->velocity().y, 0.0f);
        b->go->SetActive(false);
    }
    // Kind 2 is accepted but launches no ball.
    e->ShootHommingMagic1(2);
    EXPECT_TRUE(Balls().empty());
}

// A surviving hit reels the boss only when it is not attacking.
TEST_F(Enemy100Test, AHitReelsItOnlyOutOfAnAttack) {
    Enemy100* e = StillBoss();
    ASSERT_NE(e, nullptr);
    int reeled = 0, reeledAttacking = 0;
    for (int i = 0; i < 60; ++i) {
        Put(*e, {.enemyX = 20, .enemyY = 6, .grounded = false});
        // A hit of 1 costs 2 at level 0, so without the refill 120 hits would add up over the
        // loop.
        e->hp = e->maxHP;
        e->Damaged(Hit(1));
        // The animator needs a frame before the new state shows in IsName.
        h.StepFrames(1);
        reeled += e->at->IsName("Figgan_Damaged");
        Put(*e, {.enemyX = 20, .enemyY = 6, .grounded = false, .state = "Figgan_SpecialMotionZero"});
        e->attackingNow = true;
        e->Damaged(Hit(1));
        h.StepFrames(1);
        reeledAttacking += e->at->IsName("Figgan_Damaged");
    }
    // Reeling is drawn by chance, so the bounds are wide: 6 to 44 of the 60 hits pass. During an
    // attack the count must be exactly zero.
    EXPECT_GT(reeled, 5);
    EXPECT_LT(reeled, 45);
    EXPECT_EQ(reeledAttacking, 0);
}

// The frame's loop: while the player is down the boss decides nothing (and falls); once he is
// back it comes to within 5 of the screen's side edges, waits 1 s and decides again.
TEST_F(Enemy100Test, ItWaitsOutThePlayersDeathAndComesBackNearTheScreen) {
    Enemy100* e = Boss();
    ASSERT_NE(e, nullptr);
    h.StepSeconds(3.0);
    ASSERT_TRUE(e->entranceDone);
    Player::instance->hp = 0.0f;
    // Gives the loop time to notice the death before lastMove is cleared below.
    h.StepSeconds(0.3);
    float camX = Cam::instance->transform()->position().x;
    e->tf->SetPosition({camX + 200.0f, 6.0f, 0.0f});
    // Cleared as a marker: a decision made from here on would overwrite it.
    e->lastMove = Move::None;
    h.StepSeconds(1.0);
    EXPECT_EQ(e->lastMove, Move::None);
    EXPECT_FLOAT_EQ(e->rb->gravityScale(), e->characterGravity);
    // Placed 200 away and still more than 100 away a second later, so nothing has fetched it back.
    EXPECT_GT(e->tf->position().x, camX + 100.0f);
    Player::instance->hp = 100.0f;
    h.StepFrames(2);
    EXPECT_LE(e->tf->position().x, camX + Cam::instance->screenSize.x + 5.0f + 1e-3f);
    // Still inside the 1 s wait. The 0.5 s that follows takes the total past it, to about 1.3 s,
    // and by then a move must have been chosen.
    h.StepSeconds(0.8);
    EXPECT_EQ(e->lastMove, Move::None);
    h.StepSeconds(0.5);
    EXPECT_NE(e->lastMove, Move::None);
}

// The first hit is spent on the shield and shows no spark. The second meets a broken shield, which
// brings the spark back but still guards the health.
TEST_F(Enemy100Test, ALightningShieldBreaksInsteadOfTheHealth) {
    Enemy100* e = StillBoss();
    ASSERT_NE(e, nullptr);
    e->defenseType = DefenseType::lightningShield;
    int sparks = Generator::instance->spawnedCount[Consts::Obj::ExplosionEffect3];
    float before = e->hp;
    e->Damaged(Hit(50));
    EXPECT_EQ(e->defenseType, DefenseType::brokenShield);
    EXPECT_FLOAT_EQ(e->hp, before);
    EXPECT_EQ(Generator::instance->spawnedCount[Consts::Obj::ExplosionEffect3], sparks);
    // A broken shield shows the hit but keeps the health.
    e->Damaged(Hit(50));
    EXPECT_FLOAT_EQ(e->hp, before);
    EXPECT_EQ(Generator::instance->spawnedCount[Consts::Obj::ExplosionEffect3], sparks + 1);
}

// On its stage, through the real controller: the boss comes, is beaten, the stage ends and the
// next cape opens.
TEST(Enemy100Stage, BeatingItOnItsStageOpensTheNextCape) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    FileManager::SetInt(Consts::File::FirstPlay, 3);
    FileManager::SetInt(Consts::File::CurrentUnlockedCloakNumber, 2);
    GM::instance->GoToTheHiddenBossStage(100);
    // Enough health to outlast the boss's attacks, as a dead player would keep it from being
    // beaten.
    Player::instance->hp = Player::instance->maxHP = 100000.0f;
    h.StepSeconds(4.0);
    Enemy100* boss = nullptr;
    for (EnemySelecter* s : AllObjectsInfo::SCRT_EnemyList)
        if (s && s->kindOfCharacter == 100) boss = dynamic_cast<Enemy100*>(s->SCRT_TypeOfEnemy);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->defenseType, DefenseType::normal);
    EXPECT_EQ(boss->difficultyLevel, 2);
    // The fixture's Hit isn't available here, so the attack record is built by hand on an object
    // of its own.
    AttackInfo& hit = *h.scene().CreateGameObject("Attack")->AddComponent<AttackInfo>();
    hit.power = 100000;
    hit.force = {5, 8};
    hit.kindOfAttack = "AttackZone";
    // The hit goes in through the boss's entry in the registry rather than straight to the boss,
    // so the passing on of damage is tested too.
    AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(boss->arrayNumForAllObjectsInfo)]->Damaged(hit);
    EXPECT_LE(boss->hp, 0.0f);
    EXPECT_TRUE(HiddenLevelController::hiddenBossDie);
    h.StepSeconds(4.0);
    // The test began with 2 capes saved, and the win adds one.
    EXPECT_EQ(FileManager::GetInt(Consts::File::CurrentUnlockedCloakNumber), 3);
}

}  // namespace

// Nothing in the game makes the cape boss hop; the hop is there all the same.
TEST_F(Enemy100Test, ItsHopGoesThreeToSevenTowardThePlayerAndFifteenToTwentyOneUp) {
    Enemy100* e = StillBoss();
    ASSERT_NE(e, nullptr);
    std::set<int> xs, ys;
    // The player stands 5 to the right, then 5 to the left. Multiplying by side makes a hop toward
    // him positive both times: with him at 15 a speed of -4 counts as 4.
    for (float side : {1.0f, -1.0f}) {
        for (int i = 0; i < 60; ++i) {
            Put(*e, {.enemyX = 20, .playerX = 20 + 5 * side});
            e->OtherJumpToTheTarget();
            const engine::Vec2 v = e->rb->velocity();
            xs.insert(static_cast<int>(v.x * side));
            ys.insert(static_cast<int>(v.y));
            // The casts to int above would hide a fraction, so whole numbers are checked on the
            // speed itself.
            EXPECT_FLOAT_EQ(v.x, std::round(v.x)) << "whole numbers";
        }
    }
    // Exact equality asks for both things at once: no value outside the range, and each value
    // inside it drawn at least once in the 120 hops.
    EXPECT_EQ(xs, (std::set<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(ys, (std::set<int>{15, 16, 17, 18, 19, 20, 21}));
}
