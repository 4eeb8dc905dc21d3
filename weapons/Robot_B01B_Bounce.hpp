#pragma once
#include <array>

#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class Animator;
class ParticleSystem;
class Rigidbody2D;
class Transform;
}  // namespace engine

/// A small robot that rolls itself into a ball, launches itself at the player, bounces about
/// the view and stands up again once it has slowed down. Nothing creates it; it starts itself in
/// a scene that holds it.
class Robot_B01B_Bounce final : public engine::Behaviour {
public:
    engine::Animator* at = nullptr;
    engine::Transform* tf = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    engine::ParticleSystem* PS_impactGroundSmoke = nullptr;
    engine::ParticleSystem* PS_ballSmokeEffect = nullptr;
    engine::ParticleSystem* PS_spark = nullptr;
    /// It has been launched and may stand up once it is slow.
    bool readyToStandUp = false;
    float shootingForce = 50.0f;
    std::array<engine::Coroutine, 4> co{};

    void Awake() override;
    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;
    void OnCollisionStay2D(const engine::Collision2D& c) override;

    /// Dynamic body, routines restarted.
    void MovingStart();
    void StopCo();
    // Sound hooks of its clips; they do nothing.
    void SoundPlay_mechOn() {}
    void SoundPlay_mechStandUp() {}

private:
    engine::Routine CO_MovingRobot();
    engine::Routine CO_ShotMovingWhenIReadyToStandUp();
    engine::Routine CO_CheckBounce();
    void StandUpWhenSlow();
};
