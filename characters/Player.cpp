#include "characters/Player.hpp"

#include "engine/scene/GameObject.hpp"

Player::~Player() {
    if (instance == this) instance = nullptr;
}

void Player::Awake() {
    if (!instance) instance = this;
    Humanoid::Awake();
}

// The player's damage, attacks and throws come with their own subsystem; until then a hit or
// an event reaches these entries and changes nothing.
void Player::Damaged(AttackInfo& /*attackInfo*/) {}
void Player::Attack() {}
void Player::Throwing(int /*kind*/, bool /*fromSkill*/) {}
void Player::ShootArrow1(int /*angle*/, int /*amount*/) {}
void Player::ShootBowRapidShot(int /*angle*/) {}
void Player::ShootEnergyBallForChargingAttack() {}
void Player::SwipeAttackGroundHitSkill(int /*kind*/) {}
void Player::PlayAnimation(const std::string& /*name*/) {}
void Player::FunctionWorks(int /*value*/) {}
