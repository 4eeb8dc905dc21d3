#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

/// How a curve writes one float into an object, resolved once when an animator binds a clip.
/// The target is non-owning and lives as long as its object (objects live for the whole game).
struct PropertySetter {
    void* target = nullptr;
    void (*set)(void* target, float value) = nullptr;
    float (*get)(const void* target) = nullptr;
    /// For the transform's own fields (target is the Transform): 0 position x, 1 position y,
    /// 2 rotation, 3 scale x, 4 scale y. The animator pools these so that a bone changes once a frame.
    int transformField = -1;
    /// For reference properties: puts the picture (or other content object) in place.
    void (*setRef)(void* target, const void* ref) = nullptr;

    explicit operator bool() const { return target != nullptr && set != nullptr; }
};

/// The animatable properties, addressed by (component type name, property name).
/// Component "" is the object and its transform:
///   `localPosition.x`, `localPosition.y` (world units), `localPosition.z` (draw depth),
///   `localRotation.z` (degrees),
///   `localScale.x`, `localScale.y`, `active` (above 0.5 is active).
/// A registered behaviour type T addressed by its name has `enabled` (above 0.5 is enabled);
/// `SpriteRenderer`, `WorldText` and the canvas's `Image` and `Text` have `enabled` and
/// `color.r`, `color.g`, `color.b`, `color.a` (0..1); `SpriteRenderer` and `Image` have the
/// reference property `sprite` (a sprite name from the curve's list). Further modules add
/// theirs with Register. Main thread only.
class PropertyBindings final {
public:
    /// Finds the value on an object; an empty setter when the object lacks the component.
    using Resolver = PropertySetter (*)(GameObject& object);

    static void Register(std::string_view component, std::string_view property, Resolver resolver);
    /// Finds a content object by name for a reference property; null when there is none.
    using Lookup = const void* (*)(std::string_view name);
    /// A property whose keys pick one of the curve's named references (the resolver's setter
    /// has setRef).
    static void RegisterReference(std::string_view component, std::string_view property, Resolver resolver,
                                  Lookup lookup);

    /// Makes `enabled` of behaviour type T animatable as component `name`.
    template <typename T>
    static void RegisterBehaviour(std::string_view name) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        Register(name, "enabled", [](GameObject& g) -> PropertySetter {
            T* c = g.GetComponent<T>();
            if (!c) return {};
            return {static_cast<Behaviour*>(c), &SetEnabled, &GetEnabled};
        });
    }

    static bool IsKnown(std::string_view component, std::string_view property);
    static bool IsReference(std::string_view component, std::string_view property);
    /// The named object for a reference property; null for an unknown property or name.
    static const void* LookupReference(std::string_view component, std::string_view property, std::string_view name);
    static PropertySetter Resolve(GameObject& object, std::string_view component, std::string_view property);

private:
    static void SetEnabled(void* target, float value);
    static float GetEnabled(const void* target);
};

}  // namespace engine
