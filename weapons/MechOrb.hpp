#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/DefenseType.hpp"
#include "engine/core/None.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

class AttackInfo;
namespace engine {
class Animator;
class Collider2D;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

/// Pool kind 113, enemy number 1020: the player's companion orb. It hovers behind the player and
/// charges a three-step gauge; charged, it waits to be hit, and the player's blow launches it
/// at the enemies. It bounces off the view's edges, and after a strike it flies back and
/// charges again. It holds a character number like an enemy; nothing in play spawns it.
class MechOrb final : public engine::Behaviour {
public:
    engine::Transform* tf = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    engine::Transform* TF_ParentCharacter = nullptr;
    bool followingTheCharacter = false;
    engine::Animator* AT_MechOrbArmorControl = nullptr;
    engine::Transform* TF_Shadow = nullptr;
    engine::Vec2 mechOrbStandingPos{-3.0f, 6.0f};
    /// 0 hovering, 1 launched, 3 skill.
    int shooting = 0;
    std::vector<engine::GameObject*> GO_SkillContainerList;
    /// The orb's own record, on its attack collider.
    AttackInfo* SCRT_AttackInfo = nullptr;
    int kindOfCharacter = 1020;
    float orgMaxHP = 3000.0f;
    int arrayNumForAllObjectsInfo = engine::kNone;
    /// On only while launched.
    engine::Collider2D* COL_AttackCol = nullptr;
    /// On only while charged.
    engine::Collider2D* COL_HitCol = nullptr;
    float hp = 3000.0f;
    float hitSize = 1.0f;
    DefenseType defenseType = DefenseType::normal;
    /// 0 follow, 1 gauge, 2 shadow, 3 bounce, 4 registry point.
    std::array<engine::Coroutine, 5> co{};
    float forceAngle = 0.0f;
    /// The spinning look.
    engine::Transform* TF_Body = nullptr;

    void Awake() override;
    void OnDisable() override;
    void Init(int arrayNum, float kind);
    void SetBoxStats();
    /// The launch by a hit.
    void Damaged(AttackInfo& attack);
    void StopCo();
    void ShowSkill_One();
    /// 0 back to rest (from its end), 1-3 the gauge steps, 4 back to rest (from its start).
    void ShowMechOrbArmor(int kind);
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Strike();
    void WallHitEffect(float shake);
    engine::Vec2 Pos() const;
    engine::Routine IE_FollowingTheCharacter();
    engine::Routine IE_Armor();
    engine::Routine IE_DrawShadow();
    engine::Routine IE_CheckBounce();
    engine::Routine IE_RefreshPosition();
    engine::Routine IE_ShowSkill_One();
    engine::Routine IE_DeActive();
    float spin_ = 0.0f;
};
