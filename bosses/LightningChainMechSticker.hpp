#pragma once
#include <array>

#include "bosses/LightningLineLook.hpp"
#include "weapons/AttackObject.hpp"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

/// Pool kind 116: two small mechs shot out together in a V. Each flies straight until it sticks
/// at the ground line or the top of the view; once both stick, a warning line shows between
/// them, then a lightning line joins them, zapping every 1.2 s for its live time, and both
/// break apart. Nothing in play spawns it.
class LightningChainMechSticker final : public AttackObject {
public:
    /// The line picture's thickness as drawn; the warning and the collider are fractions of it.
    static constexpr float kLineHeight = 3.0f;
    static constexpr float kZapInterval = 1.2f;

    LightningChainMechSticker() : AttackObject(2) {}

    std::array<engine::Transform*, 2> TF_MechStickerList{};
    /// The stickers fly by their own velocity, not by physics: no gravity, no contacts.
    std::array<engine::Vec2, 2> stickerVelocity{};
    engine::Transform* TF_LightningLineEffect = nullptr;
    engine::SpriteRenderer* SR_LightningLineEffect = nullptr;
    /// The midpoint between the stuck stickers.
    engine::Transform* TF_Anchor = nullptr;
    engine::Transform* TF_AttackZone = nullptr;
    engine::SpriteRenderer* SR_AttackZone = nullptr;
    engine::Transform* TF_AttackCol = nullptr;
    engine::BoxCollider2D* COL_AttackCol = nullptr;
    float defaultLightningLineEffectSizeY = kLineHeight;
    float activeTime = 0.0f;
    /// The stickers' flight speed.
    float moveSpeed = 80.0f;
    /// Zaps since the line went live.
    int zapCount = 0;

    void Awake() override;
    void OnDisable() override;
    /// angle: the V's centre, angleSpread: its half opening (degrees); activetime: warning
    /// seconds once both stick; diactiveTimer: the line's live seconds.
    void Init(float layer, float arrayNum, float power, float angle, float angleSpread, float activetime,
              float diactiveTimer);
    /// A push angle in whole degrees from one of three bands chosen alike: [320, 360),
    /// [140, 180), [180, 220).
    static int ReturnAttackForce();
    /// Stops its routines and breaks both stickers apart.
    void DeActive() override;

private:
    LightningLineLook lineLook;
    void SizeLine(engine::Vec2 s);
    void Zap();
    engine::Routine IE_Show(float deactiveTimer);
    engine::Routine IE_Moving();
    engine::Routine IE_DeActive();
};
