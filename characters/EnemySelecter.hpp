#pragma once
#include <string>

#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

class AttackInfo;

/// The component on every enemy that forwards operations to its concrete class. Until the
/// concrete classes exist it only takes its start, holds its character number for a while and
/// then frees it and returns the copy to the pool.
class EnemySelecter final : public engine::Behaviour {
public:
    /// The defence type the character currently has ("normal", "lightningShield", ...).
    const std::string& GetDefenseType() const { return defenseType; }

    std::string defenseType = "normal";
    /// Class number read from the object name when it wakes ("Enemy57(Clone)" -> 57; the
    /// mystery box 1000, the heal generator 1010, the mech orb 1020); 0 for any other name.
    int kindOfCharacter = 0;
    /// Character number of the current life; -999 before the first start.
    int arrayNumForAllObjectsInfo = -999;
    /// The second start value (weapon, shield kind, parent number, cape or kind by class).
    int kindOfWeapon = 0;
    int initCount = 0;
    /// Scaled seconds a stand-in character lives.
    float lifeSeconds = 30.0f;

    void Awake() override;
    void OnDisable() override;
    /// Called by the spawner right after it stored this dispatcher at objNum.
    void Init(int objNum, int kindOfWeapon);

    int GetArrayNumForAllObjectsInfo() const { return arrayNumForAllObjectsInfo; }
    /// A hit that got through the hurt box; the concrete class applies it.
    void Damaged(AttackInfo& /*attackInfo*/) {}

    /// The class number an object of this name gets, or 0.
    static int KindOfName(const std::string& objectName);

private:
    engine::Routine IE_Live();
    engine::Coroutine CO_Live;
};
