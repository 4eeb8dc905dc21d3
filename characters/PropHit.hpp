#pragma once
#include <string>

#include "engine/core/Vec2.hpp"

class AttackInfo;
struct Enemy;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// What the props that take hits share: the heal generator, the mech orb and the unknown box.
class PropHit final {
public:
    /// The registry row of character number n, or null outside the table.
    static Enemy* Row(int n);
    /// A fresh row for a new life (name, point, health, hit size), and the prop put at its point.
    static void PutRow(int n, const std::string& name, engine::Vec2 pos, float hp, float hitSize,
                       engine::Transform& tf);
    /// The record a zone brings, or null: not a zone, no record, or no owner (the prop's
    /// dispatcher reports no character number, so an ownerless record is the prop's own).
    static AttackInfo* OwnedZoneRecord(engine::GameObject& from);
    /// The shake and hit-stop, the hit sound and the damage text of a hit landing at `at`.
    static void Feedback(engine::Vec2 at, const AttackInfo& attack);
};
