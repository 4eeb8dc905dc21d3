#pragma once
#include "engine/core/Vec2.hpp"

class AttackInfo;
namespace engine {
class GameObject;
}

/// What the props that take hits share: the heal generator, the mech orb and the unknown box.
class PropHit final {
public:
    /// The record a zone brings, or null: not a zone, no record, or no owner (the prop's
    /// dispatcher reports no character number, so an ownerless record is the prop's own).
    static AttackInfo* OwnedZoneRecord(engine::GameObject& from);
    /// The shake and hit-stop, the hit sound and the damage text of a hit landing at `at`.
    static void Feedback(engine::Vec2 at, const AttackInfo& attack);
};
