#pragma once
#include <array>
#include <vector>

#include "weapons/AttackObject.hpp"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

/// Pool kind 110: the wreck of a mech spider or snake in eight body parts that fly apart and
/// are gone after 5 s.
class BrokenObjectsContainer final : public AttackObject {
public:
    static constexpr int kParts = 8;
    static constexpr float kLifeSeconds = 5.0f;

    BrokenObjectsContainer() : AttackObject(1) {}

    std::vector<engine::GameObject*> GO_List;
    std::vector<engine::Transform*> TF_List;
    std::vector<engine::Rigidbody2D*> RB_List;
    std::vector<engine::SpriteRenderer*> SR_List;
    std::vector<engine::BoxCollider2D*> COL_List;
    /// The mech body-part picture of each part.
    std::array<int, kParts> parts = {0, 0, 1, 1, 2, 2, 3, 4};
    /// The force of the part being set up.
    engine::Vec2 force{};

    void Awake() override;
    /// kind 0 shows the wreck; any other kind only waits out its time. option is not read.
    void Init(float kind, float option, float localScaleX, float forceX, float forceY);

private:
    engine::Routine DestroyTimer();
    void HideParts();
};
