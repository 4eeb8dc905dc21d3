#pragma once
#include <vector>

#include "engine/anim/AnimEventTable.hpp"
#include "weapons/AttackObject.hpp"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

/// Pool kind 32: one energy-blast column. On a hostile layer it shows its warning zone for
/// 0.5 s, then bursts out of the ground; its burst clip switches the hit on and off and ends it.
class EnergyBlast1 final : public AttackObject, public engine::AnimEventReceiver {
public:
    EnergyBlast1() : AttackObject(1) {}

    engine::Animator* at = nullptr;
    /// The column picture.
    engine::SpriteRenderer* sr = nullptr;
    engine::SpriteRenderer* SR_IMG_AttackZone = nullptr;

    void Awake() override;
    /// data: [0] width (scale x), [1] power, [2] attack layer, [3] owner's character number.
    void Init(std::vector<float> data);
    void Show();
    /// Battleship mode only: the column's cells from 3 above its base, for 1.5 s.
    void SetDangerPos();

    // Events of the burst clip.
    void ColOn();
    void ColOff();
    void EndBlast();
    const engine::AnimEventTable& animEventTable() const override;
    static const engine::AnimEventTable& Table();

private:
    engine::Routine IE_Show();
    int layer_ = 12;
};
