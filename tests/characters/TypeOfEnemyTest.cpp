#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/OnTheFloorSensor.hpp"
#include "characters/Player.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/Generator.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/LevelController.hpp"
#include "core/Pool.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "frontend/ShowGotRewardItems.hpp"
#include "modes/Mod_BattleShipAttack.hpp"
#include "tests/support/Field.hpp"
#include "tests/support/GameHarness.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

using engine::Vec2;
using File = Consts::File;

// The main scene out of the title demo, with the wave runner stopped and the field empty, so
// that every enemy on it is one the test spawned.
class TypeOfEnemyTest : public ::testing::Test {
public:
    TypeOfEnemyTest() {
        PlayOnAnEmptyField(h);
        Player::instance->hp = Player::instance->maxHP = 100.0f;
    }

    TypeOfEnemy* Spawn(int kind, Vec2 pos = {6, 1}, std::initializer_list<float> data = {}) {
        engine::GameObject* go = h.SpawnCopy(kind, pos, data);
        return go ? go->GetComponent<TypeOfEnemy>() : nullptr;
    }
    static Enemy& Row(TypeOfEnemy* e) {
        return AllObjectsInfo::enemy[static_cast<size_t>(e->arrayNumForAllObjectsInfo)];
    }
    static EnemySelecter* Slot(TypeOfEnemy* e) {
        return AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(e->arrayNumForAllObjectsInfo)];
    }
    // An attack record on an object of its own, as attack colliders carry them.
    AttackInfo& Hit(int power, float chance = 0, const char* tag = "AttackZone", float time = 0.5f) {
        AttackInfo& a = *h.scene().CreateGameObject("Attack")->AddComponent<AttackInfo>();
        a.power = power;
        a.chance = chance;
        a.time = time;
        a.kindOfAttack = tag;
        a.force = {4, 6};
        a.basicHitSlowMotionTime = 0.1f;
        return a;
    }
    // Frames until pred holds on scaled time or the limit passes.
    bool StepUntilTime(double t, int maxFrames = 5000) {
        for (int i = 0; i < maxFrames && engine::Time::time < t; ++i) h.StepFrames(1);
        return engine::Time::time >= t;
    }

    GameHarness h;
};

TEST_F(TypeOfEnemyTest, SetUpScalesHitPointsAndSpeedByLevelAreaAndDifficulty) {
    // Templates have 100 hit points and running speed 8; pool kind 0 is class 0 (factor 1.2),
    // 81 class 500 (1); 40 is the first gem boss (1.15) on the boss template of 450 hit points,
    // which runs at 20 with no capes and waits out its entrance unhurtable. A hard life of copy 0 comes first, so the normal
    // lives after it show that nothing compounds.
    struct Case {
        const char* what;
        int poolKind, stage, difficulty, area, level, hiddenLevel;
        float multiply;
        int speed;
    } cases[] = {
        {"hard area 5, level 3", 0, 0, 1, 5, 3, 0, 2.7744f, 11},
        {"normal area 5, level 3", 0, 0, 0, 5, 3, 0, 2.312f, 8},
        {"normal area 1, level 0", 0, 0, 0, 1, 0, 0, 1.3f, 8},
        {"hidden stage, hidden level 2", 40, 1, 0, 5, 9, 2, 4.5f * 1.426f, 20},
        {"hidden stage, hidden level 0", 40, 1, 0, 5, 9, 0, 4.5f * 1.15f, 20},
        {"difficulty outside the two", 0, 0, 2, 5, 3, 0, 1.0f, 8},
        {"battleship: no area term", 81, 2, 0, 4, 9, 3, 1.36f, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RealTimeData::kindOfStage = c.stage;
        RealTimeData::difficultOfArea = c.difficulty;
        AllAreasInfo::areaNumber = c.area;
        LevelController::instance->level = c.level;
        HiddenLevelController::hiddenLevel = c.hiddenLevel;
        TypeOfEnemy* e = Spawn(c.poolKind, {6, 1});
        ASSERT_NE(e, nullptr);
        EXPECT_NEAR(e->maxHP, 100.0f * c.multiply, 1e-3f);
        EXPECT_EQ(e->hp, e->maxHP);
        EXPECT_EQ(e->lastHP, e->maxHP);
        EXPECT_EQ(e->runningSpeed, c.speed);
        // The battleship's fighter waits out of sight, unhurtable, until it drops in.
        const bool fighter = e->kindOfCharacter == 500;
        EXPECT_EQ(e->defenseType,
                  fighter || e->kindOfCharacter == 104 ? DefenseType::justNoDamage : DefenseType::normal);
        Enemy& row = Row(e);
        EXPECT_EQ(row.hp, e->hp);
        EXPECT_EQ(row.objName, e->gameObject()->name());
        // A grunt whose entry roll starts it on the ground is put down at once.
        bool onGround = e->kindOfCharacter == 0 && e->temp == 1;
        EXPECT_FLOAT_EQ(e->transform()->position().y, fighter    ? 999.0f
                                                      : onGround ? 0.0f
                                                                 : 3.0f)
            << "the body is lifted 2 above the spawn point";
        EXPECT_EQ(e->SCRT_AttackInfo->type, 1);
        EXPECT_EQ(e->SCRT_AttackInfo->kindOfCharacter, e->kindOfCharacter);
        EXPECT_EQ(e->SCRT_AttackInfo->arrayNumber, e->arrayNumForAllObjectsInfo);
        EXPECT_EQ(e->COL_HitBox->gameObject()->name(), std::to_string(e->arrayNumForAllObjectsInfo));
        EXPECT_EQ(Slot(e), e->gameObject()->GetComponent<EnemySelecter>());
        e->gameObject()->SetActive(false);
    }
}

TEST_F(TypeOfEnemyTest, StunRollStaysInItsBounds) {
    TypeOfEnemy* e = Spawn(0);
    ASSERT_NE(e, nullptr);
    struct Case {
        float chance;
        int minStuns, maxStuns;
    } cases[] = {{0, 0, 0}, {-5, 0, 0}, {100, 400, 400}, {150, 400, 400}, {50, 150, 250}, {1, 0, 20}};
    for (const Case& c : cases) {
        int stuns = 0;
        for (int i = 0; i < 400; ++i) {
            e->freezingTime = 0;
            e->SetFreezing(Hit(0, c.chance));
            stuns += e->freezingTime > 0 ? 1 : 0;
        }
        EXPECT_GE(stuns, c.minStuns) << c.chance;
        EXPECT_LE(stuns, c.maxStuns) << c.chance;
    }
}

TEST_F(TypeOfEnemyTest, StunEffectFollowsTheZoneTagAndAFrozenEnemyIsNotStunnedAgain) {
    struct Case {
        const char* tag;
        int effectKind;  // -1: none
    } cases[] = {{"ShockStunZone", 25}, {"LightingStunZone", 45}, {"AttackZone", -1}, {"FreezingZone", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        TypeOfEnemy* e = Spawn(0);
        e->at->Play("Figgan_Run", -1, 0.0f);
        e->attackingNow = true;
        int rings = h.ActiveCopies(25), sparks = h.ActiveCopies(45);
        e->SetFreezing(Hit(0, 100, c.tag, 0.7f));
        EXPECT_FLOAT_EQ(e->freezingTime, 0.7f);
        EXPECT_FALSE(e->attackingNow);
        EXPECT_EQ(h.ActiveCopies(25) - rings, c.effectKind == 25 ? 1 : 0);
        EXPECT_EQ(h.ActiveCopies(45) - sparks, c.effectKind == 45 ? 1 : 0);
        EXPECT_EQ(e->at->IsName("Figgan_Idle"), c.effectKind >= 0) << "only the stun effects change the pose";
        // Frozen: the next roll is skipped and the freeze is not extended.
        e->SetFreezing(Hit(0, 100, "ShockStunZone", 3.0f));
        EXPECT_FLOAT_EQ(e->freezingTime, 0.7f);
        EXPECT_EQ(h.ActiveCopies(25) - rings, c.effectKind == 25 ? 1 : 0);
        e->gameObject()->SetActive(false);
    }
    // On the floor a stun caps the speed at 30, direction kept.
    TypeOfEnemy* e = Spawn(0);
    e->SCRT_OnTheFloorSensor->onTheFloorFlag = true;
    e->rb->SetVelocity({40, 30});
    e->SetFreezing(Hit(0, 100));
    EXPECT_NEAR(e->rb->velocity().x, 24.0f, 1e-3f);
    EXPECT_NEAR(e->rb->velocity().y, 18.0f, 1e-3f);
}

TEST_F(TypeOfEnemyTest, DefaultHitByDefenseType) {
    struct Case {
        DefenseType defense;
        float hpAfter;
        DefenseType defenseAfter;
        int damageNumbers;
        Vec2 velocity;
    } cases[] = {
        {DefenseType::normal, 100 * 1.3f - 30, DefenseType::normal, 1, {4, 6}},
        {DefenseType::lightningShield, 100 * 1.3f, DefenseType::brokenShield, 0, {2, 3}},
        {DefenseType::brokenShield, 100 * 1.3f, DefenseType::brokenShield, 0, {0, 0}},
        {DefenseType::brokenArmor, 100 * 1.3f, DefenseType::brokenArmor, 0, {0, 0}},
    };
    AllAreasInfo::areaNumber = 1;
    LevelController::instance->level = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defense);
        TypeOfEnemy* e = Spawn(0);
        e->defenseType = c.defense;
        e->rb->SetGravityScale(0);
        e->rb->SetVelocity({0, 0});
        int numbers = h.ActiveCopies(Consts::Obj::DamageText);
        AttackInfo& hit = Hit(30);
        EnemySelecter* s = Slot(e);
        s->Damaged(hit);
        EXPECT_NEAR(e->hp, c.hpAfter, 1e-3f);
        EXPECT_NEAR(Row(e).hp, c.hpAfter, 1e-3f);
        EXPECT_EQ(e->defenseType, c.defenseAfter);
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::DamageText) - numbers, c.damageNumbers);
        EXPECT_NEAR(e->rb->velocity().x, c.velocity.x, 1e-3f);
        EXPECT_NEAR(e->rb->velocity().y, c.velocity.y, 1e-3f);
        e->gameObject()->SetActive(false);
    }
}

// Each death routine: its score and kill, its drops and side effects, the body parked and the
// character number freed only after its timer, the row's hp left at 0 or below until then.
TEST_F(TypeOfEnemyTest, DeathRoutinesScoreDropAndFreeTheSlotOnTime) {
    struct Case {
        const char* routine;
        int score, kills, gems, beads;
        double timer;
        std::function<engine::Routine(TypeOfEnemy&)> start;
    } cases[] = {
        {"IE_Die_50", 3000, 1, 1, 1, 3.0,
         [](TypeOfEnemy& e) {
             return e.IE_Die_50({0, 20}, -97);
         }},
        {"IE_Die_100", 0, 0, 0, 0, 3.0,
         [](TypeOfEnemy& e) {
             return e.IE_Die_100({0, 20}, -97);
         }},
        {"IE_Die_104", 0, 0, 0, 0, 3.0,
         [](TypeOfEnemy& e) {
             return e.IE_Die_104({0, 20}, -97);
         }},
        {"IE_Die_500", 0, 0, 0, 0, 30.0,
         [](TypeOfEnemy& e) {
             return e.IE_Die_500({0, 20}, -97);
         }},
    };
    AllAreasInfo::areaNumber = 3;
    // The newest unlocked area and no run gems yet: the gem always drops; a cape opens the beads.
    FileManager::SetInt(File::CurrentUnlockedAreaNumber, 3);
    FileManager::SetInt(File::CurrentUnlockedCloakNumber, 1);
    FileManager::SetInt(File::PlayerGem, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine);
        HiddenLevelController::hiddenBossDie = false;
        Mod_BattleShipAttack::instance->survivorCount = 5;
        TypeOfEnemy* e = Spawn(0);
        ASSERT_NE(e, nullptr);
        EnemySelecter* dispatcher = Slot(e);
        int score = RealTimeData::score, kills = RealTimeData::enemiesKilledCountInThisGame;
        int gems = h.ActiveCopies(Consts::Obj::Gem), beads = h.ActiveCopies(Consts::Obj::BeadItem);
        // As an overriding hit handling does: the row first, then the routine.
        e->hp = Row(e).hp = 0;
        double t0 = engine::Time::time;
        e->CO_Die = e->StartCoroutine(c.start(*e));
        h.StepFrames(5);
        EXPECT_EQ(RealTimeData::score - score, c.score);
        EXPECT_EQ(RealTimeData::enemiesKilledCountInThisGame - kills, c.kills);
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::Gem) - gems, c.gems);
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::BeadItem) - beads, c.beads);
        EXPECT_FALSE(e->at->enabled()) << "the ragdoll takes over";
        EXPECT_FALSE(e->RB_IKList[0]->isKinematic());
        EXPECT_FALSE(e->COL_HitBox->enabled());
        EXPECT_EQ(HiddenLevelController::hiddenBossDie,
                  std::string(c.routine) == "IE_Die_100" || std::string(c.routine) == "IE_Die_104");
        EXPECT_EQ(Mod_BattleShipAttack::instance->survivorCount, std::string(c.routine) == "IE_Die_500" ? 4 : 5);
        if (std::string(c.routine) == "IE_Die_104") {
            EXPECT_EQ(FileManager::GetInt(File::CurrentGemCountForGemBoss), 45);
            EXPECT_EQ(ShowGotRewardItems::instance->kindOfShow, "GetRewardGemsForGemBoss") << "the reveal opens";
        }

        ASSERT_TRUE(StepUntilTime(t0 + c.timer - 0.1));
        EXPECT_EQ(Slot(e), dispatcher) << "the body keeps its number until the timer";
        EXPECT_TRUE(e->gameObject()->activeSelf());
        EXPECT_LE(Row(e).hp, 0.0f);
        ASSERT_TRUE(StepUntilTime(t0 + c.timer + 0.1));
        EXPECT_EQ(AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(e->arrayNumForAllObjectsInfo)], nullptr);
        EXPECT_FALSE(e->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(e->transform()->position().y, 9999.0f);
        EXPECT_FLOAT_EQ(Row(e).pos.y, 9999.0f);
        EXPECT_EQ(Row(e).objName, e->gameObject()->name()) << "the row keeps its last name";
        if (std::string(c.routine) == "IE_Die_104") {
            EXPECT_EQ(FileManager::GetInt(File::PlayerGem), 45) << "the reveal has paid the 5 gems";
        }
    }
}

TEST_F(TypeOfEnemyTest, TheKillingHitScoresCreditsTheHeldWeaponAndFreesTheSlotAfterThreeSeconds) {
    AllAreasInfo::areaNumber = 2;
    // Quest slot 0 counts class 50 beaten while it holds a Spear, slot 1 while it holds a Sword.
    FileManager::SetInt("kindOfQuest0", 6);
    FileManager::SetInt("maxAmountOfQuest0", 10);
    FileManager::SetInt("kindOfQuest1", 3);
    FileManager::SetInt("maxAmountOfQuest1", 10);
    TypeOfEnemy* e = Spawn(18, {6, 1}, {1});
    ASSERT_NE(e, nullptr);
    auto* w = h.scene().CreateGameObject("Weapon")->AddComponent<WeaponAbility>();
    w->kindOfWeapon = 3;
    e->SCRT_WeaponAbility = w;
    int score = RealTimeData::score;
    int numbers = h.ActiveCopies(Consts::Obj::DamageText);
    AttackInfo& hit = Hit(100000);
    double t0 = engine::Time::time;
    Slot(e)->Damaged(hit);
    EXPECT_LE(Row(e).hp, 0.0f) << "the row is dead before the routine's first step";
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::DamageText) - numbers, 1) << "the killing hit shows its number";
    EXPECT_EQ(FileManager::GetInt("amountOfQuest0"), 1);
    EXPECT_EQ(FileManager::GetInt("amountOfQuest1"), 0);
    // A second blow on the body changes nothing.
    Slot(e)->Damaged(hit);
    EXPECT_EQ(FileManager::GetInt("amountOfQuest0"), 1);
    // The hit's slow motion stretches the routine's steps.
    ASSERT_TRUE(StepUntilTime(t0 + 0.1));
    EXPECT_EQ(RealTimeData::score - score, 2000) << "a boss's death scores area x 1000";
    EXPECT_EQ(e->SCRT_WeaponAbility, nullptr) << "the weapon was dropped";
    ASSERT_TRUE(StepUntilTime(t0 + 2.9));
    EXPECT_NE(Slot(e), nullptr);
    ASSERT_TRUE(StepUntilTime(t0 + 3.1));
    EXPECT_EQ(AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(e->arrayNumForAllObjectsInfo)], nullptr);
    EXPECT_FALSE(e->gameObject()->activeSelf());
}

// Whatever the first hand holds leaves it with the dying grunt: the grenades, and the heal
// generator too, which stayed in the hand when its picture's name held no "Grenade".
TEST_F(TypeOfEnemyTest, ADyingGruntLetsGoOfEveryHandItem) {
    struct Case {
        const char* item;
        int listEntry;
        int poolKind;  // -1: nothing is an item
    } cases[] = {{"grenade", 0, 3},
                 {"electric grenade", 2, 94},
                 {"electric grenade", 3, 94},
                 {"heal generator", 4, 97},
                 {"no item", 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        TypeOfEnemy* e = Spawn(0);
        ASSERT_NE(e, nullptr);
        const engine::Sprite* sprite = Sprites::At(Sprites::instance->singleSpriteList, c.listEntry);
        ASSERT_NE(sprite, nullptr);
        e->SR_InHands[0]->sprite = sprite;
        int before = c.poolKind >= 0 ? h.ActiveCopies(c.poolKind) : 0;
        double t0 = engine::Time::time;
        Slot(e)->Damaged(Hit(100000));
        ASSERT_TRUE(StepUntilTime(t0 + 0.2));
        if (c.poolKind >= 0) {
            EXPECT_EQ(h.ActiveCopies(c.poolKind) - before, 1);
            EXPECT_EQ(e->SR_InHands[0]->sprite, nullptr);
        } else {
            EXPECT_EQ(e->SR_InHands[0]->sprite, sprite) << "a picture that is no item stays";
        }
        e->gameObject()->SetActive(false);
    }
}

}  // namespace
