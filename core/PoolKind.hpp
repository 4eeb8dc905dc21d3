#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Vec2.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// What Generator::SpawnObj hands a kind's entry: the copy, where it was placed and the spawn data.
struct SpawnCall {
    int kind = 0;
    int copyIndex = 0;
    engine::Vec2 pos;
    /// The caller's spawn data; at least the kind's dataLength values.
    std::span<const float> data;
    /// Not owned; may be null.
    engine::Transform* target = nullptr;

    float f(int i) const { return data[static_cast<size_t>(i)]; }
    /// Truncated toward zero.
    int i(int n) const { return static_cast<int>(data[static_cast<size_t>(n)]); }
    engine::Vec2 v(int i) const { return {f(i), f(i + 1)}; }
    /// A new array of the first n values, never the caller's.
    std::vector<float> Data(int n) const { return {data.begin(), data.begin() + n}; }
};

/// One collider of a template, in the template root's frame (world units).
struct ShapeSpec {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    engine::Vec2 size{1.0f, 1.0f};
    float radius = 0.5f;
    engine::Vec2 offset;
    bool isTrigger = true;
    /// Name of a child object to carry it (a hurt box); empty: on the root.
    const char* child = "";
    /// Layer of that child; -1: the template's layer.
    int childLayer = -1;
    /// Hurt boxes hear a contact after the attack that struck them.
    int contactOrder = 0;
};

/// Physical make-up of a template: layer, tag, body and colliders.
struct TemplateSpec {
    int layer = 0;
    const char* tag = "Untagged";
    enum class Body { None, Dynamic, Kinematic };
    Body body = Body::None;
    float gravityScale = 1.0f;
    bool freezeRotation = false;
    std::vector<ShapeSpec> colliders;
};

/// One row of the pool: a kind's template and, for the bound kinds, how its behaviour is found
/// on a copy and started by the spawner. The rows live for the whole program.
struct PoolKind {
    int kind = 0;
    /// Template (prefab) name; copies are named name + "(Clone)". Empty for a kind with no copies.
    std::string name;
    int amount = 0;
    /// Spawn values the entry reads; shorter data is refused.
    int dataLength = 0;
    TemplateSpec look;
    /// Adds the kind's behaviour to a template root being built.
    std::function<void(engine::GameObject& root)> addBehaviour;
    /// Stores the copy's behaviour in the registry at the copy index (bound kinds only).
    std::function<void(engine::GameObject& copy, int copyIndex)> bind;
    /// The kind's entry, called on the copy just placed; empty: activation alone starts it.
    std::function<void(const SpawnCall& call)> start;
    /// Character kinds: the class number of the dispatcher on the copy.
    int classNumber = -1;
};

/// Every pool kind, index = kind (0 to 122).
const std::vector<PoolKind>& PoolKinds();
