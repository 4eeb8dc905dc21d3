/*
 * Tests the helm boss, which fights with a spear it can throw and catch again. The first fixture
 * spawns it directly and checks set-up, decisions, jump odds, the throw, damage and death under
 * chosen stage values. The second enters the hidden stage the way the game does and follows the
 * boss from its entrance to the stored rewards. Both rely on shared static state and save data
 * written beforehand, and on the boss having left its no-damage entrance before a blow can count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "bosses/Enemy103.hpp"
#include "characters/Cloak.hpp"
#include "characters/EnemySelecter.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/Cam.hpp"
#include "core/GM.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/VariousInfo.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/WorldText.hpp"
#include "engine/scene/Scene.hpp"
#include "frontend/DamageText.hpp"
#include "frontend/ShowGotRewardItems.hpp"
#include "frontend/TextBubble.hpp"
#include "modes/Background.hpp"
#include "tests/support/BossFixture.hpp"
#include "tests/support/GemBossStage.hpp"
#include "tests/support/SmallArmourTable.hpp"
#include "weapons/ThrowingWeapon.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

using File = Consts::File;
using engine::Vec2;
constexpr int kHelmBoss = 38;
// Index of the spear in the object pool, used to look up flying copies. It is not the weapon ID
// the boss holds, which is Enemy103::kSpearID.
constexpr int kSpear = Consts::Obj::ThrowingWeapon;

class HelmBossTest : public BossFixture {
public:
    HelmBossTest() : BossFixture(3, 0) {}
    // Hides the base template of the same name, hence the qualified call; Moves() below does the
    // same.
    Enemy103* Boss() { return BossFixture::Boss<Enemy103>(kHelmBoss); }
    // Drops whatever the hand holds, then switches the animation type as well, so that the
    // empty-handed cases do not keep the spear's animations.
    static void EmptyHand(Enemy103& e) {
        e.WeaponGetOrDrop("Enemy", false, 1, e.grabingWeaponID, -99);
        e.ChangeCharacterAnimType(0);
    }
    struct Case {
        const char* what;
        bool spear;
        Scene scene;
        float vy;
        std::set<Move> moves;
    };
    // Brings the hand into the case's state before the boss decides, because an earlier case or
    // try may have thrown or dropped the spear. The HoldsSpear() checks leave a hand that already
    // fits alone. The vertical velocity is set here too, since it tells a rising jump from a
    // falling one.
    std::set<Move> Moves(Enemy103& e, const Case& c, int tries = 40) {
        return BossFixture::Moves<Enemy103>(
            e, c.scene,
            [&](Enemy103& b) {
                if (c.spear && !b.HoldsSpear()) b.GrabThrowingSpear();
                if (!c.spear && b.HoldsSpear()) EmptyHand(b);
                b.rb->SetVelocity({0, c.vy});
            },
            tries);
    }
    // The texts of the damage numbers in play.
    std::vector<std::string> Numbers() {
        std::vector<std::string> out;
        for (int c = 0; c < h.BuildPool().Prefabs[Consts::Obj::DamageText].amount; ++c) {
            engine::GameObject* go = h.Copy(Consts::Obj::DamageText, c);
            if (go->activeSelf()) out.push_back(go->GetComponent<DamageText>()->tm->text);
        }
        return out;
    }
    // Returns the first active copy in the pool, or null if there is none. That is enough here
    // because one boss has one spear in play.
    ThrowingWeapon* FlyingSpear() {
        for (int c = 0; c < h.BuildPool().Prefabs[kSpear].amount; ++c)
            if (h.Copy(kSpear, c)->activeSelf()) return h.Copy(kSpear, c)->GetComponent<ThrowingWeapon>();
        return nullptr;
    }
};

TEST_F(HelmBossTest, SetUpFollowsTheHelmsAndTheLevel) {
    struct Case {
        // Spear speed fits 32 + 2 per stored helm + 1 per level, with helms capped at 19: 2 helms
        // at level 3 give 32 + 4 + 3 = 39, and 25 helms at level 14 give 32 + 38 + 14 = 84.
        int storedHelms, level;
        float spearSpeed;
        int cape;
    } cases[] = {{0, 0, 32, 1}, {1, 0, 34, 2}, {2, 3, 39, 1}, {3, 0, 38, 2}, {19, 2, 72, 10}, {25, 14, 84, 10}};
    RealTimeData::kindOfStage = Consts::Stage::HiddenBoss;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedHelms);
        // Helm count and level must be in place before Boss(), because the speed and sprites
        // checked below are settled at spawn.
        FileManager::SetInt(File::CurrentUnlockedHelmNumber, c.storedHelms);
        HiddenLevelController::hiddenLevel = c.level;
        Enemy103* e = Boss();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->difficultyLevel, c.level);
        EXPECT_FLOAT_EQ(e->spearSpeed, c.spearSpeed);
        EXPECT_EQ(Enemy103::CapeIndex(e->currentUnlockedHelmNumber), c.cape);
        // The boss wears the helm after the last one unlocked: 0 stored gives sprite index 1, and
        // 25 is held at 19 and gives 20.
        const int n = std::min(c.storedHelms, 19);
        EXPECT_EQ(e->SR_Helm->sprite, Sprites::At(Sprites::instance->helmSpriteList, n + 1));
        EXPECT_EQ(e->SCRT_WeaponAbility->weaponID, Enemy103::kSpearID);
        EXPECT_EQ(e->defenseType, DefenseType::justNoDamage);
        EXPECT_FLOAT_EQ(e->LoopDelay(), VariousInfo::enemyLoopDelayList[static_cast<size_t>(c.level)]);
        // Puts this boss away and clears the shared lists, so that the next row spawns under its
        // own values.
        e->gameObject()->SetActive(false);
        AllObjectsInfo::Reset();
    }
}

TEST_F(HelmBossTest, Decisions) {
    Enemy103* e = Boss();
    ASSERT_NE(e, nullptr);
    // Half of the boss's own range, so the cases in reach stay in reach if the range is tuned.
    const float reach = e->attackRange.x * 0.5f;
    const Case cases[] = {
        {"stunned", true, {.playerX = 15, .stun = 0.3f}, 0, {Move::Stunned}},
        {"mid swing", true, {.playerX = 15, .state = "Figgan_WeaponAttackFirst"}, 0, {Move::Busy}},
        {"just caught its spear: free to act",
         true,
         {.playerX = 30, .state = "Figgan_Guard"},
         0,
         {Move::None, Move::LongJump}},
        {"spear in reach: strike or hop", true, {.playerX = reach}, 0, {Move::Attack, Move::LeapOrHop}},
        {"empty-handed in reach: strike or wait", false, {.playerX = reach}, 0, {Move::Attack, Move::None}},
        {"rising high with the player in reach: throws",
         true,
         {.playerX = reach, .playerY = 6, .enemyY = 6, .grounded = false, .state = "Figgan_Jumping"},
         5,
         {Move::Special}},
        {"rising high empty-handed: stabs instead",
         false,
         {.playerX = reach, .playerY = 6, .enemyY = 6, .grounded = false, .state = "Figgan_Jumping"},
         5,
         {Move::Attack}},
        {"rising in a jump, player far: throws",
         true,
         {.playerX = 20, .enemyY = 3, .grounded = false, .state = "Figgan_Jumping"},
         5,
         {Move::Special}},
        {"falling: no throw",
         true,
         {.playerX = 20, .enemyY = 3, .grounded = false, .state = "Figgan_Jumping"},
         -5,
         {Move::None}},
        {"left the floor idle", false, {.playerX = 20, .enemyY = 3, .grounded = false}, -5, {Move::Airborne}},
        {"far and on screen: runs or jumps at him", true, {.playerX = 30}, 0, {Move::Run, Move::LongJump}},
        {"far and off screen: runs", true, {.playerX = 30, .margins = {-5, 10}}, 0, {Move::Run}},
        {"far beyond the edge: catch-up jump", true, {.playerX = 30, .margins = {-60, 10}}, 0, {Move::CatchUpJump}},
        {"player above it", true, {.playerX = 4, .playerY = 9}, 0, {Move::CloseJump, Move::Run}},
        {"player dead", true, {.playerX = 15, .playerHp = 0}, 0, {Move::None}},
    };
    // One boss serves all rows, so each row has to set everything it depends on. Both a missing
    // and an extra move within the 40 tries fail the row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Moves(*e, c), c.moves);
    }
}

TEST_F(HelmBossTest, EmptyHandedItJumpsFarLessOften) {
    Enemy103* e = Boss();
    ASSERT_NE(e, nullptr);
    // One try per call makes each returned set hold a single move, which can then be counted. Of
    // 900 tries, 1 in 3 means about 300 jumps and 1 in 15 about 60.
    auto jumps = [&](bool spear) {
        int n = 0;
        Case c{"", spear, {.playerX = 30}, 0, {}};
        for (int i = 0; i < 900; ++i) n += *Moves(*e, c, 1).begin() == Move::LongJump;
        return n;
    };
    // 1 in 3 with the spear, 1 in 15 without.
    EXPECT_NEAR(jumps(true), 300, 60);
    // The margins are about four standard deviations wide, so chance rarely fails the test, and
    // the accepted ranges of 240 to 360 and 30 to 90 still cannot overlap.
    EXPECT_NEAR(jumps(false), 60, 30);
}

// The whole throw through its clip: aim at the head, let go, and catch the spear back.
TEST_F(HelmBossTest, TheThrowAimsAtTheHeadAndTheSpearComesBack) {
    Enemy103* e = Boss();
    ASSERT_NE(e, nullptr);
    // A rising jump with the spear in hand leaves the throw as the one possible decision, so
    // ShowMotionOfEnemy() below needs no retries.
    Put(*e, {.playerX = 14, .enemyY = 6, .grounded = false, .state = "Figgan_Jumping"});
    e->rb->SetVelocity({0, 15});
    e->ShowMotionOfEnemy();
    EXPECT_TRUE(e->attackingNow);
    ASSERT_TRUE(StepUntil([&] { return !e->HoldsSpear(); }, 2.0));
    // Read right after the release, while the player still stands where the boss aimed.
    Vec2 head = Player::instance->TF_Head->position().xy();
    EXPECT_NEAR((e->targetPos - head).magnitude(), 0.0f, 0.5f);
    ThrowingWeapon* spear = FlyingSpear();
    ASSERT_NE(spear, nullptr);
    EXPECT_EQ(spear->SCRT_ParentCharacter, e);
    Vec2 v = spear->rb->velocity();
    EXPECT_NEAR(v.magnitude(), e->spearSpeed, 1.0f);
    EXPECT_GT(v.x, 0.0f) << "toward the player";
    // The x scale is not positive when the boss faces right, which is the way this spear flies.
    EXPECT_FALSE(e->tf->localScale().x > 0.0f) << "faces its throw";
    // The player steps aside; the spear returns to the boss's hand.
    Player::instance->transform()->SetPosition({60, 0, 0});
    // The catch has to restore both the held weapon and the attack flag; otherwise the boss would
    // stay stuck in its throw.
    ASSERT_TRUE(StepUntil([&] { return e->HoldsSpear(); }, 8.0));
    EXPECT_EQ(e->grabingWeaponID, Enemy103::kSpearID);
    EXPECT_FALSE(e->attackingNow);
}

TEST_F(HelmBossTest, HitsCostNothingDuringTheEntranceOrWhileThePlayerIsDown) {
    RealTimeData::kindOfStage = Consts::Stage::HiddenBoss;
    HiddenLevelController::hiddenLevel = 0;
    Enemy103* e = Boss();
    ASSERT_NE(e, nullptr);
    const float full = e->hp;
    // A freshly spawned boss is still in justNoDamage, so the blow shows a number but takes no hp.
    e->Damaged(Hit(20));
    EXPECT_FLOAT_EQ(e->hp, full) << "still making its entrance";
    EXPECT_EQ(Numbers(), std::vector<std::string>{"-0"});
    ClearDamageNumbers();

    // Ends the entrance by hand. From here a blow of 20 costs 40, the power plus the same again.
    e->defenseType = DefenseType::normal;
    e->attackingNow = true;
    e->Damaged(Hit(20));
    // Level 0 on its own stage: the power once more, no doubling.
    EXPECT_FLOAT_EQ(e->hp, full - 40.0f);
    ASSERT_EQ(Numbers().size(), 1u);
    EXPECT_NE(Numbers()[0], "-0");
    ClearDamageNumbers();

    // The defence stays normal here, so it is the player's hp of 0 alone that makes this blow cost
    // nothing.
    Player::instance->hp = 0.0f;
    e->Damaged(Hit(20));
    EXPECT_FLOAT_EQ(e->hp, full - 40.0f);
    EXPECT_EQ(Numbers(), std::vector<std::string>{"-0"}) << "shown, but 0";
}

TEST_F(HelmBossTest, TheDeathFitsTheStage) {
    struct Case {
        const char* what;
        int stage;
        bool crystalMountain;
        bool flag;
        int score;
        // Only the gem-boss row ends at +5. The stage tests below show the same reward as 55
        // stored gems against 50.
        int rewardGems;  // stored "currentGemCountForGemBoss" minus "playerGem"
    } cases[] = {
        {"its own stage", Consts::Stage::HiddenBoss, false, true, 0, -50},
        {"standing in for a gem boss", Consts::Stage::HiddenBoss, true, true, 0, 5},
        {"an area", Consts::Stage::Area, false, false, 3000, -50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BeforeADeath(c.stage);
        // On a hidden stage the active crystal mountain is what turns the helm boss's death into a
        // gem boss's death.
        Background::instance->TF_CrystalMountain->SetActive(c.crystalMountain);
        Enemy103* e = Boss();
        ASSERT_NE(e, nullptr);
        // Without this the killing blow would fall into the entrance and cost nothing.
        e->defenseType = DefenseType::normal;
        // A killing blow of the boss's own hp: its hit-stop stays short.
        e->Damaged(Hit(static_cast<int>(e->hp)));
        h.StepSeconds(0.5);
        ExpectTheDeathsBooks(c.flag, c.score, c.rewardGems);
        EXPECT_FALSE(e->HoldsSpear());
        if (c.stage == Consts::Stage::HiddenBoss && !c.crystalMountain) {
            // Its own death lets the spear fly up harmless.
            ThrowingWeapon* spear = FlyingSpear();
            ASSERT_NE(spear, nullptr);
            EXPECT_GT(spear->rb->velocity().y, 0.0f);
            EXPECT_FLOAT_EQ(spear->orgAttackPower, 0.0f);
        }
        h.StepSeconds(3.5);
        EXPECT_FALSE(e->gameObject()->activeSelf()) << "back in the pool";
        // The reward window exists only in some runs, hence the null check. It is closed, and the
        // pool and lists are emptied, so that the next row starts fresh.
        if (ShowGotRewardItems::instance) ShowGotRewardItems::instance->GO_Container->SetActive(false);
        h.pool()->DeActiveAllObject();
        AllObjectsInfo::Reset();
    }
}

// The stage as the runner plays it: the boss comes, speaks, fights, and its death pays.
class HelmBossStageTest : public GemBossStage {
public:
    HelmBossStageTest() { UseSmallArmourTable(h.scene(), true); }
    Enemy103* Boss() { return Find<Enemy103>(); }
    // Deals the boss its whole hp through Damaged() instead of setting hp, so the regular death
    // with its rewards runs. Call it only once the defence is normal.
    void Kill(Enemy103& e) {
        AttackInfo& a = *h.scene().CreateGameObject("Attack")->AddComponent<AttackInfo>();
        a.power = static_cast<int>(e.hp);
        a.kindOfAttack = "AttackZone";
        a.force = {4, 6};
        e.Damaged(a);
    }
};

TEST_F(HelmBossStageTest, ItsOwnStageUnlocksTheNextHelm) {
    FileManager::SetInt(File::CurrentUnlockedHelmNumber, 0);
    // Starts at 3 to prove that a death on the boss's own stage leaves the gem-boss count alone.
    FileManager::SetInt(File::CurrentClearedGemBoss, 3);
    GM::instance->GoToTheHiddenBossStage(103);
    Player::instance->hp = 100.0f;
    h.StepSeconds(1.1);
    Enemy103* e = Boss();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->defenseType, DefenseType::justNoDamage);
    h.StepSeconds(0.6);
    // It rose beside the player and speaks.
    EXPECT_NEAR(e->tf->position().x, Player::instance->transform()->position().x + 12.0f, 3.0f);
    ASSERT_NE(TextBubble::instance->GO_TextBox, nullptr);
    EXPECT_TRUE(TextBubble::instance->GO_TextBox->activeSelf());
    EXPECT_TRUE(Says(VariousInfo::helmBossSpeechList)) << TextBubble::instance->txt->text;
    // About 3.7 seconds after entering, the speech is over and the boss can be hurt.
    h.StepSeconds(2.0);
    EXPECT_EQ(e->defenseType, DefenseType::normal);
    Kill(*e);
    h.StepSeconds(4.0);
    EXPECT_EQ(FileManager::GetInt(File::CurrentUnlockedHelmNumber), 1);
    EXPECT_EQ(FileManager::GetInt(File::CurrentClearedGemBoss), 3);
    EXPECT_EQ(FileManager::GetInt(File::PlayerGem), 50);
}

TEST_F(HelmBossStageTest, WithEveryHelmOpenItServesAsTheGemBoss) {
    FileManager::SetInt(File::CurrentUnlockedHelmNumber, 2);
    FileManager::SetInt(File::CurrentClearedGemBoss, 4);
    GM::instance->GoToTheHiddenBossStage(200);
    Player::instance->hp = 100.0f;
    // Stage 200 resolves to the helm boss here, so the rest of the test meets an Enemy103 although
    // its own number was not asked for.
    EXPECT_EQ(HiddenLevelController::kindOfHiddenStage, 103);
    h.StepSeconds(4.0);
    Enemy103* e = Boss();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->defenseType, DefenseType::normal);
    Kill(*e);
    // Waits longer than the test above, as the gem reward has to reach the store before it is
    // read.
    h.StepSeconds(7.0);
    EXPECT_EQ(FileManager::GetInt(File::PlayerGem), 55);
    EXPECT_EQ(FileManager::GetInt(File::CurrentClearedGemBoss), 4) << "the gem-boss cycle waits";
    EXPECT_EQ(FileManager::GetInt(File::CurrentUnlockedHelmNumber), 2);
}

}  // namespace
