#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/DefenseType.hpp"
#include "weapons/AttackObject.hpp"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine
class EnemySelecter;
class Player;

/// Pool kind 51: a bubble of lightning on one character that makes its next hit harmless. While
/// it stands the owner's defence type is DefenseType::lightningShield; the owner's own hit handling turns
/// that into "brokenShield" at the first hit, and the shield then breaks, gives the owner
/// "normal" back after a short grace and ends. Unbroken it runs out after its duration. The
/// electric form also shocks the enemies around it when it breaks or runs out.
class LightningShield final : public AttackObject {
public:
    /// Seconds the owner keeps ignoring hits after the break (the player, an enemy), and how long
    /// the broken shield then stays in view.
    static constexpr float kPlayerGrace = 0.5f;
    static constexpr float kEnemyGrace = 0.1f;
    static constexpr float kBrokenShows = 1.5f;

    LightningShield() : AttackObject(0) {}

    engine::GameObject* GO_Shield = nullptr;
    engine::GameObject* GO_BrokenShield = nullptr;
    /// The record of the electric shock, filled once when the shield wakes.
    AttackInfo* SCRT_InstantAttackInfoForAllElectricShock = nullptr;
    /// The shield's two looks (whole and its shimmer); their tint tells the electric form.
    std::vector<engine::SpriteRenderer*> psList;
    /// The owner's animator; its owner's death routine switches it off. Not owned.
    engine::Animator* AT_Character = nullptr;
    float duration = 0.0f;
    /// Exactly one is set: the owner.
    Player* SCRT_Player = nullptr;
    EnemySelecter* SCRT_Enemy = nullptr;
    engine::Coroutine CO_DestroyTimer;
    bool electricShock = false;
    /// The last distance the shock measured.
    float dist = 0.0f;
    /// Reach of the shock beyond a victim's hit size.
    float expolosionRange = 10.0f;

    void Awake() override;
    /// data: [0] exactly 1 for the electric form, [1] seconds until it runs out. TF_Target is the
    /// centre bone of the player or of an enemy; anything else is refused before any change.
    void Init(engine::Transform* TF_Target, std::vector<float> data);
    void ChangeDefenseType(DefenseType type);
    /// Hits every live enemy within its hit size + expolosionRange; a row without an enemy
    /// behind it is skipped. Returns how many were hit.
    int ElectricShock();
    void DeActive() override;

private:
    void SetCharacterInfo(engine::Transform* TF_Target);
    /// None for an owner without a defense type.
    std::optional<DefenseType> OwnerDefenseType() const;
    bool OwnerAlive() const;
    engine::Routine IE_Show(engine::Transform* TF_Target);
    engine::Routine IE_DestroyShield();
    engine::Routine IE_DestroyShieldTimer(float timer);
    engine::Routine IE_Deactive();
};
