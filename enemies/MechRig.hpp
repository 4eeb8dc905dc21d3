#pragma once
#include <array>

#include "characters/AnimClips.hpp"
#include "engine/core/Vec2.hpp"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

/// The spiders are fighter rigs dressed as mechs: no head, neck, fists or cape, a hull on the
/// torso and legs on the limbs (the arms are the front legs, ending in claws).
class MechRig final {
public:
    struct Look {
        const char* hull;
        const char* upperLeg;
        const char* lowerLeg;
        const char* claw;
    };
    /// Dresses the rig under root; returns its chest, or null for a rig without one.
    static engine::Transform* Dress(engine::Transform& root, const Look& look);
    /// A picture on a new child of parent at a local point, drawn on the hull's sorting layer.
    static engine::SpriteRenderer* AddPart(engine::Transform& chest, engine::Transform& parent, const char* name,
                                           engine::Vec3 at, const char* sprite, int order);

    /// A clip slot and the variant of a clip list that fills it.
    struct ClipPick {
        const char* slot;
        AnimClips::ClipList AnimClips::*list;
        int index;
    };
    /// The clips both spiders land, leap, idle, walk and bite with, in the order they are put.
    static const std::array<ClipPick, 7>& SpiderGait();
};
