#pragma once
#include <memory>
#include <string>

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

    /// The line for one entry; characterNumber -1 is the player.
    static std::string Line(int layer, const std::string& parentName, int characterNumber, const std::string& clip);

private:
    struct Watch;
    std::shared_ptr<Watch> watch_;
};
