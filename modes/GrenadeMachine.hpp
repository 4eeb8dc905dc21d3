#pragma once
#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// Pool kind 82: the battleship's grenade drone. It flies in over the ship's muzzle, hovers,
/// spins up while its wings break off, bursts five grenades in a star and shrinks away.
class GrenadeMachine final : public engine::Behaviour {
public:
    engine::Transform* tf = nullptr;
    /// The body picture, which spins.
    engine::Transform* TF_IMG_GrenadeMachine = nullptr;
    engine::Transform* TF_CenterLight = nullptr;
    engine::GameObject* GO_GrenadeContainer = nullptr;
    engine::GameObject* GO_WingContainer = nullptr;
    engine::GameObject* GO_PowerFullEffect = nullptr;
    /// The spawn target (the ship's muzzle). Not owned.
    engine::Transform* TF_Parent = nullptr;
    engine::Vec2 spawnedPos{};
    engine::Vec2 grenadeMachineStandingPos{};
    /// Fuse of the burst's grenades, seconds.
    float exposionTimer = 1.0f;
    /// Degrees.
    int addAngle = 0;

    void Awake() override;
    /// parent: the reference point whose x it hovers near (its own x when null).
    void Init(engine::Transform* parent, float power);
    void ShootingBombs(float power);
    void DeActive();

private:
    engine::Routine IE_ShootingBombs(float power);
    engine::Routine IE_ShowPowerfullEffect(float waitTime, float releaseTime);
    void SetScale(float f);
};
