#pragma once
#include "enemies/CommonEnemy.hpp"

/// A grunt with the Battle Axe.
class Enemy2 final : public CommonEnemy {
public:
    static constexpr int kBattleAxe = 2;
    engine::Color Accent() const override { return {0.62f, 0.25f, 0.85f, 1.0f}; }
    void Init(int arrayNum, int value) override;
};
