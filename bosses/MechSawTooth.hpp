#pragma once
#include <array>
#include <vector>

#include "engine/core/Color.hpp"
#include "weapons/AttackObject.hpp"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine
class Enemy64;

/// Pool kind 102: the saw boss's blade. It spins in the boss's hand, joined to it by a lightning
/// line; thrown, it ricochets off the screen's sides and ceiling, grinds along the ground and
/// sticks in the floor; recalled, it flies straight back to the hand. A blade that passes near
/// the hand after a ricochet is caught early. It belongs to its boss for the boss's whole life
/// and bursts into debris once the boss's health is gone. The player's hurt box takes its hits.
class MechSawTooth final : public AttackObject {
public:
    enum Status { Held = 0, Flying = 1, Stuck = 2, Returning = 3 };
    /// How near the hand a blade that ricocheted is caught.
    static constexpr float kCatchDistance = 4.0f;
    /// Below this height a moving blade grinds the ground.
    static constexpr float kGrindHeight = 3.0f;

    MechSawTooth() : AttackObject(5) {}

    engine::Transform* TF_Rotator = nullptr;
    engine::Transform* TF_SawTooth = nullptr;
    engine::Animator* at = nullptr;
    std::vector<engine::SpriteRenderer*> SRList;
    engine::SpriteRenderer* SR_LightningLineEffect = nullptr;
    /// The owning boss and its hand; null until SetMechSawTooth. Not owned.
    Enemy64* SCRT_Parent = nullptr;
    engine::Transform* TF_InHand = nullptr;
    float speed = 0.0f;
    int currentStatus = Held;
    float stuckInTheGroundTime = 0.0f;
    bool showChainLightning = false;
    float playSoundWhooshDelayTime = 0.0f;
    /// Count-downs to the next ground crack and the next grinding sound.
    std::array<float, 2> showGroundCrackDelayTime{};
    int bounceCount = 0;
    /// Spin of the disc and tumble speed in flight, degrees per second.
    std::array<float, 2> rotationSpeed{-1000.0f, -1200.0f};
    /// Hand and blade positions of the line.
    std::array<engine::Vec2, 2> vectors{};
    float LightningLineEffectsizeY = 1.0f;
    engine::Coroutine CO_WeaponChargingColor;
    engine::Color org_Color{0.0f, 0.0f, 0.0f, 0.0f};

    void Awake() override;
    void OnDisable() override;

    /// data: [0] owner's character number, [1] power, [2] flight speed, [3] stun chance,
    /// [4] stun time.
    void Init(std::vector<float> data);
    /// Links the blade to its boss and puts it in the boss's first hand.
    void SetMechSawTooth(Enemy64* parent);
    /// Throws the held blade at angle degrees; nothing unless it is held.
    void ShootMechSawTooth(float angle);
    /// True once it has been stuck for more than 7 - 0.1 x speed seconds.
    bool isPossibleToReturn() const;
    /// Flies the blade back to the hand.
    void ReturnMechSawTooth();
    /// Back in the hand; nothing while it is held.
    void GrabWeapon();
    void ChangeCurrentStatus(int num) { currentStatus = num; }
    void PlaySound(int num);
    void RotatorControl(float spinSpeed);
    /// Stops the five routines and the blink.
    void StopCo();
    /// Bursts into debris and returns to the pool; the boss loses its reference.
    void DeActive() override;

    void VisibleMask(bool swt);
    void ColorController(engine::Color c);
    void WeaponChargingColor();

private:
    engine::Routine IE_RotateCenterSawTooth();
    engine::Routine ShowLightningLineEffect();
    engine::Routine IE_RotatorControl(float spinSpeed);
    engine::Routine IE_CheckBounce();
    engine::Routine IE_CheckDistanceForGrab();
    engine::Routine IE_ReturnMechSawTooth();
    engine::Routine IE_WeaponChargingColor();
    void WhenScretchTheGroundShowGroundCrack();
    void Ricochet(engine::Vec2 sparkAt, bool sideways);
    bool BossGone() const;
    void PutInHand();
    void HideLine();

    /// Where the copy lives while it is in no hand: the pool's group.
    engine::Transform* home_ = nullptr;
};
