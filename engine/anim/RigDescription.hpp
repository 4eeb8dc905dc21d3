#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Vec2.hpp"

namespace engine {

/// A sprite on a rig node. Sprite by name (SpriteLibrary); empty draws nothing.
struct RigSprite {
    std::string sprite;
    std::string sortingLayer;  ///< empty: the default layer
    int order = 0;
    Color color = Color::white();
};

/// A body on a rig node; the rig's own bodies start kinematic.
struct RigBody {
    enum class Type { Dynamic, Kinematic, Static };
    Type type = Type::Kinematic;
    float gravityScale = 1.0f;
    float mass = 1.0f;  ///< kilograms
    bool freezeRotation = false;
};

struct RigCollider {
    enum class Kind { Box, Circle, Edge };
    Kind kind = Kind::Box;
    Vec2 size{1.0f, 1.0f};  ///< box, world units
    float radius = 0.5f;    ///< circle, world units
    Vec2 offset{};
    std::vector<Vec2> points;  ///< edge
    bool trigger = false;
    bool enabled = true;
    int contactOrder = 0;
};

/// A joint from this node's body to the body at `connected` (a path from the rig's root).
struct RigJoint {
    enum class Kind { Hinge, Distance };
    Kind kind = Kind::Hinge;
    std::string connected;
    Vec2 anchor{};  ///< this node's local frame, world units
    /// In the connected node's local frame; unset: taken from anchor when the joint is made.
    bool hasConnectedAnchor = false;
    Vec2 connectedAnchor{};
    bool useLimits = false;
    float lower = 0.0f;  ///< degrees
    float upper = 0.0f;
    /// Distance joints: world units; 0 or less takes the distance when the joint is made.
    float distance = 0.0f;
    bool maxDistanceOnly = false;
};

struct RigTrail {
    float time = 0.3f;  ///< scaled seconds
    float startWidth = 0.5f;
    float endWidth = 0.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color(1, 1, 1, 0);
    std::string sortingLayer;
    int order = 0;
};

/// One object of a rig with its pose and the engine components it carries.
struct RigNode {
    std::string name;
    std::string tag;  ///< empty: untagged
    int layer = -1;   ///< -1: the parent's layer
    bool active = true;
    Vec3 position{};        ///< local, world units
    float rotation = 0.0f;  ///< local, degrees
    Vec2 scale{1.0f, 1.0f};
    std::vector<RigSprite> sprite;  ///< at most one
    std::vector<RigTrail> trail;    ///< at most one
    std::vector<RigBody> body;      ///< at most one
    std::vector<RigCollider> colliders;
    std::vector<RigJoint> joints;
    /// Controller name for an Animator on this node; empty: none.
    std::string animator;
    std::vector<RigNode> children;
};

/// An object tree built from content, with named roles pointing at its parts, so that code
/// finds a part by role and never by child position. Content: owned by an AnimationLibrary.
///
///     {"rigs": [{"name": "Figgan", "root": {"name": "Rig", "children": [...]},
///                "parts": {"chest": "Body/Chest"}, "partLists": {"bones": ["Body", "Body/Chest"]}}]}
///
/// Paths are relative to the root ("" is the root itself).
struct RigDescription {
    std::string name;
    RigNode root;
    std::map<std::string, std::string> parts;
    std::map<std::string, std::vector<std::string>> partLists;

    /// The path of a role; null when the rig has no such part.
    const std::string* Part(const std::string& role) const {
        auto it = parts.find(role);
        return it == parts.end() ? nullptr : &it->second;
    }
    /// Empty for an unknown list.
    const std::vector<std::string>& PartList(const std::string& role) const {
        static const std::vector<std::string> kNone;
        auto it = partLists.find(role);
        return it == partLists.end() ? kNone : it->second;
    }
};

/// The node at a slash-separated path below root ("" is root); null when there is none.
const RigNode* FindRigNode(const RigNode& root, const std::string& path);

}  // namespace engine
