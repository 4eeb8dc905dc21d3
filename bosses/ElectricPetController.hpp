#pragma once
#include <array>

#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine
class Enemy105;

/// The second gem boss's ring of electric pets, a part of the boss itself: a rotor with up to
/// four docks, each showing its pet. On the boss's orders it releases the pets as flying pets
/// (pool kind 44) that discharge near the player and fly back (the pet throw), or spreads its
/// docks and lets each pet discharge once where it stands (the standing guard). A pet that docks
/// again is drawn on the ring once more.
class ElectricPetController final : public engine::Behaviour {
public:
    static constexpr int kDocks = 4;
    /// The ring's turn rate at rest, in a standing guard, and in the boss's fast spin.
    static constexpr float kRestSpeed = 100.0f;
    static constexpr float kGuardSpeed = 200.0f;
    static constexpr float kFastSpeed = 999.0f;
    /// The ring stands this high above its boss during an attack.
    static constexpr float kAbove = 2.0f;
    /// The guard spreads the docks to this many times their distance.
    static constexpr float kGuardSpread = 3.0f;
    /// No target point yet.
    static constexpr float kNoPoint = -99999.0f;

    engine::Transform* tf = nullptr;
    engine::Transform* TF_ParentCharacter = nullptr;
    /// The owner; set when the boss builds its ring. Not owned.
    Enemy105* SCRT_ParentCharacter = nullptr;
    /// The pets drawn on the ring, one per dock.
    std::array<engine::Transform*, kDocks> TF_JustImageElectricPetList{};
    /// The dock points; the ring is each one's grandparent.
    std::array<engine::Transform*, kDocks> TF_ElectricPetDockList{};
    int dockAmount = 1;
    /// Pets out of their docks; an attack starts only while it is 0 or less.
    int shootingAmount = 0;
    /// Degrees per second; the pictures turn five times as fast the other way.
    float controllerRotationSpeed = kRestSpeed;
    float atkPower = 0.0f;
    /// The target point each dock's pet chose last.
    std::array<engine::Vec2, kDocks> throwredElectricPetPosList{};
    /// Docks' local positions by dock count - 1, then dock number.
    static const std::array<std::array<engine::Vec2, kDocks>, kDocks> dockPositionList;

    /// Builds the ring, its docks and pictures under the boss's object.
    static ElectricPetController* Build(engine::Transform& bossRoot, Enemy105* owner);
    /// Docks for a level: 1 below 3, 2 below 6, 3 below 9, else 4.
    static int DocksForLevel(int level);

    /// A new life of the boss: power, rest, docks by level, spinning.
    void Init(float power);
    /// The pet throw; dropped while pets are out.
    void ThrowingPetsToThePlayer();
    /// The standing guard; dropped while pets are out.
    void StandingAttack();
    /// A pet is back in its dock.
    void ReturnThrowingPet(int dockNumber);
    void ResetThrowredElectricPetPosList();
    void InitDocks();
    /// The dock's current local position times dist.
    engine::Vec2 setPosForStanding(int dockNumber, float dist) const;
    int OwnerNumber() const;

private:
    engine::Routine IE_Rotation();
    engine::Routine IE_ThrowingPetsToThePlayer();
    engine::Routine IE_StandingAttack();
    /// Spawns the pet of dock i in mode; false when no copy was free (the dock keeps its pet).
    bool Release(int i, float mode);
    void ShowImage(int i, bool on);
    void MoveAboveOwner();

    engine::Coroutine co_rotation_;
    engine::Coroutine co_attack_;
};
