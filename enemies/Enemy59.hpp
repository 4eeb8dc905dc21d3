#pragma once
#include <array>

#include "enemies/GuardBoss.hpp"

/// The war hammer guard boss: lands its leaps in a stomp that sends a fan of homing magic along
/// the ground; it never casts from afar.
class Enemy59 final : public GuardBoss {
public:
    /// Degrees: both ways along the ground, then two rising.
    std::array<float, 4> hammerStompAngleList{0.0f, 180.0f, 50.0f, 130.0f};

    /// The stomp clip's event.
    void ShootHommingMagic3AtStomp() override;

protected:
    const Settings& Own() const override;
    bool BeforeStun(Move& move) override;
    Move GroundedMelee() override;
};
