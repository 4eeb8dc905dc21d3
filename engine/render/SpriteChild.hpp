#pragma once
#include "engine/render/DrawList.hpp"

namespace engine {

class SpriteRenderer;
class Transform;

/// A new child object of parent, named name, holding a renderer of the library's sprite (null
/// when the library lacks it) at sortingOrder on sortingLayer (null: the renderer's default
/// layer) with blend. The scene owns the child; the pointer lives as long as it does.
SpriteRenderer* AddSpriteChild(Transform& parent, const char* name, const char* sprite, int sortingOrder,
                               const char* sortingLayer = nullptr, BlendMode blend = BlendMode::Alpha);

}  // namespace engine
