/*
 * Checks the archer boss Enemy102 in a simulated game: its gear per saved boots count, its arrows,
 * its bombs and teleport after a hit, its movement choices, and its entrance and death on two
 * kinds of stage. Most tests stop the boss's own motion coroutine and then call Tick,
 * ShootArrowOrFan or Damaged by hand, so the result can be read straight after the call. Stage,
 * boots count and level are global settings, written before the boss is spawned. The last test
 * builds its own harness and goes from the real stage request to the saved reward.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "bosses/Enemy102.hpp"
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
#include "tests/support/EnemyFixture.hpp"
#include "tests/support/PoolCopies.hpp"
#include "weapons/Arrow1.hpp"
#include "weapons/Grenade.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

using Move = AreaBoss::Move;
constexpr int kBootsBoss = 34;
constexpr float kPi = 3.14159265f;

// Keeps the stage settings, the object pool and the AllObjectsInfo lists in step between cases. A
// boss pointer is good until the next Fresh, which deactivates its object.
class Enemy102Test : public EnemyFixture {
public:
    Enemy102Test() { OnStage(Consts::Stage::HiddenBoss, 0, 0); }
    // Call it before the spawn, since the boss takes its boots count and difficulty from these
    // settings. The level goes to both controllers so that it holds for either kind of stage. The
    // area number 5 returns in the area test as a score of 5 * 1000.
    static void OnStage(int kind, int boots, int level) {
        RealTimeData::kindOfStage = kind;
        FileManager::SetInt(Consts::File::CurrentUnlockedBootsNumber, boots);
        HiddenLevelController::hiddenLevel = level;
        LevelController::instance->level = level;
        AllAreasInfo::areaNumber = kind == Consts::Stage::Area ? 5 : 0;
    }
    // Gives a boss that acts when told to. With CO_Motions stopped, no decision of its own slips
    // in between two test calls, and normal defence replaces the entrance's justNoDamage, under
    // which a hit costs no hp. Returns null if the spawn fails.
    Enemy102* StillBoss() {
        Enemy102* e = Spawn<Enemy102>(kBootsBoss, {20, 1}, {0});
        if (!e) return nullptr;
        e->StopCoroutine(e->CO_Motions);
        e->defenseType = DefenseType::normal;
        return e;
    }
    // Empties the pool and the lists so that arrows, bombs and bosses of the previous case are not
    // counted in the next one.
    void Fresh(int kind, int boots, int level) {
        h.pool()->DeActiveAllObject();
        AllObjectsInfo::Reset();
        OnStage(kind, boots, level);
    }
    /// Angles (degrees from +x) of the arrows in play.
    std::vector<float> ArrowAngles() {
        std::vector<float> out;
        for (Arrow1* a : AllObjectsInfo::SCRT_Arrow1List) {
            if (!a || !a->go || !a->go->activeSelf()) continue;
            engine::Vec2 v = a->rb->velocity();
            out.push_back(std::atan2(v.y, v.x) * 180.0f / kPi);
        }
        // Ascending order lets a test address a fan by index: of three arrows, 0 is the lowest, 1
        // the centre and 2 the highest.
        std::sort(out.begin(), out.end());
        return out;
    }
    void Clear(int kind) { h.PutAwayCopies(kind); }
    std::vector<Grenade*> Bombs() { return ActiveCopiesOf<Grenade>(h, Consts::Obj::Grenade); }
};

// The boots count picks the bow tier (every three boots), the boots pictures and the cape.
TEST_F(Enemy102Test, TheBootsCountArmsAndDressesTheBoss) {
    // boots is the saved count and n the count the boss should hold, which stops at 14: a save of
    // 20 still gives 14. Boots 2 and 3 sit on the two sides of a bow tier. cape is an index into
    // cloakInfo.
    struct Case {
        int boots, n, bowId, cape;
    } cases[] = {{0, 0, 5, 1}, {1, 1, 5, 2}, {2, 2, 5, 1}, {3, 3, 12, 2}, {14, 14, 33, 7}, {20, 14, 33, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boots);
        Fresh(Consts::Stage::HiddenBoss, c.boots, 0);
        Enemy102* e = StillBoss();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->currentUnlockedBootsNumber, c.n);
        ASSERT_NE(e->SCRT_WeaponAbility, nullptr);
        EXPECT_EQ(e->SCRT_WeaponAbility->weaponID, c.bowId);
        EXPECT_EQ(e->GetKindOfWeaponNumber(), 5);
        for (engine::SpriteRenderer* sr : e->SR_Boots) {
            ASSERT_NE(sr, nullptr);
            EXPECT_EQ(sr->sprite, Sprites::At(Sprites::instance->bootsSpriteList, c.n + 1));
        }
        EXPECT_EQ(e->SR_Helm->sprite, Sprites::At(Sprites::instance->enemyHelmSpriteList, 4));
        const Color32& cape = VariousInfo::cloakInfo[static_cast<size_t>(c.cape)].C;
        EXPECT_FLOAT_EQ(e->SCRT_Cloak->srList[0]->color.g, cape.g / 255.0f);
        EXPECT_FLOAT_EQ(e->SCRT_Cloak->srList[0]->color.b, cape.b / 255.0f);
    }
}

// A fan: one arrow straight ahead and the row's pairs mirrored about it, each at the row's step
// less 1 to 10 degrees; single arrows go at the clip's angle, mirrored by the facing.
TEST_F(Enemy102Test, ArrowsAndFans) {
    Enemy102* e = StillBoss();
    ASSERT_NE(e, nullptr);
    Put(*e, {.enemyX = 20, .playerX = 40, .facingLeft = false});
    e->ShootArrowOrFan(Enemy102::kFan);
    std::vector<float> fan = ArrowAngles();
    ASSERT_EQ(fan.size(), 3u);
    EXPECT_NEAR(fan[1], 0.0f, 1e-3f);
    EXPECT_NEAR(fan[0], -fan[2], 1e-3f);
    // The angle is rolled, so a range is checked: a step of 40 less 1 to 10 leaves 30 to 39, with
    // 0.1 of slack at each end.
    EXPECT_GE(fan[2], 29.9f);
    EXPECT_LE(fan[2], 39.1f);
    Clear(Consts::Obj::Arrow1);

    e->ShootArrowOrFan(30);
    std::vector<float> right = ArrowAngles();
    ASSERT_EQ(right.size(), 1u);
    EXPECT_NEAR(right[0], 30.0f, 1e-3f);
    Clear(Consts::Obj::Arrow1);
    e->FaceLeft(true);
    e->ShootArrowOrFan(30);
    std::vector<float> left = ArrowAngles();
    ASSERT_EQ(left.size(), 1u);
    // Mirroring about the vertical turns 30 into 180 - 30 = 150.
    EXPECT_NEAR(left[0], 150.0f, 1e-3f);
    Clear(Consts::Obj::Arrow1);
    e->ShootArrowOrFan(500);
    EXPECT_TRUE(ArrowAngles().empty());

    // Row 11 (level 1 and 10 boots) holds two pairs.
    Fresh(Consts::Stage::HiddenBoss, 10, 1);
    Enemy102* strong = StillBoss();
    ASSERT_NE(strong, nullptr);
    strong->ShootArrowOrFan(Enemy102::kFan);
    EXPECT_EQ(ArrowAngles().size(), 5u);
}

// A hit in DefenseType::normal defence scatters the bombs of the boots count, all on one fuse of 1 to 2 s,
// and teleports the boss at least 12 from the player; its own blast costs nothing.
TEST_F(Enemy102Test, AHitScattersBombsAndTeleportsAway) {
    // The counts sit on both sides of each change: 1 to 2 boots adds the second bomb, 6 to 7 the
    // third.
    struct Case {
        int boots;
        size_t bombs;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {6, 2}, {7, 3}, {14, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boots);
        Fresh(Consts::Stage::HiddenBoss, c.boots, 5);
        Enemy102* e = StillBoss();
        ASSERT_NE(e, nullptr);
        // The player starts 6 away, under the required 12, so a boss that stayed put would fail
        // the distance check below.
        Put(*e, {.enemyX = 20, .playerX = 14});
        float before = e->hp;
        e->Damaged(Hit(10));
        EXPECT_FLOAT_EQ(before - e->hp, 10.0f);
        std::vector<Grenade*> bombs = Bombs();
        EXPECT_EQ(bombs.size(), c.bombs);
        EXPECT_GE(e->bombTimer, 1.0f);
        EXPECT_LE(e->bombTimer, 2.0f);
        engine::Vec2 at = e->tf->position().xy() + engine::Vec2{0, 2};
        EXPECT_GE((at - Player::instance->transform()->position().xy()).magnitude(), 12.0f - 1e-3f);
    }
    Fresh(Consts::Stage::HiddenBoss, 0, 0);
    Enemy102* e = StillBoss();
    ASSERT_NE(e, nullptr);
    ClearDamageNumbers();
    int sparks = Generator::instance->spawnedCount[Consts::Obj::ExplosionEffect3];
    float before = e->hp;
    AttackInfo& blast = Hit(500);
    // The weapon kind is what marks this hit as the boss's own blast. Its power of 500 must leave
    // hp alone, while one spark and a "-0" still appear.
    blast.kindOfWeapon = 1000;
    e->Damaged(blast);
    EXPECT_FLOAT_EQ(e->hp, before);
    EXPECT_EQ(Generator::instance->spawnedCount[Consts::Obj::ExplosionEffect3], sparks + 1);
    std::vector<std::string> texts;
    for (int c = 0; c < h.BuildPool().Prefabs[Consts::Obj::DamageText].amount; ++c) {
        engine::GameObject* go = h.Copy(Consts::Obj::DamageText, c);
        if (go->activeSelf()) texts.push_back(go->GetComponent<DamageText>()->tm->text);
    }
    EXPECT_EQ(texts, std::vector<std::string>{"-0"});
}

// Spawns directly instead of through StillBoss, so the entrance is still running after 0.3 s. The
// assert on justNoDamage confirms that; without it the later checks would say nothing about the
// entrance.
TEST_F(Enemy102Test, AHitDuringTheEntranceNeitherBombsNorTeleports) {
    Enemy102* e = Spawn<Enemy102>(kBootsBoss, {20, 1}, {0});
    ASSERT_NE(e, nullptr);
    h.StepSeconds(0.3);
    ASSERT_EQ(e->defenseType, DefenseType::justNoDamage);
    engine::Vec3 at = e->tf->position();
    float before = e->hp;
    e->Damaged(Hit(40));
    EXPECT_FLOAT_EQ(e->hp, before);
    EXPECT_TRUE(Bombs().empty());
    EXPECT_NEAR(e->tf->position().x, at.x, 1e-4f);
}

// A grounded archer with the player within 12 jumps away or over at every free tick; farther it
// runs or teleports, and each free tick then shoots or teleports.
TEST_F(Enemy102Test, ItKeepsItsDistance) {
    Enemy102* e = StillBoss();
    ASSERT_NE(e, nullptr);
    std::set<float> hopsX;
    int leaps = 0, hops = 0;
    for (int i = 0; i < 40; ++i) {
        Put(*e, {.enemyX = 20, .playerX = 12});
        // Tick returns the tick's final move, while groundMove keeps the choice made on the
        // ground. One tick can therefore return Teleport and still have LeapOrHop as its ground
        // move.
        Move last = e->Tick();
        ASSERT_EQ(e->groundMove, Move::LeapOrHop);
        // A teleport in the same tick replaces the jump's velocity.
        if (last == Move::Teleport) continue;
        engine::Vec2 v = e->rb->velocity();
        if (v.x < 0.0f) {
            // The leap goes over the player (toward -x) and pauses the decisions.
            EXPECT_GE(-v.x, 16.0f);
            EXPECT_LE(-v.x, 19.0f);
            EXPECT_FLOAT_EQ(e->freezingTime, 0.3f);
            ++leaps;
        } else {
            EXPECT_GE(v.x, 5.0f);
            EXPECT_LE(v.x, 7.0f);
            EXPECT_FLOAT_EQ(v.y, 24.0f);
            ++hops;
        }
        e->HideAttackZone();
    }
    EXPECT_GT(leaps, 0);
    EXPECT_GT(hops, 0);

    std::set<Move> ground, last;
    for (int i = 0; i < 60; ++i) {
        Put(*e, {.enemyX = 20, .playerX = 45});
        last.insert(e->Tick());
        ground.insert(e->groundMove);
        e->HideAttackZone();
    }
    EXPECT_EQ(ground, (std::set<Move>{Move::Run, Move::Teleport}));
    EXPECT_TRUE(last.count(Move::Shot));
    // Each count is 0 or 1, so the sum equals the set's size only if no other move was seen. Shot
    // and Teleport give 2 == 2; a Run among them would give 2 against 3.
    EXPECT_TRUE(last.count(Move::Shot) + last.count(Move::Teleport) == last.size());

    Put(*e, {.enemyX = 20, .playerX = 45, .stun = 0.5f});
    EXPECT_EQ(e->Tick(), Move::Stunned);
    Put(*e, {.enemyX = 20, .playerX = 45, .state = "Figgan_WeaponAttackFirst"});
    EXPECT_EQ(e->Tick(), Move::Busy);
}

TEST_F(Enemy102Test, AFarPointIsFarEnoughAndOnScreenHeight) {
    Enemy102* e = StillBoss();
    ASSERT_NE(e, nullptr);
    Player::instance->transform()->SetPosition({Cam::instance->transform()->position().x, 0, 0});
    for (int i = 0; i < 50; ++i) {
        engine::Vec2 p = e->MoveAwayPositionFromThePlayer(12.0f);
        EXPECT_GE((p - Player::instance->transform()->position().xy()).magnitude(), 12.0f);
        EXPECT_GE(p.y, 1.0f);
        EXPECT_LE(p.y, 15.0f);
    }
    // No point on screen is that far: it still returns one.
    engine::Vec2 p = e->MoveAwayPositionFromThePlayer(10000.0f);
    EXPECT_LE(std::abs(p.x - Cam::instance->transform()->position().x), Cam::instance->screenSize.x + 1e-3f);
}

// In a wave it comes without a speech, leaps into the field and dies as an area boss: score, no
// stage end.
TEST_F(Enemy102Test, InAnAreaItJumpsInAndDiesAsAnAreaBoss) {
    // Replaces the constructor's hidden-boss settings, and has to precede the spawn for
    // difficultyLevel to come out as 11.
    OnStage(Consts::Stage::Area, 0, 11);
    Enemy102* e = Spawn<Enemy102>(kBootsBoss, {20, 1}, {0});
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->difficultyLevel, 11);
    h.StepPhysics(4);
    EXPECT_EQ(e->defenseType, DefenseType::normal);
    EXPECT_GT(e->rb->velocity().y, 15.0f);
    EXPECT_GT(e->tf->position().y, 0.2f);
    int score = RealTimeData::score;
    // With one hp left, a hit of 10 kills whatever hp the level gave.
    e->hp = 1.0f;
    e->Damaged(Hit(10));
    h.StepSeconds(1.0);
    EXPECT_EQ(RealTimeData::score, score + 5 * 1000);
    EXPECT_FALSE(HiddenLevelController::hiddenBossDie);
}

// A plain TEST with its own harness, because the full startup and the real stage request are
// wanted here instead of a hand-spawned boss. The save starts at boots 1, and the win must raise
// it to 2.
TEST(Enemy102Stage, BeatingItOnItsStageOpensTheNextBoots) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    FileManager::SetInt(Consts::File::FirstPlay, 3);
    FileManager::SetInt(Consts::File::CurrentUnlockedBootsNumber, 1);
    FileManager::SetInt(Consts::File::PlayerGem, 100000);
    GM::instance->GoToTheHiddenBossStage(102);
    Player::instance->hp = Player::instance->maxHP = 100000.0f;
    h.StepSeconds(4.0);
    Enemy102* boss = nullptr;
    for (EnemySelecter* s : AllObjectsInfo::SCRT_EnemyList)
        if (s && s->kindOfCharacter == 102) boss = dynamic_cast<Enemy102*>(s->SCRT_TypeOfEnemy);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->defenseType, DefenseType::normal);
    AttackInfo& hit = *h.scene().CreateGameObject("Attack")->AddComponent<AttackInfo>();
    hit.power = 100000;
    hit.force = {5, 8};
    hit.kindOfAttack = "AttackZone";
    // The hit enters through the EnemySelecter at the boss's own list index, not through a direct
    // call on the boss.
    AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(boss->arrayNumForAllObjectsInfo)]->Damaged(hit);
    EXPECT_TRUE(HiddenLevelController::hiddenBossDie);
    // The death flag is set within the hit itself, but the saved count is read after the stage's
    // end has had 4 s to play.
    h.StepSeconds(4.0);
    EXPECT_EQ(FileManager::GetInt(Consts::File::CurrentUnlockedBootsNumber), 2);
}

}  // namespace
