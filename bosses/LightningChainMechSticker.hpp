#pragma once
#include <array>

#include "bosses/LightningLineMech.hpp"

/// Pool kind 116: two small mechs shot out together in a V. Each flies straight until it sticks
/// at the ground line or the top of the view; once both stick, a warning line shows between
/// them (its anchor at their midpoint), then a lightning line joins them, zapping every 1.2 s
/// for its live time, and both break apart. Nothing in play spawns it.
class LightningChainMechSticker final : public LightningLineMech {
public:
    /// The line picture's thickness as drawn; the warning and the collider are fractions of it.
    static constexpr float kLineHeight = 3.0f;
    static constexpr float kZapInterval = 1.2f;

    LightningChainMechSticker() : LightningLineMech(2) {}

    std::array<engine::Transform*, 2> TF_MechStickerList{};
    /// The stickers fly by their own velocity, not by physics: no gravity, no contacts.
    std::array<engine::Vec2, 2> stickerVelocity{};
    float defaultLightningLineEffectSizeY = kLineHeight;
    /// The stickers' flight speed.
    float moveSpeed = 80.0f;
    /// Zaps since the line went live.
    int zapCount = 0;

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
    void Build() override;
    void Zap();
    engine::Routine IE_Show(float deactiveTimer);
    engine::Routine IE_Moving();
    engine::Routine IE_DeActive();
};
