#pragma once
#include <array>
#include <vector>

#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
struct Sprite;
class Transform;
}  // namespace engine

/// A ship that either lifts off from a launch pad (kind 0) or flies over (any other kind), then
/// waits and comes again as a new random kind. Starts over each time its object is shown.
class BG_SpaceShip final : public engine::Behaviour {
public:
    void OnEnable() override;
    void SetupSpaceShip(int kindOfSpaceShip);

    engine::Transform* tf = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    engine::SpriteRenderer* sr = nullptr;
    /// 0 the launch flame, 1 the cruise flame.
    std::array<engine::GameObject*, 2> GO_BoostEffectList{};
    std::vector<const engine::Sprite*> SR_SpaceShipList;
    int kind = 0;
    engine::Coroutine co;

private:
    void Park();
    int RandomKind() const;
    void PlayTakeoff();
    engine::Routine IE_Setup();
    engine::Routine IE_Move();
};
