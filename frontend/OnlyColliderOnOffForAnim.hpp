#pragma once
#include "engine/anim/AnimEventTable.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class Collider2D;
}

/// Lets an animation switch a collider: ColliderSwtich(1) on, any other value off;
/// ColliderFastOffOn off and on again, so that what it overlaps is entered afresh.
class OnlyColliderOnOffForAnim final : public engine::Behaviour, public engine::AnimEventReceiver {
public:
    const engine::AnimEventTable& animEventTable() const override;
    void ColliderSwtich(int swt);
    void ColliderFastOffOn();

    engine::Collider2D* col = nullptr;
};
