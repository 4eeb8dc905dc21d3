#pragma once
#include <array>
#include <string>
#include <vector>

#include "weapons/ThrownWeapon.hpp"

namespace engine {
class BoxCollider2D;
class TrailRenderer;
}  // namespace engine
class Player;

/// The thrown Blade (pool kind 100), the player's returning weapon: it flies straight and
/// weightless along the swipe, bounces off the floor, turns home at the top or a side edge or
/// when its return timer runs out, and is caught 2 units above the player's feet. A swipe near it
/// bats it out again; from the second rebound on it grinds through the enemies it touches, and a
/// charged throw fires a fan of sidearm blades at each rebound. With the player dead it drops.
/// Set-up and hits: ThrowingWeapon4.cpp; flight: ThrowingWeapon4Flight.cpp.
class ThrowingWeapon4 final : public ThrownWeapon {
public:
    static constexpr float kHandHeight = 2.0f;
    static constexpr float kCatchDistance = 2.0f;
    static constexpr float kReboundDistance = 4.0f;
    static constexpr float kGrindingReboundDistance = 3.0f;
    static constexpr float kGrindSpeed = 10.0f;
    /// Force code of a grinding blade's push: strength 30 at 45 degrees (see AttackInfo).
    static constexpr float kGrindForceCode = 99045.0f;

    ThrowingWeapon4() : ThrownWeapon(3) {}

    std::array<engine::Transform*, 2> TF_TrailList{};
    std::array<engine::TrailRenderer*, 2> trailRendererList{};
    /// Solid, on the floor-only layer: on once dropped, so the fallen blade rests on the floor.
    engine::BoxCollider2D* COL_WallSensor = nullptr;
    engine::Vec2 isVisibleOnScreen{};
    std::string targetTagName = "Enemy";
    float sidearmBladeSize = 0.7f;
    bool slowMoving = false;
    float returnTimer = 0.0f;
    /// 3 for a normal throw, 5 for a charged one.
    float orgReturnTimer = 3.0f;
    /// Not owned.
    Player* SCRT_ParentPlayer = nullptr;
    /// The look cached for the last weapon id this copy carried.
    int org_WeaponID = -1;
    engine::Vec2 org_Size{};
    bool dropON = false;
    int bladeComboLevel = 0;
    bool chargingAttackON = false;
    int reboundToPlayer = 0;
    float refreshColCoolTime = 0.1f;
    float refreshColCoolTimeRate = 0.02f;
    /// 0 outward, 3 homing.
    int movingProgress = 0;
    float stopAttackTime = 0.0f;
    /// Game clock of the last grinding contact.
    float hittedTime = -999.0f;
    /// The base power.
    float power = 0.0f;
    engine::Vec2 xy{};
    /// Angle offsets of the sidearm blades by rebound row.
    std::array<std::vector<int>, 3> sidearmBladesAngleList{{{}, {180, 60, -60}, {180, 60, -60, 120, -120}}};

    void Awake() override;
    /// data: [-, -, combo level, speed, direction x, y, weapon id, power, special kind, charged (1),
    /// stun chance, stun time]. The homing target is the player, not the hand.
    void Init(engine::Transform* TF_InHand, std::vector<float> data);
    /// The blink in colour c while the blade flies (gravity scale 0).
    void WeaponChargingColor(engine::Color c);
    /// The base power x a uniform number in [min, max]; a blade out for more than 5 s since its
    /// throw or last rebound first loses 2 % of it (not below half the record's power).
    int Power(float min, float max);
    void AttackColSwitch(bool on);
    /// Only while the player is dead: the blade falls and lies on the floor.
    void Drop();
    /// The 2-D point the blade is caught at.
    engine::Vec2 InHandPos() const;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;

private:
    void SetFirst(int id);
    void ChangeSize(engine::Vec2 size, float radiusRate);
    bool PlayerAlive() const;

    engine::Routine MovingThrowingWeapon();
    engine::Routine IE_TargetingCircle();
    engine::Routine IE_Recoil(engine::Vec2 d);
    bool SwipeNear() const;
    void Rebound();
    void MoveToThePlayer();
    void StartReturn();
    void CheckBounce();
    void ShootSidearmBlades(float size, float bladePower, float bladeSpeed, float bounceTime);
    void TurnAround();
};
