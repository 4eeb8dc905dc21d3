#pragma once
#include "engine/scene/Behaviour.hpp"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

/// An armour piece lying loose: its transform, its picture's transform, the picture and the
/// body. It has no operations, and nothing in the game uses it.
class DropedEquip final : public engine::Behaviour {
public:
    engine::Transform* tf = nullptr;
    engine::Transform* TF_SPR = nullptr;
    engine::SpriteRenderer* sr = nullptr;
    engine::Rigidbody2D* rb = nullptr;
};
