#pragma once
#include "enemies/CommonEnemy.hpp"

/// A grunt holding the weapon the spawner gives it (a tier-0 id, also its animation type).
class Enemy1 final : public CommonEnemy {
public:
    engine::Color Accent() const override { return {0.95f, 0.55f, 0.12f, 1.0f}; }
    void Init(int arrayNum, int kindOfWeapon) override;
};
