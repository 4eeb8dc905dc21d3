#pragma once
#include <string>

#include "characters/TriggerForAnim.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/characters/FighterFixture.hpp"
#include "weapons/WeaponAbility.hpp"

// An enemy class of its own, to see the virtual operations reached through the dispatcher.
class CountingEnemy final : public TypeOfEnemy {
public:
    int attacks = 0;
    void Attack() override { ++attacks; }
};

/// Fighters of both sides with their rigs' event receivers.
class TriggerForAnimTest : public FighterFixture {
public:
    CountingEnemy* MakeCountingEnemy(engine::Vec3 pos, const std::string& name = "Enemy0(Clone)") {
        FighterRig::Options o;
        o.name = name;
        o.playerSide = false;
        o.position = pos;
        return FighterRig::Build<CountingEnemy>(h.scene(), o);
    }
    static TriggerForAnim* TriggerOf(Humanoid* f) { return f->at->gameObject()->GetComponent<TriggerForAnim>(); }
    // A weapon of the given kind in the fighter's hand, with a fixed base power.
    void Arm(Humanoid* f, int kind, int power) {
        auto* w = h.scene().CreateGameObject("Weapon")->AddComponent<WeaponAbility>();
        w->kindOfWeapon = kind;
        f->SCRT_WeaponAbility = w;
        f->basicWeaponAtkPower = power;
    }
    static void Face(Humanoid* f, bool left) {
        engine::Vec3 s = f->transform()->localScale();
        f->transform()->SetLocalScale({left ? 1.0f : -1.0f, s.y, s.z});
    }
    // Steps frames until pred holds or the limit passes.
    template <typename Pred>
    bool StepUntil(Pred pred, int maxFrames = 100) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            h.StepFrames(1);
        }
        return pred();
    }
};
