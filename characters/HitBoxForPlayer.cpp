/*
 * Takes arrayNumber -1, which FighterRig::Finish gives the player's zone, as the player's own.
 */
#include "characters/HitBoxForPlayer.hpp"

#include "characters/AttackInfo.hpp"
#include "characters/Player.hpp"

bool HitBoxForPlayer::IsOwnAttack(const AttackInfo& info) const { return info.arrayNumber == -1; }

void HitBoxForPlayer::Forward(AttackInfo& info) {
    if (SCRT_Player) SCRT_Player->Damaged(info);
}
