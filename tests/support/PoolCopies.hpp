#pragma once
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "tests/support/GameHarness.hpp"

/// The component T of every copy of kind now in play, in copy order.
template <typename T>
std::vector<T*> ActiveCopiesOf(GameHarness& h, int kind) {
    std::vector<T*> out;
    for (engine::GameObject* go : h.ActiveCopyObjects(kind)) out.push_back(go->GetComponent<T>());
    return out;
}
