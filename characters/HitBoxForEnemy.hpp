#pragma once
#include "characters/HitBox.hpp"

class EnemySelecter;

/// An enemy's hurt box: hits go to the dispatcher.
class HitBoxForEnemy final : public HitBox {
public:
    /// The fighter's dispatcher (set by the template). Not owned.
    EnemySelecter* SCRT_EnemySelecter = nullptr;

protected:
    bool IsOwnAttack(const AttackInfo& info) const override;
    void Forward(AttackInfo& info) override;
};
