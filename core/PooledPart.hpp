#pragma once
#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
}  // namespace engine

/// A behaviour on a pooled copy, or on a part of one, that must know the copy it belongs to (the
/// object switched on and off). The pool points it at its copy when it builds the copy.
class PooledPart : public engine::Behaviour {
public:
    /// The pooled copy. Not owned.
    engine::GameObject* go = nullptr;
};
