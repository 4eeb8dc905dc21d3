#pragma once
#include <array>
#include <vector>

#include "weapons/AttackObject.hpp"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

/// Pool kind 87: the wind scythe of the cyan advanced power ball, a spinning wheel of three
/// blades inside a glowing circle that cuts every enemy it touches. Its cut goes through the
/// enemies' hurt boxes; its own contact handler only re-arms the record and slows the wheel.
/// With the special skill ("Runner") it bounces along the floor, faster at each landing.
/// Its power falls by downAmount each second until it breaks, its blades flying off.
class MechScythe final : public AttackObject {
public:
    static constexpr int kWings = 3;
    static constexpr float kWingSpeed = 50.0f;
    static constexpr float kWingSpin = 2000.0f;

    MechScythe() : AttackObject(8) {}

    engine::SpriteRenderer* SR_IMG_Circle = nullptr;
    engine::Transform* TF_IMG_Circle = nullptr;
    engine::Transform* TF_CircleParticle = nullptr;
    engine::Transform* TF_Rotator = nullptr;
    std::array<engine::Transform*, kWings> TF_WingList{};
    std::vector<engine::ParticleSystem*> PS_FeatherList;
    engine::ParticleSystem* PS_FeatherEffect = nullptr;

    /// Degrees per second of the wheel and of the circle; the wheel and the circle carry no
    /// bodies of their own, so these turn them each physics step.
    float rotatorSpin = 0.0f;
    float circleSpin = 0.0f;
    /// True while the blades fly free (after the break).
    bool wingsSimulated = false;
    std::array<engine::Vec2, kWings> wingVelocity{};

    bool powerON = false;
    /// The power as spawned.
    int power = 0;
    bool specialSkillON = false;
    /// Game time before which no further landing effect is made.
    float timer = 0.0f;
    /// Radius of the open wheel.
    float fullSize = 7.0f;
    float radius = 1.0f;
    float destroyTimer = 70.0f;
    int downAmount = 10;
    engine::Vec2 isVisibleOnScreen{};

    void Awake() override;
    /// data: [0] attack layer, [1] special skill (1 on), [2] power.
    void Init(std::vector<float> data);
    void WingsSimulatedSwitch(bool swt);
    void SetWingsVelocity();
    void DeActive() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine IE_RefreshCol(float seconds);
    engine::Routine IE_ON();
    engine::Routine IE_PowerDown();
    engine::Routine IE_PowerOFF();
    engine::Routine IE_ContinuePlaySpining1();
    engine::Routine IE_StopMotion();
    engine::Routine IE_Pinning();
    engine::Routine IE_CheckBounce();
    engine::Routine IE_Deactive();
    void PlayFeathers();
    void SetBodyScale(float s);
    void SetCircleParticleScale(float s);
    static void SpinLoop(bool on);
};
