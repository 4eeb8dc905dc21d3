#pragma once
#include <array>
#include <vector>

#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
}

/// One pool kind: the template, the parent of its copies and how many copies exist.
struct Prefab {
    engine::GameObject* group = nullptr;
    engine::GameObject* go = nullptr;
    int amount = 0;
};

/// The object pool: every copy of every pool kind, created inactive at start-up.
class Pool final : public engine::Behaviour {
public:
    static constexpr int maxCountEachPrefab = 100;

    /// One row per pool kind.
    std::vector<Prefab> Prefabs;
    /// Copy c of kind k at [k][c]; places from amount on stay null. Not owned (the scene owns them).
    std::vector<std::array<engine::GameObject*, maxCountEachPrefab>> allPrefabs;
};
