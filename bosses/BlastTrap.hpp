#pragma once
#include <vector>

#include "core/PoolStandIn.hpp"

namespace engine {
class Transform;
}

/// Pool kind 39. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class BlastTrap final : public PoolStandIn {
public:
    void Init(engine::Transform* parentCharacter, std::vector<float> data) {
        TakeInit(std::move(data), parentCharacter);
    }
};
