/*
 * Turns the engine-wide list of enabled renderers into one sorted draw list per frame. Render
 * picks the camera, Collect refills list_ and the backend draws it; without a camera the list is
 * empty, but the backend still gets its Draw call.
 */
#include "engine/render/RenderSystem.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

Camera* RenderSystem::camera() const { return camera_ ? camera_ : Camera::main(); }

void RenderSystem::Collect(Camera* camera, DrawList& list) {
    list.Clear();
    if (!camera) return;
    if (backend_) {
        int w = 0, h = 0;
        backend_->OutputSize(w, h);
        if (w > 0 && h > 0) camera->SetPixelSize(w, h);
    }
    RenderContext ctx;
    ctx.camera = camera;
    ctx.pixelsPerUnit = camera->pixelsPerUnit();
    ctx.view = camera->viewRect();
    // Compacting moves entries, so it has to come before the loop. A renderer disabled during a
    // Submit leaves a null, which the loop skips.
    Renderer::CompactEnabled();
    const auto& renderers = Renderer::Enabled();
    // Index loop: a renderer enabled during submission is appended and waits for the next frame.
    const size_t n = renderers.size();
    for (size_t i = 0; i < n; ++i) {
        Renderer* r = renderers[i];
        if (r && r->gameObject()->scene() == &scene_) r->Submit(list, ctx);
    }
    list.Sort();
}

void RenderSystem::Render() {
    Camera* cam = camera();
    Collect(cam, list_);
    if (backend_) backend_->Draw(list_, cam);
}

}  // namespace engine
