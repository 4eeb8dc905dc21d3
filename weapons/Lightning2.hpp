#pragma once
#include <vector>

#include "core/PoolStandIn.hpp"

/// Pool kind 59. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class Lightning2 final : public PoolStandIn {
public:
    void Init(std::vector<float> data) {
        TakeInit(std::move(data), nullptr);
    }
};
