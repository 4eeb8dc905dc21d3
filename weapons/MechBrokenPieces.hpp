#pragma once
#include <vector>

#include "weapons/AttackObject.hpp"

namespace engine {
class SpriteRenderer;
}

/// Pool kind 88: a burst of metal pieces where a machine, grenade or stun ball breaks.
class MechBrokenPieces final : public AttackObject {
public:
    static constexpr int kPieces = 10;
    /// Pieces from this index on fly downward.
    static constexpr int kFirstFalling = 7;

    MechBrokenPieces() : AttackObject(1) {}

    /// Seconds the burst shows.
    int DeActiveTimer = 3;
    std::vector<engine::Transform*> TF_MechBrokenPieceList;
    std::vector<engine::Rigidbody2D*> RB_MechBrokenPieceList;
    /// The velocity given last.
    engine::Vec2 v{};

    void Awake() override;
    /// speedFactor scales every piece's speed; a burst still showing starts over.
    void Init(float speedFactor);

private:
    engine::Routine IE_Show(float speedFactor);
};
