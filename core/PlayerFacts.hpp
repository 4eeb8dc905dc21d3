#pragma once
#include "core/DefenseType.hpp"
#include "engine/scene/Current.hpp"

namespace engine {
class Transform;
}  // namespace engine

/// The player as core/ knows it: the registry's searches, the camera's follow and the pause read
/// and hold the player through this. The player's class implements it; the current player is its
/// current instance (engine::CurrentAs<PlayerFacts>).
class PlayerFacts {
public:
    virtual ~PlayerFacts() = default;

    /// The player is in the scene and has hp left. No player (a test scene, before the scene
    /// wakes) counts as not alive.
    static bool Alive() {
        const PlayerFacts* p = engine::CurrentAs<PlayerFacts>::instance;
        return p && p->Hp() > 0.0f;
    }

    /// Null until the player finds its body when it wakes.
    virtual engine::Transform* Body() const = 0;
    virtual float Hp() const = 0;
    virtual float HitSize() const = 0;
    virtual int BasicAttackRangeWidth() const = 0;
    virtual DefenseType Defense() const = 0;
    /// Keeps the fighter still while the pause menu is open.
    virtual void HoldForPause() = 0;
};
