#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/None.hpp"
#include "weapons/ThrownWeapon.hpp"

namespace engine {
class TrailRenderer;
}  // namespace engine
struct ThrowingBladeForEnemiesData;

/// Pool kind 107: a blade boss's returning blade. It flies out along the throw, weightless and
/// spinning, skims the floor, is pulled back to its thrower and caught, and the thrower holds
/// its Blade again. The thrower and the blade talk through the shared record at the copy index
/// (RealTimeData::throwingBladeForEnemies): the thrower's kick frames send a returning blade out
/// again instead of letting it be caught.
class ThrowingBladeForEnemies final : public ThrownWeapon {
public:
    static constexpr float kSpin = 2500.0f;
    /// How near the thrower's transform a returning blade is caught.
    static constexpr float kCatchDistance = 4.0f;
    /// How near the thrower's registry point a kick reaches the blade.
    static constexpr float kKickReach = 6.0f;
    /// The height the pull aims at, whatever the thrower's height.
    static constexpr float kHomingHeight = 2.0f;
    /// Below kFloorY the blade is put back at kSkimY.
    static constexpr float kFloorY = 1.5f;
    static constexpr float kSkimY = 2.0f;
    /// A blade of a dead thrower goes once it is this far beyond the screen.
    static constexpr float kGoneMargin = -30.0f;

    ThrowingBladeForEnemies() : ThrownWeapon(4) {}

    std::array<engine::Transform*, 2> TF_TrailList{};
    std::array<engine::TrailRenderer*, 2> trailRendererList{};
    /// The margins last measured for the whoosh.
    engine::Vec2 isVisibleOnScreen{};
    std::string targetTagName = "Player";
    /// The copy index: the index of the shared record.
    int arrayNum = engine::kNone;
    /// Floor bounces faster than 10 units per second since the throw, the last kick or the catch.
    int bounceCount = 0;
    /// The look cached for the last weapon id this copy carried (org_Color with it).
    int org_WeaponID = -1;
    engine::Vec2 org_Size{1.0f, 1.0f};
    bool dropON = false;
    bool chargingAttackON = false;
    /// Seconds between two hits on a character that stays in the blade.
    float refreshColCoolTime = 0.1f;
    /// The base power the hit power is rolled from.
    float power = 0.0f;
    /// Seconds until the pull home starts.
    float returnTimer = 0.0f;
    /// The pull of the current step.
    engine::Vec2 force{};

    void Awake() override;
    void OnDisable() override;
    /// data: [copy index, owner, speed, direction x, direction y, weapon id, power, special kind,
    /// charged 1/0, stun chance, stun time]. parent is the thrower's transform (inHand): what the
    /// blade is pulled to and caught by.
    void Init(engine::Transform* parent, std::vector<float> data);
    /// Starts the yellow blink, for a charged blade only.
    void WeaponChargingColor();
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// The shared record of this copy; null when the index is outside the records.
    ThrowingBladeForEnemiesData* Record() const;
    /// The thrower's dispatcher reports hp above 0; an empty slot is a dead thrower.
    bool OwnerAlive() const;

private:
    engine::Routine MovingThrowingWeapon();
    engine::Routine CheckBounceOnTheGround();
    engine::Routine IE_DeActive();
    /// The returning step's pull, gravity and speed limit.
    void PullHome();
    /// True when the blade was caught (the deactivation has started).
    bool TryCatch();
    void DetectBounceKickMotion();
    void StartDeActive();
    void ClearRecord();
    void SetFirst(int id);
    void ChangeSize(engine::Vec2 size, float rate);
    void Whoosh();

    engine::Coroutine CO_DeActive;
};
