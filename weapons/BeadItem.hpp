#pragma once
#include <span>
#include <string>

#include "engine/core/Color.hpp"
#include "weapons/AttackObject.hpp"

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine
class EnemySelecter;

/// Pool kind 53: the power ball an area boss drops, or the armour piece of a broken mystery box.
/// It pops up, floats at about 18 units and pulses; a touch fires the ball's power (or puts the
/// piece on) and records the ball's id for the run. Outside the battleship mode only the player
/// takes it; there the AI fighters may too, and a ball they take acts as if the player had.
class BeadItem final : public AttackObject {
public:
    /// Below this height the rise ends and the ball can be taken.
    static constexpr float kFloatHeight = 18.0f;
    /// Farther than this from the camera it goes.
    static constexpr float kCameraReach = 100.0f;

    static constexpr int kPowerBall = 0;
    static constexpr int kHelm = 1;
    static constexpr int kBracers = 2;
    static constexpr int kBoots = 3;

    BeadItem() : AttackObject(5, true) {}

    engine::SpriteRenderer* SR_Icon = nullptr;
    engine::ParticleSystem* PS_LightningEffect = nullptr;
    engine::Color defaultColor = engine::Color::white();
    int kindOfItem = 0;
    int numberOfItem = 0;
    /// From Init until the copy is switched off; the AI fighters look for it.
    bool on = false;
    /// The stronger form of the ball's power; never for an armour piece.
    bool specialSkillON = false;
    /// The picker's armour id list and the picking enemy, set during an armour pickup.
    std::span<int> armor;
    EnemySelecter* enemy = nullptr;

    void Awake() override;
    void OnDisable() override;
    void Init(float kind, float num, float deactiveTimer);
    void SetItem(int kind, int num);
    /// base x (powerPercentage + 100) / 100 of that ball kind's level; base for an unknown kind.
    static float GetBeadPower(int beadNum, float power);

    // The four powers (BeadItemPowers.cpp).
    void LightningShield(float duration, float addHP);
    void HommingMagic2(float power);
    void Grenade(float power);
    void SmallLightningBall(float power, float stunTime);
    /// Puts the piece on the picker; false, and nothing changes, when the picker has no armour
    /// list to take it.
    bool SetArmor(engine::Collider2D& collision, const std::string& kind, int armorArrayNum);

    void DeActive() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// The electric particles around a ball's icon.
    static engine::ParticleSystem* AddLightningEffect(engine::GameObject& icon, float radius, float rate);
    /// The special skill shows as a paler icon and livelier sparks.
    static void ShowSpecialSkill(engine::SpriteRenderer& icon, engine::ParticleSystem& sparks, bool special,
                                 engine::Color defaultColor);
    /// The icon's pulse, each physics step: 0.1 s up from 0.6 to 0.9, 1 s back down.
    static engine::Routine IconPulse(engine::Transform& icon);

private:
    void FirePower();
    engine::Routine IE_Show();
    engine::Routine IE_CheckDistanceWithCamera();
    engine::Routine IE_DeactiveTimer(float timer);
    engine::Routine IE_CheckSideWall();
    engine::Routine IE_DeActive();

    /// Set by the first touch: a body and its hurt box may both touch in one step.
    bool taken_ = false;
};
