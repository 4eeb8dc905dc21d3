#pragma once
#include <array>
#include <vector>

#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

namespace engine {
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

/// The battleship over the arena (singleton): it lands and bobs above the fighters, its muzzle
/// is where the mode's volleys leave, it warns of them, and it flies off when nobody is left.
class BattleShipController final : public engine::Behaviour, public engine::Current<BattleShipController> {
public:
    engine::GameObject* GO_IMG_BattleShip = nullptr;
    engine::Transform* tf = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    /// The muzzle.
    engine::Transform* TF_Center = nullptr;
    /// Element 0: where the grenade drone starts.
    std::vector<engine::Transform*> TF_ShooterList;
    engine::Transform* TF_DangerLine = nullptr;
    engine::SpriteRenderer* IMG_DangerLine = nullptr;
    engine::SpriteRenderer* IMG_DangerCircle = nullptr;
    engine::ParticleSystem* PS_ChargingEffect = nullptr;
    float maxHP = 10000.0f;
    float hp = 10000.0f;
    float lastHP = 10000.0f;
    /// 0 landing and hover, 1 take-off, 2 take-off sound, 4 danger circle.
    std::array<engine::Coroutine, 6> co{};
    /// Applied every 0.1 s while hovering or taking off.
    engine::Vec2 addForce{};
    void Awake() override;

    /// Shows the ship and starts the landing from (0, 60).
    void Init();
    /// 3 s later: the banner and the climb out of view.
    void TakeOff();
    /// The lightning volley's warning line, turned to `angle` degrees, for 0.3 s.
    void ShowDangerLine(int angle);
    /// Marks the danger map around the muzzle and shows the warning circle at size x size.
    void ShowDangerCircle(int size);
    void SetDangerPosForHommingMagic1();
    /// Stops the ship's routines and hides it.
    void DeActive();
    void StopCo();
    void GemSpawn(int amount);
    /// Plays or stops the muzzle's charging particles.
    void Charging(bool on);

private:
    engine::Routine IE_Landing();
    engine::Routine IE_TakeOff();
    engine::Routine IE_TakeOffSound();
    engine::Routine IE_ShowDangerCircle(int size);
};
