#pragma once
#include <functional>
#include <vector>

#include "core/PooledPart.hpp"
#include "engine/routine/Routine.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// The behaviour of a pooled copy whose own class is not built yet: it keeps what its last start
/// was given, lives for lifeSeconds and then returns its copy to the pool.
class PoolStandIn : public PooledPart {
public:
    /// The last start's values in parameter order (a vector gives x then y, an int its value).
    std::vector<float> initValues;
    /// The transform the last start was given; null when none. Not owned.
    engine::Transform* initTarget = nullptr;
    /// How many starts reached this copy.
    int initCount = 0;
    /// Scaled seconds from activation to the return to the pool.
    float lifeSeconds = 3.0f;
    /// Runs at the end of every start (tests raise errors from it).
    std::function<void()> onInit;

    void OnEnable() override;

protected:
    void TakeInit(std::vector<float> values, engine::Transform* target);

private:
    engine::Routine IE_Live();
    engine::Coroutine CO_Live;
};
