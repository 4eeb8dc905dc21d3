#pragma once
#include <string>

namespace engine {

class RenderSystem;
class Scene;

/// Draws what the render system's camera sees into an offscreen frame of width x height pixels
/// with the software renderer and writes it as a PNG. Needs no display. Renderers are collected
/// as in a normal frame (trails sample their point). False with error set on failure.
bool SaveFramePNG(RenderSystem& system, int width, int height, const std::string& path, std::string& error);

/// The same through a temporary render system on the scene and its main camera.
bool SaveFramePNG(Scene& scene, int width, int height, const std::string& path, std::string& error);

}  // namespace engine
