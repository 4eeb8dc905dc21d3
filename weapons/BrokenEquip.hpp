#pragma once
#include "weapons/AttackObject.hpp"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

/// Pool kind 56: one harmless piece that flies off when something breaks (a worn armour piece,
/// a scrap, a mech part). It spins, bounces on the floor and is gone after 5 s.
class BrokenEquip final : public AttackObject {
public:
    static constexpr float kLifeSeconds = 5.0f;

    BrokenEquip() : AttackObject(1) {}

    engine::SpriteRenderer* sr = nullptr;
    /// The solid box that lands on the floor.
    engine::BoxCollider2D* box = nullptr;

    void Awake() override;
    /// kind: 0 helm, 1 bracers, 2 boots, 9 scrap, 100 mech part (any other keeps the picture it
    /// had); sprNumber: the entry of that kind's list.
    void Init(float kind, float sprNumber, float localScaleX, float forceX, float forceY);
    void OnCollisionEnter2D(const engine::Collision2D& c) override;

    /// (1, 0.5) for a picture wider than tall, else (0.5, 1).
    static engine::Vec2 ColliderSizeFor(const engine::Sprite* sprite);

private:
    engine::Routine DestroyTimer();
};
