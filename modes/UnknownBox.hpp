#pragma once
#include <array>
#include <string>

#include "core/DefenseType.hpp"
#include "engine/core/None.hpp"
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

/// Pool kind 80, enemy number 1000: the battleship mode's mystery box. It falls into the arena,
/// holds a character number so that searches and area attacks treat it as a character, and
/// when an attack breaks it within 30 s it leaves an armour piece or one or two gems.
class UnknownBox final : public engine::Behaviour {
public:
    static constexpr float kLifeSeconds = 30.0f;

    /// The record of the last attack collider that touched the box (not owned).
    AttackInfo* attackInfo = nullptr;
    int arrayNumForAllObjectsInfo = engine::kNone;
    engine::GameObject* go = nullptr;
    engine::Transform* tf = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    /// Its trigger; named after the character number at every set-up.
    engine::Collider2D* COL_HitCol = nullptr;
    engine::SpriteRenderer* sr = nullptr;
    /// Copied into the registry row at set-up; the row's hp is the box's life.
    float hp = 40.0f;
    float hitSize = 1.2f;
    DefenseType defenseType = DefenseType::normal;
    /// 0 an armour piece, 1 gems.
    int kindOfSpawnItemNumber = 0;
    int spawnItemAmount = 1;
    int deactiveTimer = 30;
    /// 0 position refresh, 1 lifetime, 2 wall check.
    std::array<engine::Coroutine, 3> co{};
    float forceAngle = 0.0f;

    void Awake() override;
    /// Set-up for character number arrayNum; kind 1 holds gems, any other kind an armour piece.
    void Init(int arrayNum, float kind);
    /// One hit: sparks, hp loss, push, and the break at hp 0.
    void Damaged(AttackInfo& attack);
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void StopCo();

private:
    void SetBoxStats();
    void CalcForce(const engine::Collider2D& other);
    engine::Routine IE_RefreshPosition();
    engine::Routine IE_DeactiveTimer(float timer);
    engine::Routine IE_CheckSideWall();
    engine::Routine IE_DeActive(bool spawnItem);
    bool ending_ = false;
};
