#pragma once
#include <vector>

#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

/// A beam that reflects off the edges of the view: each physics step every corner point after
/// the first is moved to where the beam from the point before it meets an edge, and turned to
/// the reflected direction. A beam whose chain breaks leaves the later points where they were.
/// Nothing creates it; it starts itself in a scene that holds it.
class BounceChainingBeam final : public engine::Behaviour {
public:
    /// Wall codes, as clock positions.
    enum Wall { Top = 12, Bottom = 6, Left = 9, Right = 3 };

    engine::Transform* tf = nullptr;
    engine::Transform* TF_Container = nullptr;
    /// The corner points; point 0 is placed by the scene. Not owned.
    std::vector<engine::Transform*> pointList;
    std::vector<engine::SpriteRenderer*> SR_PointList;
    engine::Vec2 intersection{};
    engine::Vec2 isVisibleOnScreen{};
    /// Per point: the wall it lies on (0: none), which the next search skips.
    std::vector<int> ignoreWall;
    /// The chain is still unbroken in this pass.
    bool next = true;
    bool cross = false;

    void Awake() override;
    void Start() override;

    /// One pass over the chain.
    void ShowAll();
    /// Places point target where the beam from point base meets the first edge it crosses.
    bool ShowLine(int base, int target);
    bool Draw(int base, int target, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 wall, int code);
    /// Moves pos 0.001 toward the middle of the view along the wall, so that the next search
    /// does not find the same edge at its own start.
    static engine::Vec2 FixPostion(engine::Vec2 pos, int code);

private:
    engine::Routine IE_Show();
};
