#include "characters/Player.hpp"

#include "engine/scene/GameObject.hpp"

Player::~Player() {
    if (instance == this) instance = nullptr;
}

void Player::Awake() {
    if (!instance) instance = this;
    if (!tf) tf = gameObject()->transform();
}
