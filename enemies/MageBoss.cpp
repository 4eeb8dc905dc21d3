/*
 * Drives a staff-carrying boss that reacts to distance and hits by teleporting or casting. Tick
 * takes the first rule that applies, in the order freeze, early teleport, busy, player gone, hit
 * taken, range. Damaged raises hitCount and Tick clears it, which is how a hit becomes a teleport
 * on a later tick. The cast methods only play a clip and set timing, while ShootMagic1 and
 * ShootMagic2 spawn the bolts, with the warning time that AfterSetUp took from the level tables.
 */
#include "enemies/MageBoss.hpp"

#include <algorithm>

#include "characters/AttackInfo.hpp"
#include "characters/Player.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"

using Anim = Consts::Anim;
using engine::Random;

std::string MageBoss::AppearanceKey(int /*value*/) const { return gameObject()->name(); }

// The first appearance gives the plain staff id and each later one moves on by a full set of
// weapon types, so the third gives StaffId() plus twice amountOfTypeOfWeapon. appearedCount has to
// be at least 1 here.
int MageBoss::WeaponIdFor(int /*value*/) const { return StaffId() + GM::amountOfTypeOfWeapon * (appearedCount - 1); }

float MageBoss::LevelOneBonus(int /*power*/, bool /*blocked*/) const { return 0.0f; }

void MageBoss::AfterSetUp() {
    hitCount = 0;
    // Levels past the tables keep the last row and negative ones use the first: level 2 gives 0.8,
    // 0.08 and 0.4, level 20 gives 0.35, 0.22 and 0.
    size_t row = static_cast<size_t>(std::clamp(difficultyLevel, 0, kLevelRows - 1));
    lightning1AttackZoneShowTime = lightning1AttackZoneShowTimeList[row];
    lightning1castAnimationStartTime = lightning1castSlowMotionTimeList[row];
    lightning2castSlowMotionTime = lightning2castSlowMotionTimeList[row];
}

float MageBoss::Entrance() {
    Teleport();
    return 1.0f;
}

AreaBoss::Move MageBoss::Tick() {
    if (freezingTime > 0.0f) {
        // Counts on one call per kTickSeconds. A freeze of 0.5 costs three ticks, leaving 0.3, 0.1
        // and then less than zero.
        freezingTime -= kTickSeconds;
        return Move::Stunned;
    }
    // Tested ahead of CheckAction, so it can break off an action in progress. Clearing hitCount
    // keeps the same hits from causing a second teleport on the next tick.
    if (EarlyTeleport()) {
        hitCount = 0;
        Teleport();
        return Move::Teleport;
    }
    if (CheckAction("")) return Move::Busy;
    if (!Player::Alive()) return Move::None;
    LookAtThePlayer(true);
    // Hits taken while busy wait here for the first free tick, and any number of them makes one
    // teleport.
    if (hitCount > 0) {
        hitCount = 0;
        Teleport();
        return Move::Teleport;
    }
    // Too close, or not far enough into view, falls through to the teleport at the end, which
    // looks for a better spot.
    if (DistanceToPlayer() >= kKeepAway && isVisibleOnScreen.x > 2.0f && isVisibleOnScreen.y > 2.0f) {
        motionCommander = 1;
        if (PlayerInTheEnemyAttackZone(arrayNumForAllObjectsInfo, 20.0f, 0.0f) && AllAreasInfo::areaNumber > 2) {
            CastingFrontLightning();
            return Move::FrontBolt;
        }
        return CastAtRange();
    }
    Teleport();
    return Move::Teleport;
}

void MageBoss::Teleport() {
    // A dead mage must stay where it fell.
    if (hp <= 0.0f) return;
    BodyTrailSwtich(2.0f);
    Play(Anim::idle[0], 0.0f);
    engine::Vec3 player = Player::Get().transform()->position();
    float camX = Cam::Get().tf->position().x;
    float x, y;
    // One branch lands beside the player at a distance that starts at kKeepAway, so the next tick
    // can cast. The other lands anywhere within 20 units of the camera's x and may end up too
    // close, in which case Tick teleports again.
    if (Random::RangeInt(0, 2) == 0) {
        // Beside the player, on the side toward the middle of the view.
        float c = static_cast<float>(Random::RangeInt(10, 15));
        x = player.x > camX ? player.x - c : player.x + c;
        y = player.y;
    } else {
        x = camX + Random::RangeFloat(-20.0f, 20.0f);
        y = static_cast<float>(Random::RangeInt(1, 16));
    }
    // The player's own height can be below 1, so the first branch needs this floor.
    y = std::max(y, 1.0f);
    tf->SetPosition({x, y, 0.0f});
    // Hovering there: the staff keeps the mage out of gravity.
    if (rb) rb->SetVelocity({0.0f, 0.0f});
}

void MageBoss::Attack() {
    if (!Player::Alive()) return;
    // An attack number outside the list falls back to clip 0. A negative one does too, since the
    // cast turns it into a huge value.
    size_t n = static_cast<size_t>(currentAttackNumber) < Anim::weaponAttack.size()
                   ? static_cast<size_t>(currentAttackNumber)
                   : 0;
    Play(Anim::weaponAttack[n], lightning1castAnimationStartTime);
}

void MageBoss::CastingFrontLightning() {
    if (!Player::Alive()) return;
    attackingNow = true;
    Play(Anim::specialMotion[0], 0.0f);
    AttackZoneController("BoxCol", 25.0f, 2.0f, 0.0f, "Default");
    SlowMotionControl(lightning2castSlowMotionTime);
}

void MageBoss::ShootMagic1() {
    engine::Vec3 p = Player::Get().transform()->position();
    float power = SkyStrikePower() * static_cast<float>(AttackPower(1.0f, 1.5f));
    // Spawned at height 0 and further left the higher the player is: a player at (20, 4) gives x =
    // 20 - 3 - 2 = 15. The sixth value carries the level's warning time.
    Generator::Get().SpawnObj(
        Consts::Obj::Lightning1, {p.x - 3.0f - 0.5f * p.y, 0.0f},
        {1.0f, static_cast<float>(arrayNumForAllObjectsInfo), power, 12.0f, 0.0f, lightning1AttackZoneShowTime, 0.0f});
}

void MageBoss::ShootMagic2() {
    // Without a hand bone the bolt leaves from the body's own position.
    engine::Transform* hand = TF_InHands[0] ? TF_InHands[0] : tf;
    // A positive x scale means the rig faces left, hence 180 degrees.
    float angle = tf->localScale().x > 0.0f ? 180.0f : 0.0f;
    Generator::Get().SpawnObj(Consts::Obj::Lightning2, hand->position().xy(),
                              {angle, static_cast<float>(arrayNumForAllObjectsInfo),
                               static_cast<float>(AttackPower(1.0f, 1.5f)), 12.0f, 0.0f, 0.0f, 0.0f});
}

void MageBoss::Damaged(AttackInfo& attackInfo) {
    if (hp <= 0.0f) return;
    // Counted also for a hit a shield then takes.
    ++hitCount;
    // Kept before the base handles the hit, because that may change the velocity. It is put back
    // only while the mage lives, so a killing blast still throws the body.
    engine::Vec2 before = rb ? rb->velocity() : engine::Vec2{};
    AreaBoss::Damaged(attackInfo);
    // A blast only plays the damaged clip: a mage is never knocked back.
    if (attackInfo.kindOfWeapon == 1000 && rb && hp > 0.0f) rb->SetVelocity(before);
}
