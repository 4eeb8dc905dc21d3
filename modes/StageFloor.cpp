/*
 * Builds the stage's ground as one wide box collider, without any picture.
 */
#include "modes/StageFloor.hpp"

#include "core/Layers.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

engine::GameObject* StageFloor::Build(engine::Scene& scene, engine::Transform* strip) {
    engine::GameObject* floor = scene.CreateGameObject("SolidFloor", strip);
    floor->SetTag("Floor");
    floor->SetLayer(Layers::Floor);
    auto* box = floor->AddComponent<engine::BoxCollider2D>();
    box->SetSize({2.0f * kHalfWidth, kThickness});
    // The box is centred on its offset, so moving it down by half of 10 makes it span y -10 to 0.
    box->SetOffset({0.0f, -kThickness / 2.0f});
    return floor;
}
