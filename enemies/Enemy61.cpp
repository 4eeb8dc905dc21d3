/*
 * Gives an archer boss its three-arrow spread, clips, cape colour and a dodge attack that ends in
 * either a dodge clip or LeapAndVolley.
 */
#include "enemies/Enemy61.hpp"

#include "characters/AnimClips.hpp"
#include "characters/Cloak.hpp"
#include "core/Consts.hpp"
#include "core/VariousInfo.hpp"
#include "engine/core/Random.hpp"

using Anim = Consts::Anim;

std::vector<float> Enemy61::VolleyAngles(float angle) const {
    // An angle of 15 gives 15, 30 and 0; an angle of 0 gives 0, 30 and -30.
    float s = angle == 15.0f ? 15.0f : 30.0f;
    return {angle, angle + s, angle - s};
}

void Enemy61::ChangeMotionOfEnemy(int /*num*/) {
    const AnimClips& clips = *AnimClips::instance;
    SetSlot("Figgan_Landing0", clips.landing, 2);
    SetSlot("Figgan_SpecialMotion0", clips.specialAttack, 0);
    SetSlot("Figgan_SpecialMotion1", clips.specialAttack, 5);
}

void Enemy61::AfterSetUp() {
    size_t n = static_cast<size_t>(appearedCount + 1);
    if (SCRT_Cloak && n < VariousInfo::cloakInfo.size()) SCRT_Cloak->ChangeColor(VariousInfo::cloakInfo[n].C);
}

void Enemy61::RandomSpecialDodgeAttack() {
    if (freezingTime > 0.0f) return;
    motionCommander = 1;
    attackingNow = true;
    LookAtThePlayer(true);
    if (engine::Random::RangeInt(0, 3) < 2 && isVisibleOnScreen.x >= 4.0f) {
        Play(Anim::specialMotion[1], 0.0f);
    } else {
        LeapAndVolley();
    }
}

AreaBoss::Move Enemy61::CloseRangeMove() {
    RandomSpecialDodgeAttack();
    return Move::Dodge;
}

void Enemy61::CloseCounter() {
    // Half the calls leap directly and a third of the rest do so inside the dodge, so an unfrozen
    // boss clear of the side leaps about two times in three.
    if (engine::Random::RangeInt(0, 2) == 0)
        RandomSpecialDodgeAttack();
    else
        LeapAndVolley();
}
