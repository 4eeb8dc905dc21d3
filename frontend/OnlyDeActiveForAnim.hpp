#pragma once
#include "engine/anim/AnimEventTable.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
}

/// Animation event DeActive: hides go, or its own object when go is not set.
class OnlyDeActiveForAnim final : public engine::Behaviour, public engine::AnimEventReceiver {
public:
    const engine::AnimEventTable& animEventTable() const override;
    void DeActive();

    engine::GameObject* go = nullptr;
};
