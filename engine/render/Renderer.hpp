#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {

class Camera;
class Scene;

/// What a renderer needs of the frame it draws into.
struct RenderContext {
    const Camera* camera = nullptr;
    /// Screen pixels per world unit.
    float pixelsPerUnit = 36.0f;
    /// The world rectangle in view.
    Rect view;
};

/// Base of everything drawn in the world. An enabled renderer on an active object is listed
/// with the render system and submits its draws every frame.
class Renderer : public Behaviour {
public:
    Renderer();
    ~Renderer() override;

    /// Id in SortingLayers.
    int sortingLayerID;
    /// Order within the layer; higher draws later (in front). Clamped to -32768..32767.
    int sortingOrder = 0;
    void SetSortingLayerName(std::string_view name);
    const std::string& sortingLayerName() const;

    /// Appends this renderer's draws to the list.
    virtual void Submit(DrawList& list, const RenderContext& ctx) = 0;

    void OnEnable() final;
    void OnDisable() final;

    /// Enabled renderers in the order they were enabled (null holes allowed).
    static const std::vector<Renderer*>& Enabled();
    /// Drops holes; call only when nothing iterates Enabled().
    static void CompactEnabled();

protected:
    /// Sort key at world depth z, taking the nearest enabled SortingGroup above into account.
    SortKey MakeKey(float z) const;
    /// A fresh item of this renderer with its key.
    DrawItem MakeItem(DrawKind kind, float z) const;
    virtual void OnRendererEnable() {}
    virtual void OnRendererDisable() {}

private:
    void Unlist();
    int slot_ = -1;
};

}  // namespace engine
