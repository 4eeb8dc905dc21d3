#pragma once
#include "engine/scene/Behaviour.hpp"

/// Placeholder behaviour of the tail effects; nothing happens when it starts.
class TailEffectController final : public engine::Behaviour {
public:
    void Start() override {}
};
