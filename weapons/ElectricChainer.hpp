#pragma once
#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine
class ElectricChainMech;

/// One ball of the chain mech: shot at the player, it bounces off the sides and the top of the
/// view and off the ground until it comes to rest.
class ElectricChainer final : public engine::Behaviour {
public:
    /// Not owned.
    ElectricChainMech* SCRT_Parent = nullptr;
    engine::Transform* tf = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    int id = 0;
    /// The margin kept from the edges of the view.
    float characterScale = 0.5f;

    void Awake() override;
    void Init(ElectricChainMech* parent, int idNumber, engine::Vec2 vel);
    /// One physics step of the edge bounces.
    void CheckBounce();

private:
    engine::Routine IE_CheckBounce();
    engine::Coroutine co_;
};
