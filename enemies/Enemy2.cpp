/*
 * Sets up a common grunt whose animation type follows its axe.
 */
#include "enemies/Enemy2.hpp"

void Enemy2::Init(int arrayNum, int /*value*/) { SetUp(arrayNum, 1.2f, kBattleAxe, -1); }
