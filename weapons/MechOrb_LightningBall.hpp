#pragma once
#include <vector>

#include "bosses/LightningBallRobot.hpp"
#include "engine/core/None.hpp"

class Player;

/// A player-side copy of the lightning drone: it hovers behind and above the player and fires
/// fans of big lightning balls on the player's side, fast and with a hard recoil. Nothing in the
/// game creates or starts it; a scene that places it calls Init.
class MechOrb_LightningBall final : public LightningBallRobot {
public:
    /// Most shots a volley can aim: the first and one per entry of the angle list.
    static constexpr int kMaxShots = 15;

    /// Hover offset: 3 behind the player, 6 above.
    engine::Vec2 mechOrbStandingPos{-3.0f, 6.0f};
    /// Not owned.
    Player* SCRT_ParentCharacter = nullptr;
    /// Spawn data [2], kept.
    int lightningBallAmount = 0;
    int foundEnemyNumber = engine::kNone;
    /// The enemy it looks at; null when none.
    engine::Transform* target = nullptr;

    /// data: [1] move speed, [2] ball amount, [3] ball speed, [4] power ([0] is not read).
    /// Throws without a player.
    void Init(engine::Vec2 startPos, std::vector<float> data);
    /// A volley of shootingCount big balls (at most kMaxShots); dropped while an attack runs.
    void ShootLightningBall(float shootingCount);
    /// Starts turning the picture toward the closest enemy while not shooting (nothing calls it).
    void LookAtTheEnemy();
    engine::Vec2 HoverPoint() const;

private:
    engine::Routine IE_FollowingTheCharacter();
    engine::Routine IE_LookAtTheEnemy();
    engine::Routine IE_ShootLightningBall(int shootingCount);
};
