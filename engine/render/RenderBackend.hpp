#pragma once

namespace engine {

class Camera;
class DrawList;

/// Draws a sorted DrawList. The sdl backend draws with an SDL_Renderer; the headless one only
/// records what it was given.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// Size of the output in pixels.
    virtual void OutputSize(int& width, int& height) const = 0;
    /// Draws the items in list.order(), seen through camera (null: no camera, clear only).
    virtual void Draw(const DrawList& list, const Camera* camera) = 0;
    /// Draws the items in list.order() over what the frame already holds, without clearing.
    /// The list's units are screen pixels, origin at the bottom left, y up. For screens drawn
    /// after the world and its canvases (the platform kits' stand-ins).
    virtual void DrawScreen(const DrawList& list) = 0;
};

}  // namespace engine
