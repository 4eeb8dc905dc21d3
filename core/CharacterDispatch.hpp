#pragma once
#include <optional>

#include "core/DefenseType.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class EnemySelecter;

/// What core asks of the dispatchers in the character registry (AllObjectsInfo::SCRT_EnemyList),
/// whose class it knows only by name. The dispatcher's class hands its one implementation down
/// whenever a dispatcher is made, so any dispatcher core meets has it.
class CharacterDispatch {
public:
    /// Null until the first dispatcher is made. Not owned.
    static inline const CharacterDispatch* handedDown = nullptr;

    virtual ~CharacterDispatch() = default;
    /// Stores the dispatcher on copy at character number and starts it with value (it may
    /// throw); false when copy has no dispatcher.
    virtual bool Register(engine::GameObject& copy, int number, int value) const = 0;
    virtual engine::Transform* Body(const EnemySelecter& dispatcher) const = 0;
    /// None for a dispatcher without the enemy base.
    virtual std::optional<DefenseType> Defense(const EnemySelecter& dispatcher) const = 0;
};
