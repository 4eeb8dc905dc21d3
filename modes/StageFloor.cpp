#include "modes/StageFloor.hpp"

#include "core/Layers.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

engine::GameObject* StageFloor::Build(engine::Scene& scene) {
    engine::GameObject* floor = scene.CreateGameObject("Floor");
    floor->SetTag("Floor");
    floor->SetLayer(Layers::Floor);
    auto* box = floor->AddComponent<engine::BoxCollider2D>();
    box->SetSize({2.0f * kHalfWidth, kThickness});
    box->SetOffset({0.0f, -kThickness / 2.0f});

    engine::GameObject* strip = scene.CreateGameObject("GroundStrip", floor->transform());
    strip->SetLayer(Layers::Floor);
    auto* sr = strip->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SpriteLibrary::Get("ground_strip");
    sr->drawMode = engine::SpriteDrawMode::Tiled;
    sr->size = {2.0f * kHalfWidth, kStripHeight};
    sr->SetSortingLayerName("Background1");
    return floor;
}
