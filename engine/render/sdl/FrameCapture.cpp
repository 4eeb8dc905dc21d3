/*
 * Renders one frame in memory and saves it as a PNG, by lending the render system a temporary
 * software backend for a single Render call. The Scene overload takes the same path with a
 * throwaway render system.
 */
#include "engine/render/sdl/FrameCapture.hpp"

#include "engine/render/RenderSystem.hpp"
#include "engine/render/sdl/OffscreenTarget.hpp"
#include "engine/render/sdl/SdlBackend.hpp"

namespace engine {

bool SaveFramePNG(RenderSystem& system, int width, int height, const std::string& path, std::string& error) {
    OffscreenTarget target;
    if (!target.Create(width, height)) {
        error = target.error();
        return false;
    }
    bool ok = false;
    {
        SdlBackend backend(target.renderer(), target.surface());
        RenderBackend* previous = system.backend();
        system.SetBackend(&backend);
        system.Render();
        // The earlier backend goes back before this one leaves scope, or the system would keep a
        // pointer to a destroyed object.
        system.SetBackend(previous);
        if (!system.camera()) {
            error = "no camera to draw through";
        } else {
            ok = true;
        }
    }
    // SDL queues its drawing, so it must be pushed out to the surface before SavePNG reads the
    // pixels.
    SDL_RenderPresent(target.renderer());
    if (ok && !target.SavePNG(path)) {
        error = target.error();
        ok = false;
    }
    return ok;
}

bool SaveFramePNG(Scene& scene, int width, int height, const std::string& path, std::string& error) {
    RenderSystem system(scene);
    return SaveFramePNG(system, width, height, path, error);
}

}  // namespace engine
