#pragma once
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

/// A ribbon through a list of points, drawn in flat colour (lightning lines, aim guides).
class LineRenderer final : public Renderer {
public:
    /// World units; in the object's local space unless useWorldSpace.
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    /// Full widths in world units at the first and last point, times widthMultiplier.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    BlendMode blend = BlendMode::Alpha;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPosition(int index, Vec3 p);
    void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }

    void Submit(DrawList& list, const RenderContext& ctx) override;
};

}  // namespace engine
