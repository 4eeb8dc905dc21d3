#pragma once
#include <array>
#include <string>

#include "enemies/CommonEnemy.hpp"
#include "engine/core/Color.hpp"

namespace engine {
class SpriteRenderer;
}

/// The mech spider: walks at the player, bites and leaps. From area 8 on it climbs onto a free
/// spider just below it; the carrier keeps the player at a distance and the rider fires shock
/// balls at marked points around him. Any hit breaks the stack. The two never call each other:
/// every message goes through the partner's dispatcher. Set-up, hits and the stack:
/// Enemy20.cpp; the loop, the riding and the barrage: Enemy20Motion.cpp.
class Enemy20 final : public CommonEnemy {
public:
    static constexpr int kNone = -999;

    /// 0 free, 1 carrier, 2 rider.
    int connecting = 0;
    /// Rider: the carrier's centre bone (the seat) and its body root (whose facing it copies).
    engine::Transform* TF_Target = nullptr;
    engine::Transform* TF_Parent = nullptr;
    /// 1 while a barrage runs (its own, or on a carrier its rider's).
    int shootingMotion = 0;
    engine::Transform* TF_EyeRotator = nullptr;
    engine::Transform* TF_Eye = nullptr;
    engine::Transform* TF_ShootingPoint = nullptr;
    engine::SpriteRenderer* SR_LED = nullptr;
    engine::Color ledColor{1.0f, 0.35f, 0.15f, 1.0f};
    float destAngle = 0.0f;
    /// The partner: the carrier for a rider, the rider for a carrier.
    int foundCharacterArrayNumber = kNone;
    engine::Coroutine CO_FindOtherMechSpider;
    engine::Coroutine CO_Shooting;
    /// Base running speed seen at the copy's first activation; kept for the copy's life.
    int orgRunningSpeedThisObj = 0;
    float electricShockBallPower = 0.0f;
    int shootingAmount = 0;
    std::array<engine::Vec2, 5> electricShockPosList{};
    /// Rider: seconds until its next barrage.
    float shootDelay = 0.0f;
    bool walkingToThePlayer = true;
    /// 1 when the current hit threw the rider off its carrier.
    int damagedMotion = 0;

    void Init(int arrayNum, int value) override;
    void Damaged(AttackInfo& attackInfo) override;
    void Attack() override;
    void Landed() override;
    void TookOff() override;
    Move Tick() override;

    int GetConnecting() override { return connecting; }
    void SetShootingMotion(int value) override { shootingMotion = value; }
    void FindOtherMechSpider() override;
    void StopFindOtherMechSpider() override;
    void SetConnecting(int setValue, const std::string& kind, int upperCharacterArrayNum) override;
    /// The character number of a free spider just below this one, or -999.
    int CheckToPossibleToTakingOtherMechSpider() const;
    /// Starts a barrage when this spider rides and may fire.
    void ShootingMotion();

private:
    int Send(int to, const std::string& kind, int value, const std::string& text = "", engine::Vec2 v = {}) const;
    void Mount(int carrier);
    /// A rider's own solid box is off while it sits: overlapping the carrier's box every step, it
    /// pushed the carrier sideways and halved its speed.
    void SetSeated(bool seated);
    /// The carrier went away without a hit (parked, pool reset): the rider is free again.
    bool CarrierGone() const;
    void ChangeIdleAnimation(int swt);
    void InitSpecialMotions();
    void EyeRotation();
    void BuildLook();
    engine::Routine SpiderMotions();
    engine::Routine IE_FindOtherMechSpider();
    engine::Routine IE_Shooting();
    engine::Routine IE_LED();
    engine::Routine IE_EyeFlash();
    void Die(const AttackInfo& attackInfo);
};
