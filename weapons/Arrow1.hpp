#pragma once
#include "engine/core/Color.hpp"
#include "engine/core/Vec2.hpp"
#include "weapons/AttackObject.hpp"

namespace engine {
class SpriteRenderer;
}

/// Pool kind 12: the arrow of every bow. It flies on its launch velocity, bent by gravity alone,
/// ends on the first character that is not its owner (the piercing kinds fly on through them),
/// sticks in the ground as a stuck arrow when it comes down, and vanishes past the view's edge in
/// its direction of travel or after kLife seconds.
class Arrow1 final : public AttackObject {
public:
    /// Seconds of flight before an arrow that hit nothing ends.
    static constexpr float kLife = 3.0f;

    Arrow1() : AttackObject(2) {}

    engine::SpriteRenderer* sr = nullptr;
    /// The sprite colour when the copy woke; every arrow starts in it.
    engine::Color org_Color = engine::Color::white();
    /// 0 plain, 1 shock, 2 lightning, 3 freezing, 4 piercing, 5 piercing lightning.
    int kind = 0;

    void Awake() override;
    /// layerNumber 12, 13 or 17; arrayNumber the owner; numberOfKind 0 to 5 (its zone tag, stun
    /// values and colour); chance and time are written only by the stunning kinds.
    void Init(float layerNumber, float arrayNumber, float power, engine::Vec2 vel, float numberOfKind, float chance,
              float time);
    /// Every routine stops; the copy goes after one more physics step, still touching and moving.
    void DeActive() override;
    bool Pierces() const { return kind == 4 || kind == 5; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine IE_CheckHitTheGround();
    engine::Routine IE_DeActiveTimer();
    engine::Routine IE_DeActive(bool duringAStep);
};
