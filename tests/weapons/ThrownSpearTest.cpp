/*
 * Steps real frames with a boss in the scene and checks how its spear flies, is thrown and hits.
 * The fixture puts a boss into a registry slot with a spear in its hand; the tests then let a
 * flying copy out of the pool and follow it by its sprite, position and speed. Slot 4 ties the
 * parts together, being both the boss's place in the registry and the number the spear carries for
 * its thrower. Registry and pool outlast a loop pass, so each case empties the pool first and
 * clears the slot at its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "bosses/Enemy103.hpp"
#include "characters/HitBoxForPlayer.hpp"
#include "core/Consts.hpp"
#include "core/Layers.hpp"
#include "core/Sprites.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/weapons/ThrowFixture.hpp"
#include "weapons/ThrowingWeapon.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

using engine::Vec2;

constexpr int kSpear = Consts::Obj::ThrowingWeapon;

// The player's hits as Damaged received them.
class ThrownSpearTest : public ThrowFixture {
public:
    // Callers empty the pool before the throw, so that a spear left over from an earlier case
    // can't be found in place of the new one. The result may be null and is asserted before use.
    ThrowingWeapon* Spear() { return Flying(AllObjectsInfo::SCRT_ThrowingWeapon, kSpear); }
    // The helm boss in registry slot `slot`, its spear in hand.
    Enemy103* Boss(int slot, Vec2 at) {
        FighterRig::Options o;
        o.name = "Enemy103(Clone)";
        o.playerSide = false;
        o.position = {at.x, at.y, 0.0f};
        auto* e = FighterRig::Build<Enemy103>(h().scene(), o);
        auto* sel = e->gameObject()->GetComponent<EnemySelecter>();
        // The registry holds selecters, not bosses, so code that looks up a slot gets to the boss
        // through this link.
        sel->SCRT_TypeOfEnemy = e;
        e->arrayNumForAllObjectsInfo = slot;
        e->hp = 100.0f;
        AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(slot)] = sel;
        PutEnemy(slot, at + Vec2{0.0f, 2.0f}, 1.0f, 100.0f);
        e->GrabThrowingSpear();
        return e;
    }
    // Compared before and after a flight: a hit that the spear deals by calling the player itself
    // leaves this count as it was.
    int HitsOnPlayer() { return P().COL_HitBox->gameObject()->GetComponent<HitBoxForPlayer>()->forwardedHits; }
};

}  // namespace

// The spear's way out and back, with what may happen to the boss meanwhile.
TEST_F(ThrownSpearTest, TheSpearFliesSticksRisesAndComesBackToALiveBoss) {
    struct Case {
        const char* what;
        Vec2 direction;  // of the throw
        bool sticks;
        std::function<void(ThrownSpearTest&, Enemy103*)> meanwhile;  // 0.5 s after the throw
        bool caught;
    } cases[] = {
        {"thrown low: it sticks, rises and is caught", {1, 0}, true, nullptr, true},
        {"thrown high: it homes at once", {0.3f, 0.95f}, false, nullptr, true},
        {"the boss moved",
         {1, 0},
         true,
         [](ThrownSpearTest&, Enemy103* b) {
             engine::Vec3 p = b->transform()->position();
             b->transform()->SetPosition({p.x - 6.0f, p.y, 0.0f});
         },
         true},
        {"the boss died", {1, 0}, true, [](ThrownSpearTest&, Enemy103* b) { b->hp = 0.0f; }, false},
        {"the boss's copy went back to the pool",
         {1, 0},
         true,
         [](ThrownSpearTest&, Enemy103* b) {
             // Unlike the death case, this one leaves hp alone: the spear has to cope with an
             // empty slot and a switched-off object instead.
             AllObjectsInfo::SCRT_EnemyList[4] = nullptr;
             b->gameObject()->SetActive(false);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyPool(kSpear);
        Enemy103* boss = Boss(4, Pos() + Vec2{-12.0f, 0.0f});
        ASSERT_EQ(boss->grabingWeaponID, Enemy103::kSpearID);
        boss->targetPos = Pos();
        engine::Transform* hand = boss->TF_InHands[0];
        // Only x comes from the hand. The height is fixed at 4.5, so the time to reach the floor
        // doesn't hang on the boss's pose. The spawn data gives slot 4, speed 40, power 20 and the
        // direction.
        Vec2 from = hand->position().xy();
        // From above the floor line, as the boss's overhead throw lets go of it.
        Generator::instance->SpawnObj(kSpear, {from.x, 4.5f}, {0, 4, 40, 20, c.direction.x, c.direction.y}, hand);
        ThrowingWeapon* spear = Spear();
        ASSERT_NE(spear, nullptr);
        EXPECT_FLOAT_EQ(spear->flyingTime, 0.75f);
        EXPECT_EQ(spear->SCRT_ParentCharacter, boss);
        EXPECT_EQ(spear->targetTagName, "Player");
        const engine::Sprite* stuckPicture = Sprites::At(Sprites::instance->weaponThrowingSpearList, 1);
        ASSERT_NE(stuckPicture, nullptr);
        bool stuck = false, rose = false;
        float stuckY = 0, tilt = 0;
        double stuckAt = -1, roseAt = -1;
        bool met = false;
        // Notes each change once, on the first frame that shows it: stuck when the second picture
        // appears, rose when it is gone again. It captures by reference, so both loops below feed
        // the same flags, and it has to run on every frame or the two times would be off.
        auto watch = [&] {
            if (!stuck && spear->IMG_Weapon->sprite == stuckPicture) {
                stuck = true;
                stuckAt = engine::Time::time;
                stuckY = spear->tf->position().y;
                tilt = spear->tf->rotation();
            }
            if (stuck && !rose && spear->IMG_Weapon->sprite != stuckPicture) {
                rose = true;
                roseAt = engine::Time::time;
                EXPECT_NEAR(spear->rb->velocity().y, 40.0f, 1.0f) << "straight up at its speed";
            }
        };
        double start = engine::Time::time;
        while (engine::Time::time - start < 0.5) {
            watch();
            h().StepFrames(1);
        }
        if (c.meanwhile) c.meanwhile(*this, boss);
        // Keeps watching while it waits for the spear to go inactive, as the sticking or rising
        // may come after the first 0.5 s. watch runs before the end check so that a change on the
        // last frame still counts.
        met = RunUntil(
            [&] {
                watch();
                return !spear->gameObject()->activeSelf();
            },
            8.0);
        EXPECT_EQ(stuck, c.sticks);
        if (c.sticks) {
            EXPECT_FLOAT_EQ(stuckY, ThrowingWeapon::kStuckY);
            // remainder folds the angle into -180 to 180, so a tilt stored as 342 becomes -18, and
            // fabs makes that 18.
            EXPECT_NEAR(std::fabs(std::remainder(tilt, 360.0f)), 18.0f, 0.5f);
            EXPECT_NEAR(roseAt - stuckAt, 0.8, 0.05) << "stuck for 0.8 s";
        }
        EXPECT_TRUE(met) << "it always ends";
        if (c.caught) {
            EXPECT_EQ(boss->grabingWeaponID, Enemy103::kSpearID);
            EXPECT_NE(boss->SCRT_WeaponAbility, nullptr);
        }
        AllObjectsInfo::SCRT_EnemyList[4] = nullptr;
        boss->gameObject()->SetActive(false);
    }
}

// The boss throws its held spear at its target; it lets go only once the spear is out.
TEST_F(ThrownSpearTest, TheBossKeepsItsSpearWhenNoFlyingCopyIsFree) {
    for (bool full : {true, false}) {
        SCOPED_TRACE(full ? "pool full" : "a copy free");
        EmptyPool(kSpear);
        Enemy103* boss = Boss(4, Pos() + Vec2{-12.0f, 0.0f});
        boss->targetPos = Pos();
        if (full) FillPool(kSpear);
        boss->ShootThrowingSpear();
        EXPECT_EQ(boss->SCRT_WeaponAbility != nullptr, full);
        EXPECT_EQ(boss->grabingWeaponID, full ? Enemy103::kSpearID : 0);
        if (!full) {
            ThrowingWeapon* spear = Spear();
            ASSERT_NE(spear, nullptr);
            // A real throw, unlike the direct spawn in the first test, takes slot and speed from
            // the boss and power from the weapon's template for enemies.
            EXPECT_EQ(spear->SCRT_AttackInfo->arrayNumber, 4);
            EXPECT_FLOAT_EQ(spear->speed, boss->spearSpeed);
            EXPECT_FLOAT_EQ(spear->orgAttackPower,
                            static_cast<float>(WeaponAbility::TemplateOf(Enemy103::kSpearID)->attackPowerForEnemy));
        }
        AllObjectsInfo::SCRT_EnemyList[4] = nullptr;
        boss->gameObject()->SetActive(false);
        EmptyPool(kSpear);
    }
}

// The spear hits the player itself, once each time it enters a collider tagged "Player", with its
// power x 1 to 1.5; the player's hurt box never takes the hit a second time. The death throw
// (power 0) hits too.
TEST_F(ThrownSpearTest, TheSpearHitsThePlayerDirectlyOncePerEntry) {
    // A still target tagged as the player's hurt box, away from the player, counts the entries.
    engine::GameObject* target = h().scene().CreateGameObject("Target");
    target->SetTag("Player");
    target->SetLayer(Layers::PlayerHitBox);
    target->transform()->SetPosition({Pos().x + 40.0f, 5.0f, 0.0f});
    auto* box = target->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1.0f, 3.0f});
    // A trigger reports the entry without stopping the spear, so the spear can fly out on the far
    // side.
    box->SetIsTrigger(true);
    for (float power : {20.0f, 0.0f}) {
        SCOPED_TRACE(power);
        EmptyPool(kSpear);
        // Active explosion copies serve as the hit counter, so they have to start from zero for
        // each power.
        EmptyPool(Consts::Obj::ExplosionEffect4);
        Enemy103* boss = Boss(4, Pos() + Vec2{-30.0f, 0.0f});
        boss->hp = 0.0f;  // nothing pulls the spear back
        ASSERT_TRUE(Throw(kSpear, boss->TF_InHands[0], {0, 4, 40, power, 1, 0}));
        ThrowingWeapon* spear = Spear();
        ASSERT_NE(spear, nullptr);
        spear->flyingTime = 0.0f;
        spear->rb->SetGravityScale(0.0f);
        for (int pass = 1; pass <= 2; ++pass) {
            SCOPED_TRACE(pass);
            // Starts 4 to the left of the target's middle. At 40 for 0.25 s the spear covers about
            // 10 and ends some 6 beyond it; the box is only 1 wide, so each pass is one full entry
            // and exit.
            spear->tf->SetPosition({target->transform()->position().x - 4.0f, 5.0f, 0.0f});
            spear->rb->SetVelocity({40.0f, 0.0f});
            RunGameSeconds(0.25);
            // The effects add up: pass 2 expects 2, so the first explosion must still be active
            // after the second flight.
            EXPECT_EQ(h().ActiveCopies(Consts::Obj::ExplosionEffect4), pass) << "one hit each time it enters";
            // The factor lies between 1 and 1.5: power 20 gives 20 to 30, and 0 can only give 0.
            EXPECT_GE(spear->SCRT_AttackInfo->power, static_cast<int>(power));
            EXPECT_LE(spear->SCRT_AttackInfo->power, static_cast<int>(power * 1.5f));
            EXPECT_GT(spear->SCRT_AttackInfo->force.x, 10.0f) << "pushed along its flight";
        }
        // Through the player: the spear's own call is the only hit.
        P().hp = 1000.0f;
        int hurtBox = HitsOnPlayer();
        spear->tf->SetPosition({Pos().x - 4.0f, ThrowingWeapon::kStickY, 0.0f});
        spear->rb->SetVelocity({40.0f, 0.0f});
        RunGameSeconds(0.25);
        EXPECT_GE(h().ActiveCopies(Consts::Obj::ExplosionEffect4), 3);
        EXPECT_EQ(HitsOnPlayer(), hurtBox) << "no hurt box took the spear's hit";
        // Power 0 has no damage to show, so that throw is judged by its explosion alone.
        if (power > 0) {
            EXPECT_LT(P().hp, 1000.0f);
        }
        AllObjectsInfo::SCRT_EnemyList[4] = nullptr;
        boss->gameObject()->SetActive(false);
        EmptyPool(kSpear);
    }
}
