#pragma once
#include <array>

#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "weapons/ElectricLineList.hpp"

class ElectricChainer;

/// Three balls shot at the player one after another, again and again; two balls that both rest
/// are joined by a lightning line. Nothing creates it; it starts itself in a scene that holds it
/// with its three balls and lines.
class ElectricChainMech final : public engine::Behaviour {
public:
    static constexpr int kBalls = 3;

    std::array<ElectricChainer*, kBalls> SCRT_ElectricChainerList{};
    /// Line i joins ball i and ball (i + 1) % 3.
    std::array<ElectricLineList, kBalls> electricLineList{};
    /// The height of the line picture, taken from line 0 when the object wakes.
    float defaultLightningLineEffectSizeY = 1.0f;

    void Awake() override;
    void Start() override;
    /// Shoots ball i at the player at speed 100.
    void ShootMech(int i);

private:
    engine::Routine IE_Shoot();
    engine::Routine IE_ShowElectricLine(int id0, int id1);
    void HideLine(int id);
};
