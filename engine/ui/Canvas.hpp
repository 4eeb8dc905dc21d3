#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Rect.hpp"
#include "engine/render/Renderer.hpp"

namespace engine::ui {

class Graphic;
class RectTransform;

enum class RenderMode : uint8_t {
    /// Over the world, sized to the screen; canvas world space is screen pixels, origin at the
    /// bottom-left.
    ScreenSpaceOverlay,
    /// Placed in the world by its Transform; canvas world space is world units.
    WorldSpace,
};

/// The root of a tree of UI graphics. Draws them in hierarchy order after every world renderer
/// (screen canvases, ordered by sortingOrder and then by their place in the hierarchy) or, in
/// world space, sorted like a sprite by its sorting layer and order. A canvas below another
/// canvas is part of the root's tree. Needs a RectTransform on its object.
class Canvas final : public Renderer {
public:
    /// Sorting layer id of screen canvases: above every layer of the table.
    static constexpr int kOverlayLayer = 255;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    /// Screen pixels per canvas unit on a screen canvas (set by its CanvasScaler); 1 in world space.
    float scaleFactor() const { return renderMode_ == RenderMode::ScreenSpaceOverlay ? scaleFactor_ : 1.0f; }
    void SetScaleFactor(float s);

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;

    /// Sizes a root screen canvas to the screen (Input's size) and its scale factor at once.
    void FitToScreen();
    /// A screen pixel in canvas world space: itself for a screen canvas, through the main
    /// camera for a world canvas (false without one).
    bool ScreenToCanvasWorld(Vec2 pixel, Vec2& world) const;

    /// A graphic in draw order with the clip box (canvas world space) that applies to it.
    struct Entry {
        Graphic* graphic = nullptr;
        bool clipped = false;
        Rect clip;
    };
    /// Enabled graphics of the tree on active objects, back to front. The vector is cleared first.
    void CollectGraphics(std::vector<Entry>& out) const;
    /// The front-most raycast target under the pixel, or null.
    Graphic* RaycastTop(Vec2 pixel) const;

    /// Enabled root canvases, the one the pointer meets first (front-most) first.
    static void RootsFrontFirst(std::vector<Canvas*>& out);

    void Submit(DrawList& list, const RenderContext& ctx) override;
    void Update() override;
    ~Canvas() override;

protected:
    void OnRendererEnable() override;
    void OnRendererDisable() override;

private:
    int OverlayRank() const;
    void Refit();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    float scaleFactor_ = 1.0f;
    int fittedWidth_ = 0, fittedHeight_ = 0;
    mutable std::vector<Entry> scratch_;
};

}  // namespace engine::ui
