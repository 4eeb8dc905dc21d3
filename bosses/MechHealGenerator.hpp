#pragma once
#include <array>
#include <string>

#include "core/DefenseType.hpp"
#include "engine/core/None.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

class AttackInfo;
namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

/// Pool kind 97, enemy number 1010: the heal drone a grunt throws. It floats about, draws a beam
/// to the nearest wounded boss and heals it every 0.5 s while it is slow and near enough. It
/// holds a character number, so it can be shot down; it lives at most 30 s, less while healing.
class MechHealGenerator final : public engine::Behaviour {
public:
    static constexpr int kLife = 30;
    static constexpr float kHealCoolTime = 0.5f;

    /// The record of the last zone that touched it (not owned).
    AttackInfo* attackInfo = nullptr;
    int arrayNumForAllObjectsInfo = engine::kNone;
    engine::GameObject* go = nullptr;
    engine::Transform* tf = nullptr;
    /// The spinning body and the turning core.
    engine::Transform* TF_Body = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    engine::Transform* TF_MechCenter = nullptr;
    /// Entry 1 pulses yellow.
    std::array<engine::SpriteRenderer*, 2> SR_MechList{};
    engine::Collider2D* COL_HitCol = nullptr;
    engine::Transform* TF_Shadow = nullptr;
    engine::Transform* TF_LineEffectList = nullptr;
    engine::SpriteRenderer* SR_LineEffectList = nullptr;
    float defaultLineEffectSizeList = 0.5f;
    float hp = 0.0f;
    float hitSize = 1.0f;
    DefenseType defenseType = DefenseType::normal;
    int deactiveTimer = kLife;
    float addHPAmount = 0.0f;
    float dragAmount = 1.5f;
    float gravityReleaseTime = 1.2f;
    /// 0 position, 1 life timer, 2 shadow, 3 work, 4 bounce, 5 colour pulse, 6 body spin.
    std::array<engine::Coroutine, 7> co{};
    engine::Transform* TF_Target = nullptr;
    float dist = 0.0f;
    /// Not reset by Init: it carries over from the copy's last life.
    float healCoolTime = kHealCoolTime;
    bool showHealingLineEffect = false;
    float activeTime = 0.0f;
    float distance = 0.0f;
    engine::Vec2 betweenPos{};
    int angle = 0;
    int foundEnemyArrayNumber = engine::kNone;
    engine::Transform* target = nullptr;
    int foundCharacterArrayNumber = engine::kNone;
    float foundDistance = 999.0f;
    float currentDistance = 0.0f;
    float forceAngle = 0.0f;

    void Awake() override;
    void OnDisable() override;
    /// kind: 1 thrown right, -1 thrown left, 999 dropped right, -999 dropped left.
    void Init(int arrayNum, float kind);
    void Damaged(AttackInfo& attack);
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void DeActive();
    void StopCo();
    /// The nearest live, wounded enemy numbered 50 to 999 not more than -screenMargin beyond a
    /// side of the view; -999 none.
    int FindClosestEnemyBossNumberThePosition(engine::Vec2 pos, float screenMargin);

private:
    void SetBoxStats();
    void RotateBody(float speed, float time);
    void FindTarget();
    void ShowHealingLineEffect(bool show);
    void HealStep();
    void ImpactEffects(float duration, float strength);
    engine::Vec2 Pos() const;

    engine::Routine IE_RefreshPosition();
    engine::Routine IE_DeactiveTimer();
    engine::Routine IE_DrawShadow();
    engine::Routine IE_Working();
    engine::Routine IE_CheckBounce();
    engine::Routine IE_MechColorController();
    engine::Routine IE_RotateBody(float speed, float time);
    engine::Routine IE_DeActive();
    bool ending_ = false;
};
