// The missile launcher's shots.
#include "bosses/Enemy109.hpp"

#include "characters/Player.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/Transform.hpp"

using Anim = Consts::Anim;

// Reflects the angle across the vertical axis but keeps its sign, so input within -180 to 180
// stays in that range: 30 becomes 150, -30 becomes -150 and 0 becomes 180.
float Enemy109::Mirror(float angle, bool facingLeft) {
    if (!facingLeft) return angle;
    return angle >= 0.0f ? 180.0f - angle : -180.0f - angle;
}

// Levels up to 1 give one missile, and each further pair of levels adds one, up to six from level
// 10. From level 4 on, the wider offsets carry the lower turn factors.
std::vector<Enemy109::FanShot> Enemy109::FanOf(int level) {
    if (level <= 1) return {{0, 1}};
    if (level <= 3) return {{-30, 1}, {30, 0.7f}};
    if (level <= 5) return {{0, 1}, {-50, 0.7f}, {50, 0.7f}};
    if (level <= 7) return {{-20, 1}, {20, 1}, {-60, 0.7f}, {60, 0.7f}};
    if (level <= 9) return {{0, 1}, {-30, 0.7f}, {30, 0.7f}, {-70, 0.5f}, {70, 0.5f}};
    return {{-20, 1}, {20, 1}, {-50, 0.7f}, {50, 0.7f}, {-80, 0.5f}, {80, 0.5f}};
}

void Enemy109::ShootHommingMissle1(int eventAngle) {
    // A positive x scale means the boss faces left.
    const float angle = Mirror(static_cast<float>(eventAngle), tf->localScale().x > 0.0f);
    if (at && at->IsName(Anim::specialMotion[2])) {
        for (const FanShot& s : FanOf(difficultyLevel)) Shoot(angle + s.offset, s.turn);
        return;
    }
    if (at && at->IsName(Anim::specialMotion[3])) {
        LookAtThePlayer(true);
        // The first shot of a series keeps the exact event angle; the repeats scatter by -30 to 29
        // whole degrees.
        const float offset = shootSkyHommingCount == 0 ? 0.0f : static_cast<float>(engine::Random::RangeInt(-30, 30));
        Shoot(angle + offset, engine::Random::RangeFloat(0.5f, 1.0f));
        // The cape count read at set-up: a damaged store cannot make the series endless.
        if (static_cast<float>(unlockedCount) * 0.5f > static_cast<float>(shootSkyHommingCount)) {
            // Replaying the state lets its event call this method again. With unlockedCount 3 the
            // limit is 1.5, so counts 0 and 1 repeat and count 2 ends the series after three
            // shots.
            ++shootSkyHommingCount;
            Play(Anim::specialMotion[3], 0.4f);
        } else {
            shootSkyHommingCount = 0;
        }
        return;
    }
    Shoot(angle, 1.0f);
}

void Enemy109::Shoot(float angle, float rotationFix) {
    engine::Transform* player = Player::Get().transform();
    // The power factor is rolled per missile, so those of one fan can differ in strength.
    Generator::Get().SpawnObj(Consts::Obj::HommingMissle1, Muzzle(),
                              {12.0f, static_cast<float>(arrayNumForAllObjectsInfo), angle, hommingMissle1MoveSpeed,
                               engine::Random::RangeFloat(0.8f, 1.0f) * WeaponPower(), rotationFix},
                              player);
}
