#pragma once
#include <vector>

#include "weapons/ThrownWeapon.hpp"

class Player;

/// The thrown War Hammer (pool kind 72): flies out spinning for a short time, bounces on the
/// floor, then homes back to its thrower's hand and is caught there; each floor bounce with an
/// impact weakens its hits. With its thrower dead it stops homing and ends 3 s later.
class ThrowingWeapon2 final : public ThrownWeapon {
public:
    static constexpr float kCatchDistance = 4.0f;
    static constexpr float kFloorY = 2.5f;
    static constexpr float kBounceY = 3.7f;

    ThrowingWeapon2() : ThrownWeapon(1) {}

    /// Not owned; the player when the player threw it.
    Player* SCRT_ParentPlayer = nullptr;
    /// Floor bounces with impact so far.
    int bounceCount = 0;
    /// The power as spawned.
    int power = 0;
    /// The last screen margins; the collider is on only while both are above -2.
    engine::Vec2 isVisibleOnScreen{};
    engine::Coroutine CO_CheckInTheScreen;

    /// data: [thrower (-1 the player), owner's number, speed, direction x, y, weapon id, power,
    /// special kind, stun chance, stun time]. A throw without a hand is refused.
    void Init(engine::Transform* TF_InHand, std::vector<float> data);
    void WeaponChargingColor();
    void DeActive() override;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine MovingThrowingHammer();
    engine::Routine CheckInTheScreen();
    void BounceGround();
    bool ThrowerAlive() const;
};
