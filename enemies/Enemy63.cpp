/*
 * Adds a ring of homing balls to a mage boss and keeps it from repeating a spell more than twice.
 * Attack counts sameAttackCount down, CastingMultipleHommingMagic counts it up, and each hands
 * over to the other at its limit. ShootMagic3 fires the ring.
 */
#include "enemies/Enemy63.hpp"

#include "characters/AnimClips.hpp"
#include "characters/Cloak.hpp"
#include "characters/Player.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/VariousInfo.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/Transform.hpp"

using Anim = Consts::Anim;
using engine::Random;

void Enemy63::ChangeMotionOfEnemy(int /*num*/) {
    SetSlot("Figgan_SpecialMotion0", AnimClips::Get().specialAttack, 2);
    SetSlot("Figgan_SpecialMotion1", AnimClips::Get().specialAttack, 14);
}

void Enemy63::AfterSetUp() {
    MageBoss::AfterSetUp();
    sameAttackCount = 0;
    size_t n = static_cast<size_t>(appearedCount);
    if (SCRT_Cloak && n < VariousInfo::cloakInfo.size()) SCRT_Cloak->ChangeColor(VariousInfo::cloakInfo[n].C);
}

// A hitCount of 0 never passes, 1 passes one time in three, and 3 or more always pass.
bool Enemy63::EarlyTeleport() { return Random::RangeInt(0, 3) < hitCount; }

AreaBoss::Move Enemy63::CastAtRange() {
    if (Random::RangeInt(0, 2) == 0) {
        Attack();
        return Move::SkyStrike;
    }
    CastingMultipleHommingMagic();
    return Move::Ring;
}

void Enemy63::Attack() {
    if (!Player::Alive()) return;
    if (sameAttackCount < -1) {
        // Two strikes leave -2, so the third call turns into a ring; starting from 0, that ring
        // counts as 1.
        sameAttackCount = 0;
        CastingMultipleHommingMagic();
        return;
    }
    --sameAttackCount;
    MageBoss::Attack();
}

void Enemy63::CastingMultipleHommingMagic() {
    if (!Player::Alive()) return;
    if (sameAttackCount > 1) {
        sameAttackCount = 0;
        Attack();
        return;
    }
    ++sameAttackCount;
    attackingNow = true;
    Play(Anim::specialMotion[1], 0.0f);
    AttackZoneController("CircleCol", 1.0f, 0.0f, 0.0f, "Default");
    SlowMotionControl(0.4f - 0.02f * static_cast<float>(difficultyLevel));
}

void Enemy63::ShootMagic3() {
    // One draw shifts the whole ring, so the balls keep their spacing: with 10, the 90 degree ball
    // leaves at 100 before mirroring.
    addAngle = Random::RangeInt(-49, 50);
    bool facingLeft = tf->localScale().x > 0.0f;
    engine::Vec3 p = tf->position();
    engine::Transform* target = Player::Get().transform();
    for (float a : elctricBallAngleList) {
        engine::Vec3 d = Calc::AngleToVelocity(a + static_cast<float>(addAngle));
        Generator::Get().SpawnObj(
            Consts::Obj::HommingMagic3, {p.x, p.y + 2.0f},
            {12.0f, static_cast<float>(arrayNumForAllObjectsInfo), static_cast<float>(AttackPower(1.0f, 1.5f)),
             facingLeft ? -d.x : d.x, d.y, 50.0f, 0.5f + 0.1f * static_cast<float>(appearedCount)},
            target);
    }
}
