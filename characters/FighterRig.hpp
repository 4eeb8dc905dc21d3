#pragma once
#include <string>

#include "engine/core/Color.hpp"
#include "engine/core/Vec2.hpp"

namespace engine {
class GameObject;
class Scene;
class Transform;
struct RigDescription;
}  // namespace engine

class Humanoid;

/// Builds fighters from the rig "Figgan" of the animation content: the object tree, then the
/// game's own components on the parts the rig names. The player's side and the enemies' differ
/// in layers, hurt box and attack record.
class FighterRig final {
public:
    static constexpr const char* kRigName = "Figgan";
    /// The attack zone's animation on the player's rig (the rig's own is the enemies' warning).
    static constexpr const char* kPlayerZoneController = "PlayerAttackZone";
    // Physics layers of the fighters' parts.
    static constexpr int kPlayerLayer = 8;
    static constexpr int kEnemyLayer = 9;
    static constexpr int kEnemyHitBoxLayer = 10;
    static constexpr int kPlayerHitBoxLayer = 11;
    static constexpr int kHostileAttackLayer = 12;
    static constexpr int kPlayerAttackLayer = 13;

    struct Options {
        std::string name = "Player";
        /// Player side: a Player and its hurt box; else an EnemySelecter and the enemies' hurt box.
        bool playerSide = true;
        engine::Vec3 position{};
        float characterScale = 1.0f;
        float characterGravity = 3.0f;
        int runningSpeed = 8;
        float hitSize = 0.5f;
        int basicAttackRangeWidth = 2;
        int basicAttackRangeHeight = 2;
        int basicAtkPower = 10;
        float heldWeaponPowerFactor = 1.0f;
        float maxHP = 100.0f;
        /// Tint of the body parts (the player near-white, enemies dark).
        engine::Color color = engine::Color::white();
    };

    /// The fighter's root (active), with a Player (player side) or a Humanoid-derived T on it.
    template <typename T>
    static T* Build(engine::Scene& scene, const Options& options, engine::Transform* parent = nullptr) {
        engine::GameObject* root = BuildTree(scene, options, parent);
        T* h = AddFighter<T>(root);
        Finish(*h, options, true);
        return h;
    }

    /// The same fighter built onto an inactive template root, which stays inactive; null when
    /// the content has no rig.
    template <typename T>
    static T* BuildOnto(engine::GameObject& root, const Options& options) {
        if (!BuildInto(root, options)) return nullptr;
        T* h = AddFighter<T>(&root);
        Finish(*h, options, false);
        return h;
    }

private:
    template <typename T>
    static T* AddFighter(engine::GameObject* root);
    static engine::GameObject* BuildTree(engine::Scene& scene, const Options& options, engine::Transform* parent);
    static bool BuildInto(engine::GameObject& root, const Options& options);
    static void Dress(engine::GameObject& root, const engine::RigDescription& rig, const Options& options);
    static void Finish(Humanoid& h, const Options& options, bool activate);
};

#include "engine/scene/GameObject.hpp"

template <typename T>
T* FighterRig::AddFighter(engine::GameObject* root) {
    return root->AddComponent<T>();
}
