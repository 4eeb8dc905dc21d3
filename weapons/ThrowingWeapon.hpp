#pragma once
#include <string>
#include <vector>

#include "weapons/ThrownWeapon.hpp"

class Enemy103;

/// The helm boss's thrown spear (pool kind 37): it flies at the player spinning; coming down to
/// the floor on its way out it sticks there tilted for 0.8 s, shoots up and flies back to the
/// boss, which catches it within 6 units of its hand. It hits the player directly, once each time
/// it enters the player's hurt box. With the boss gone it stops homing and ends 3 s later.
class ThrowingWeapon final : public ThrownWeapon {
public:
    static constexpr float kStickY = 3.7f;
    static constexpr float kStuckY = 3.68f;
    static constexpr float kCatchDistance = 6.0f;

    ThrowingWeapon() : ThrownWeapon(1) {}

    std::string targetTagName = "Player";
    /// The thrower, found above the hand. Not owned; null when none was found.
    Enemy103* SCRT_ParentCharacter = nullptr;
    float orgAttackPower = 0.0f;

    /// data: [0 (thrown at the player), owner's number, speed, power, direction x, y].
    void Init(engine::Transform* TF_InHand, std::vector<float> data);

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine MovingThrowingSpear();
    /// The boss is still there to take its spear back: alive and still the copy that threw it.
    bool ThrowerAlive() const;
    void SetSprite(int entry);
    void ReturnStep(bool& timerStarted);
};
