#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "characters/AttackInfo.hpp"
#include "characters/ChargingGageController.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/FighterRig.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "tests/support/Field.hpp"
#include "tests/support/PlayerFixture.hpp"

/// A fighter standing in for the AI fighters that throw and catch: it keeps every hit it takes
/// and every weapon handed back to it.
class StandInThrower final : public TypeOfEnemy {
public:
    std::vector<int> hits;
    std::vector<int> caught;
    void Damaged(AttackInfo& attackInfo) override { hits.push_back(attackInfo.power); }
    void GrabThrowingWeapon(int weaponIDNumber) override { caught.push_back(weaponIDNumber); }
};

/// A stage in play with only the fighters a test puts, and the player's throw and swipe.
class ThrowFixture : public PlayerFixture {
public:
    void SetUp() override {
        PlayerFixture::SetUp();
        StartArea();
        EmptyFieldAndRegistry(h());
    }

    /// Weapon id = kind gives the plain weapon of each kind; 0 empties the hand.
    void Arm(int weaponID) {
        P().WeaponGetOrDrop("Player", false, 1, P().grabingWeaponID, -99);
        P().grabingWeaponID = weaponID;
        P().WeaponGetOrDrop("Player", true, weaponID != 0 ? 1 : 0, weaponID, -1);
        P().ChangeCharacterAnimType(P().GetKindOfWeaponNumber());
        ASSERT_TRUE(StepUntil([&] { return !P().attackingNow && P().at->IsName("Figgan_Idle"); }, 100));
    }
    void Gauge(bool ready) {
        ChargingGageController& g = *ChargingGageController::instance;
        g.chargingGage = ready ? 100 : 0;
        g.isReady = ready;
    }
    /// A swipe of the world vector d from the player's chest.
    void Swipe(engine::Vec2 d) {
        engine::Vec2 from = Pos() + engine::Vec2{0.0f, 2.0f};
        T().touchDownWorldPos = from;
        T().releaseWorldPos = from + d;
        T().touchDownMousePos = Pixel(from);
        T().releaseMousePos = Pixel(from + d);
        P().SwipeAttack();
    }

    /// A fighter of class number `kind` in registry slot `slot`, its hurt box named by the slot.
    StandInThrower* Fighter(int slot, engine::Vec2 at, int kind = 501, float hp = 100.0f) {
        FighterRig::Options o;
        o.name = "Enemy" + std::to_string(kind) + "(Clone)";
        o.playerSide = false;
        o.position = {at.x, at.y, 0.0f};
        auto* e = FighterRig::Build<StandInThrower>(h().scene(), o);
        auto* sel = e->gameObject()->GetComponent<EnemySelecter>();
        sel->SCRT_TypeOfEnemy = e;
        e->arrayNumForAllObjectsInfo = slot;
        e->hp = hp;
        e->COL_HitBox->gameObject()->SetName(std::to_string(slot));
        AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(slot)] = sel;
        PutEnemy(slot, at + engine::Vec2{0.0f, 2.0f}, 1.0f, hp);
        return e;
    }

    /// Spawns kind from the hand transform as every thrower does.
    bool Throw(int kind, engine::Transform* hand, std::initializer_list<float> data) {
        engine::Vec3 p = hand->position();
        Generator::instance->SpawnObj(kind, {p.x, p.y}, data, hand);
        return Generator::instance->lastSpawned;
    }

    /// The behaviour of the one active copy of kind in list; null when none or several.
    template <typename T, size_t N>
    T* Flying(const std::array<T*, N>& list, int kind) {
        T* found = nullptr;
        for (int c = 0; h().Copy(kind, c); ++c) {
            if (!h().Copy(kind, c)->activeSelf()) continue;
            if (found) return nullptr;
            found = list[static_cast<size_t>(c)];
        }
        return found;
    }

    /// Game seconds (slow motion of a hit stretches them in frames).
    void RunGameSeconds(double seconds) {
        const double end = engine::Time::time + seconds;
        while (engine::Time::time < end - 1e-6) h().StepFrames(1);
    }
    /// Game seconds until done() or the limit; true when done.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double end = engine::Time::time + seconds;
        while (engine::Time::time < end) {
            if (done()) return true;
            h().StepFrames(1);
        }
        return done();
    }
    void FillPool(int kind) {
        for (int c = 0; h().Copy(kind, c); ++c) h().Copy(kind, c)->SetActive(true);
    }
    void EmptyPool(int kind) {
        for (int c = 0; h().Copy(kind, c); ++c) h().Copy(kind, c)->SetActive(false);
    }
};
