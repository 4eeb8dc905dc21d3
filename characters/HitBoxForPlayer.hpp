#pragma once
#include "characters/HitBox.hpp"

class Player;

/// The player's hurt box: hits go to the player.
class HitBoxForPlayer final : public HitBox {
public:
    /// Set by the template. Not owned.
    Player* SCRT_Player = nullptr;

protected:
    bool IsOwnAttack(const AttackInfo& info) const override;
    void Forward(AttackInfo& info) override;
};
