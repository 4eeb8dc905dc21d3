#pragma once
#include "core/PoolStandIn.hpp"

namespace engine {
class Transform;
}

/// Pool kind 105. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class Armor1 final : public PoolStandIn {
public:
    void Init(engine::Transform* TF_Parent, float parentArrayNumber, float kindOfArmorNumber) {
        TakeInit({parentArrayNumber, kindOfArmorNumber}, TF_Parent);
    }
};
