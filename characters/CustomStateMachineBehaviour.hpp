#pragma once
#include <memory>

#include "engine/scene/Behaviour.hpp"

namespace engine {
class Animator;
}

/// Debug aid on a fighter's rig: logs every state the animator next to it enters, as
/// "layer> [fighter(character number)] clip", at debug level.
class CustomStateMachineBehaviour final : public engine::Behaviour {
public:
    ~CustomStateMachineBehaviour() override;
    void Awake() override;

private:
    struct Watch;
    std::shared_ptr<Watch> watch_;
};
