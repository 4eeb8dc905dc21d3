#pragma once
#include "engine/core/MainLoop.hpp"
#include "engine/render/DrawList.hpp"

namespace engine {

class Camera;
class RenderBackend;
class Scene;

/// The drawing turn of the frame: collects the enabled renderers of its scene through the main
/// camera into a DrawList, sorts it and hands it to the backend.
class RenderSystem final : public FrameSystem {
public:
    /// backend is not owned and may be null (collect only) or changed later.
    explicit RenderSystem(Scene& scene, RenderBackend* backend = nullptr) : scene_(scene), backend_(backend) {}

    void SetBackend(RenderBackend* backend) { backend_ = backend; }
    RenderBackend* backend() const { return backend_; }
    /// The camera to draw through; null (the default) means Camera::main().
    void SetCamera(Camera* camera) { camera_ = camera; }
    Camera* camera() const;

    void Render() override;

    /// Fills list with what camera sees, sorted; the camera's pixel size is set from the backend
    /// first when there is one.
    void Collect(Camera* camera, DrawList& list);
    /// The list of the latest frame.
    const DrawList& drawList() const { return list_; }
    Scene& scene() { return scene_; }

private:
    Scene& scene_;
    RenderBackend* backend_;
    Camera* camera_ = nullptr;
    DrawList list_;
};

}  // namespace engine
