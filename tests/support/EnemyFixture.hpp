#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "characters/AttackInfo.hpp"
#include "characters/OnTheFloorSensor.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/Generator.hpp"
#include "core/LevelController.hpp"
#include "core/Pool.hpp"
#include "core/PoolStandIn.hpp"
#include "enemies/CommonEnemy.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "tests/support/Field.hpp"
#include "tests/support/GameHarness.hpp"
#include "tests/support/PoolCopies.hpp"

/// The main scene out of the title demo with an empty field, where a test spawns enemies
/// through the real spawner and puts them and the player where a decision needs them.
class EnemyFixture : public ::testing::Test {
public:
    EnemyFixture() {
        PlayOnAnEmptyField(h);
        FileManager::SetInt(Consts::File::FirstPlay, 3);
        Player::instance->hp = Player::instance->maxHP = 100.0f;
    }

    /// The copy of kind that the spawn activated (its set-up may spawn objects of its own).
    template <typename T>
    T* Spawn(int kind, engine::Vec2 pos, std::initializer_list<float> data = {}) {
        engine::GameObject* go = h.SpawnCopy(kind, pos, data);
        return go ? go->GetComponent<T>() : nullptr;
    }

    /// Steps frames until pred holds or seconds of real time have passed; pred's last answer.
    template <typename F>
    bool StepUntil(F pred, double seconds) {
        for (int i = 0; i < int(seconds / 0.02); ++i) {
            if (pred()) return true;
            h.StepFrames(1);
        }
        return pred();
    }

    /// Only the test's own calls decide.
    static void Still(CommonEnemy& e) { e.StopCoroutine(e.CO_Motions); }
    /// An enemy of kind hanging at at without a decision of its own, its registry row with it.
    template <typename T>
    T* Hanging(int kind, engine::Vec2 at, std::initializer_list<float> data = {}) {
        T* e = Spawn<T>(kind, at, data);
        Still(*e);
        e->rb->SetGravityScale(0);
        e->rb->SetVelocity({});
        e->tf->SetPosition({at.x, at.y, 0});
        e->Row()->pos = {at.x, at.y + 2};
        return e;
    }

    struct Scene {
        float enemyX = 0.0f;
        float playerX = 5.0f, playerY = 0.0f;
        float enemyY = 0.0f;
        bool facingLeft = true;
        bool grounded = true;
        engine::Vec2 margins{10.0f, 10.0f};
        float stun = 0.0f;
        const char* state = "Figgan_Idle";
        float playerHp = 100.0f;
    };
    /// Puts the enemy, its registry row and the player where the scene says.
    static void Put(TypeOfEnemy& e, const Scene& s) {
        e.tf->SetPosition({s.enemyX, s.enemyY, 0.0f});
        e.Row()->pos = {s.enemyX, s.enemyY + 2.0f};
        e.FaceLeft(s.facingLeft);
        e.SCRT_OnTheFloorSensor->onTheFloorFlag = s.grounded;
        e.currentOnTheFloorFlag = s.grounded;
        e.isVisibleOnScreen = s.margins;
        e.freezingTime = s.stun;
        e.attackingNow = false;
        e.at->Play(s.state, -1, 0.0f);
        Player::instance->transform()->SetPosition({s.playerX, s.playerY, 0.0f});
        Player::instance->hp = s.playerHp;
        Player::instance->attackingNow = false;
    }
    static bool FacesPlayer(const TypeOfEnemy& e) {
        bool left = e.tf->localScale().x > 0.0f;
        return left == (Player::instance->transform()->position().x < e.tf->position().x);
    }

    AttackInfo& Hit(int power, engine::Vec2 force = {4, 6}) {
        AttackInfo& a = *h.scene().CreateGameObject("Attack")->AddComponent<AttackInfo>();
        a.power = power;
        a.kindOfAttack = "AttackZone";
        a.force = force;
        a.basicHitSlowMotionTime = 0.1f;
        return a;
    }

    /// The numbers the damage texts in play were started with; a copy whose class no longer keeps
    /// its start values counts as -1.
    std::vector<int> DamageNumbers() {
        std::vector<int> out;
        for (const PoolStandIn* s : ActiveCopiesOf<PoolStandIn>(h, Consts::Obj::DamageText))
            out.push_back(s && s->initValues.size() > 2 ? static_cast<int>(s->initValues[2]) : -1);
        return out;
    }
    void ClearDamageNumbers() { h.PutAwayCopies(Consts::Obj::DamageText); }

    GameHarness h;
};
