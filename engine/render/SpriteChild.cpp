/*
 * Builds a child object with a configured sprite renderer in one call, creating it in the parent's
 * own scene.
 */
#include "engine/render/SpriteChild.hpp"

#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

SpriteRenderer* AddSpriteChild(Transform& parent, const char* name, const char* sprite, int sortingOrder,
                               const char* sortingLayer, BlendMode blend) {
    GameObject* g = parent.gameObject()->scene()->CreateGameObject(name, &parent);
    auto* sr = g->AddComponent<SpriteRenderer>();
    // Find logs nothing for an unknown name and leaves sprite null; Get would report it.
    sr->sprite = SpriteLibrary::Find(sprite);
    // Skipped for null, which keeps the default layer set by the Renderer constructor.
    if (sortingLayer) sr->SetSortingLayerName(sortingLayer);
    sr->sortingOrder = sortingOrder;
    sr->blend = blend;
    return sr;
}

}  // namespace engine
