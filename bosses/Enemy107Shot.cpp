// The plasma rifle's shots.
#include "bosses/Enemy107.hpp"

#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Transform.hpp"
#include "weapons/HomingSteer.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {
enum ShotKind { kPulse, kBall };
}  // namespace

void Enemy107::ShootPlasma(int angle) {
    // A positive x scale faces -x.
    const bool left = tf->localScale().x > 0.0f;
    // These are world angles: 0 points along +x, 180 along -x and -90 straight down.
    const float forward = left ? 180.0f : 0.0f;
    // Balls start at the weapon itself and pulses at the muzzle; without a weapon both use the
    // muzzle.
    const engine::Vec2 weapon = SCRT_WeaponAbility ? SCRT_WeaponAbility->transform()->position().xy() : Muzzle();
    auto along = [&](float degrees) { return HomingSteer::Direction(degrees) * plasmaPulseMoveSpeed; };
    engine::Vec2 recoil{};
    switch (angle) {
        case 0: {
            engine::Vec2 v = along(forward);
            Shot(kPulse, Muzzle(), v);
            // A fifth of the shot's speed, backwards: a pulse at 35 (level 5) pushes the boss off
            // at 7.
            recoil = {-0.2f * v.x, 0.0f};
            break;
        }
        case -90:
            Shot(kPulse, Muzzle(), along(-90.0f));
            recoil = {0.0f, 20.0f};
            break;
        case 360:
        case 30:
        case -30: {
            // The tilt is mirrored for a boss facing -x: angle 30 flies at 20 degrees to the right
            // or at 160 to the left, and climbs either way.
            const float up = angle == 360 ? 0.0f : (angle > 0 ? 20.0f : -20.0f);
            engine::Vec2 v = along(left ? 180.0f - up : up);
            Shot(kBall, weapon, v);
            recoil = v * -0.1f;
            break;
        }
        default: Shot(kBall, weapon, {}); break;
    }
    // This replaces the whole velocity, so a run or a fall ends with the shot; a ball that stands
    // still leaves the recoil at zero and halts the boss.
    if (rb) rb->SetVelocity(recoil);
    Audio::Get().PlaySFX(Consts::Sfx::PlasmaPulse, 1.0f, 1.0f, 0.0f, transform()->position().xy());
}

void Enemy107::Shot(int kind, engine::Vec2 at, engine::Vec2 v) {
    Generator& g = Generator::Get();
    const float me = static_cast<float>(arrayNumForAllObjectsInfo);
    // Each shot rolls its own share of this: 1.2 to 1.5 for a pulse, 0.8 to 1 for a ball.
    const float power = WeaponPower();
    if (kind == kPulse) {
        g.SpawnObj(Consts::Obj::PlasmaPulse, at,
                   {12.0f, me, engine::Random::RangeFloat(1.2f, 1.5f) * power, v.x, v.y, 100.0f, 0.3f});
    } else {
        g.SpawnObj(Consts::Obj::LightningBall, at,
                   {12.0f, me, engine::Random::RangeFloat(0.8f, 1.0f) * power, v.x, v.y, 100.0f, 0.3f, 0.0f, 0.0f, 0.0f,
                    0.0f});
    }
}
