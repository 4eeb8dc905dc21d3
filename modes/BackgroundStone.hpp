#pragma once
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

/// Pool kind 41: one rock on the ground, far back and shaded or in front of the fighters, in the
/// look of the current area. It ends when it leaves the band around the camera or an explosion
/// breaks it.
class BackgroundStone final : public engine::Behaviour {
public:
    /// Half the band around the camera in which a rock lives (world units).
    static constexpr float kLiveBand = 80.0f;

    /// Adds the rock's behaviour and sprite renderer to a pool template.
    static void Dress(engine::GameObject& root);

    void Awake() override;
    /// foregroundNumber: 0 background, else foreground; objNumber: the copy index.
    void Init(float foregroundNumber, float objNumber);
    /// Frees the rock's slot at once and deactivates it one physics step later; an explosion
    /// also throws the area's rubble and plays its break sound.
    void DeActive(bool explosion);

    engine::GameObject* go = nullptr;
    engine::Transform* tf = nullptr;
    engine::SpriteRenderer* sr = nullptr;
    bool foreground = false;
    int objNumber = -1;
    engine::Coroutine co;

private:
    void PickSprite(int area);
    engine::Routine IE_CheckInView();
    engine::Routine IE_DeActive();
};
