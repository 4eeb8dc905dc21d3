#pragma once
#include <vector>

#include "engine/core/None.hpp"
#include "weapons/AttackObject.hpp"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

/// Pool kind 119: a lightning that jumps from its spawn point to the nearest enemy, from there to
/// the nearest one it has not struck yet, and so on, one jump every 0.1 s. Each struck enemy
/// takes the power and a short lightning stun; each jump is drawn as a line. It always belongs
/// to the player.
class ChainLightningGenerator final : public AttackObject {
public:
    /// Line objects of the copy: they cap the jumps.
    static constexpr int kLines = 5;
    static constexpr float kJumpSeconds = 0.1f;

    ChainLightningGenerator() : AttackObject(2) {}

    std::vector<engine::Transform*> TF_LightningLineList;
    std::vector<engine::Animator*> AT_LightningLineList;
    std::vector<engine::SpriteRenderer*> SR_LightningLineList;
    /// Struck character numbers in jump order; -999 for a jump not made.
    std::vector<int> foundEnemyNumberList;
    /// Struck points; (-9999, -9999) for a jump not made.
    std::vector<engine::Vec3> hitPosList;
    /// Height of every line drawn.
    float defaultLineEffectSizeList = 1.0f;
    float maxDistanceForFind = 0.0f;
    int chainLightningAmount = 0;
    int temp = engine::kNone;
    engine::Vec2 startPos{};
    bool attacking = false;
    float distance = 0.0f;
    engine::Vec2 betweenPos{};
    int angle = 0;

    void Awake() override;
    void Init(float layerNumber, float arrayNumber, float power, float chainLightninglineAmount,
              float maximumDistanceForFind);
    /// 999 hides every line; otherwise that line only.
    void HideLightningLine(int num);
    void DeActive() override;

private:
    void AttackToEnemy(int i);
    void ShowLightningLine(int i, engine::Vec2 from, engine::Vec2 to);
    engine::Routine IE_Show();
    engine::Routine IE_FindEnemies();
    engine::Routine IE_Deactive();
};
