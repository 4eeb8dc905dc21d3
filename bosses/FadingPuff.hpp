#pragma once
#include "engine/core/Color.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

/// A one-shot picture that swells and fades, then returns its copy to the pool. Activating a
/// copy does everything.
class FadingPuff : public engine::Behaviour {
public:
    /// Scaled seconds from activation to the end.
    float life = 0.5f;
    float startScale = 0.6f;
    float endScale = 1.4f;
    engine::Color color = engine::Color::white();
    engine::SpriteRenderer* sr = nullptr;

    void OnEnable() override;

protected:
    /// Adds the picture and the behaviour T to a pool template.
    template <typename T>
    static T& DressWith(engine::GameObject& root, const char* sprite);

private:
    static engine::SpriteRenderer* AddPicture(engine::GameObject& root, const char* sprite);
    engine::Routine IE_Show();
};

/// Pool kind 36: the dust of a teleport.
class DustEffect3 final : public FadingPuff {
public:
    static void Dress(engine::GameObject& root);
};

/// Pool kind 30: the violet glow of a boss's cast.
class Energy1 final : public FadingPuff {
public:
    static void Dress(engine::GameObject& root);
};

#include "engine/scene/GameObject.hpp"

template <typename T>
T& FadingPuff::DressWith(engine::GameObject& root, const char* sprite) {
    engine::SpriteRenderer* r = AddPicture(root, sprite);
    T* p = root.AddComponent<T>();
    p->sr = r;
    return *p;
}
