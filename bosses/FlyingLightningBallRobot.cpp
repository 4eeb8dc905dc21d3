/*
 * Runs a drone that trails its boss and fires volleys on command. Init starts two standing
 * routines, one following the owner and one facing the player, while co[2] holds the current
 * volley. The flag shootingON marks a running attack: it halts the following and makes new orders
 * drop, and shootingShort additionally freezes the facing while shots are lined up. Both volleys
 * ease to a firing spot, give a warning, shoot, and hand over to IE_FinishVolley.
 */
#include "bosses/FlyingLightningBallRobot.hpp"

#include <algorithm>
#include <cmath>

#include "bosses/Enemy106.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/Player.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/Layers.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

using engine::Random;

namespace {
// The share of the remaining gap closed per physics step: a gap of 10 shrinks to 9.5, then 9.025,
// so the drone lags softly and slows as it nears the point.
constexpr float kHoverShare = 0.05f;
constexpr float kHoverAbove = 7.0f;
constexpr float kHoverBehind = 4.0f;
constexpr float kFanDegrees = 50.0f;
constexpr float kRecoil = 20.0f;
constexpr float kDrift = 5.0f;
constexpr float kSmallVolleyGap = 0.12f;
constexpr float kSmallSpotY = 8.0f;

// The warning before each shot of a volley, shorter with the level's enemy speed.
float SalvoWarning() { return 0.5f - 3.0f * RealTimeData::enemySpeedTimeByLevel; }

// Uses the world origin when the camera has no transform.
engine::Vec2 CameraCentre() { return Cam::Get().tf ? Cam::Get().tf->position().xy() : engine::Vec2{0.0f, 0.0f}; }
engine::Vec2 ScreenSize() { return Cam::Get().screenSize; }
}  // namespace

void FlyingLightningBallRobot::Init(engine::Transform* parentCharacter, std::vector<float> data) {
    // Pads a short list with zeros, so the reads up to data[4] stay in range whatever the spawner
    // passed.
    data.resize(5, 0.0f);
    TF_ParentCharacter = parentCharacter;
    SCRT_ParentCharacter = parentCharacter ? parentCharacter->gameObject()->GetComponent<TypeOfEnemy>() : nullptr;
    SetUp(static_cast<int>(data[0]), 0.5f, 100.0f, data[4]);
    // Gives the boss its handle for ordering volleys. A missing owner is fine here, as
    // dynamic_cast of null yields null.
    if (auto* boss = dynamic_cast<Enemy106*>(SCRT_ParentCharacter)) boss->SetFlyingLightningBallRobot(this);
    moveSpeed = data[1];
    notUse = static_cast<int>(data[2]);
    lightningBallMoveSpeed = data[3];
    const int level = HiddenLevelController::Get().hiddenLevel;
    // Level 0 waits 0.5 s between shots, level 4 only 0.1 s.
    shootIntervalTime = 0.5f / static_cast<float>(level + 1);
    co[0] = StartCoroutine(IE_LookAtThePlayer());
    co[1] = StartCoroutine(IE_FollowingTheCharacter());
}

bool FlyingLightningBallRobot::OwnerDead() const {
    // Without a boss it has nobody to follow or obey.
    if (!SCRT_ParentCharacter) return true;
    // A boss that was switched off counts as dead too, even with health left.
    return SCRT_ParentCharacter->hp <= 0.0f || !SCRT_ParentCharacter->gameObject()->activeInHierarchy();
}

engine::Vec2 FlyingLightningBallRobot::HoverPoint() const {
    if (!TF_ParentCharacter) return Position2D();
    const engine::Vec2 p = TF_ParentCharacter->position().xy();
    // A scale x of zero or more means facing left, so behind is to the right: a boss at (10, 2)
    // facing left gives (14, 9).
    const bool facingLeft = TF_ParentCharacter->localScale().x >= 0.0f;
    return {p.x + (facingLeft ? kHoverBehind : -kHoverBehind), p.y + kHoverAbove};
}

engine::Routine FlyingLightningBallRobot::IE_FollowingTheCharacter() {
    while (followingTheCharacter) {
        // Tested every physics step, also during a volley, so the drone does not outlast its boss
        // by finishing an attack.
        if (OwnerDead()) {
            DeActive();
            co_return;
        }
        if (!shootingON) {
            const engine::Vec3 at = tf->position();
            const engine::Vec2 here = at.xy() + (HoverPoint() - at.xy()) * kHoverShare;
            tf->SetPosition({here.x, here.y, at.z});
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine FlyingLightningBallRobot::IE_LookAtThePlayer() {
    // The drone keeps its spawn facing for the first 2 s.
    co_await YieldInstructionCache::WaitForSeconds(2.0f);
    while (true) {
        const Player& player = Player::Get();
        // A dead player is not watched, but a revived one is again.
        if (!shootingShort && player.hp > 0.0f) {
            const float sx = player.transform()->position().x > tf->position().x ? -1.0f : 1.0f;
            tf->SetLocalScale({sx, 1.0f, 1.0f});
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void FlyingLightningBallRobot::ShootLightningBall(float shootingCount) {
    // The flag goes up here and not inside the routine, so a second order in the same frame is
    // already dropped. The float count is truncated: 3.9 gives 3.
    if (shootingON) return;
    shootingON = true;
    StopCoroutine(co[2]);
    co[2] = StartCoroutine(IE_ShootLightningBall(static_cast<int>(shootingCount)));
}

void FlyingLightningBallRobot::ShootSmallLightningBall(float shootingCount) {
    if (shootingON) return;
    shootingON = true;
    StopCoroutine(co[2]);
    co[2] = StartCoroutine(IE_ShootSmallLightningBall(static_cast<int>(shootingCount)));
}

engine::Routine FlyingLightningBallRobot::IE_ShootLightningBall(int n) {
    destAngle = firstAngle;
    // For n = 5 the step is 10 degrees and the shots leave at firstAngle plus 0, 10, 20, 30 and
    // 40. The test keeps n = 0 from dividing by zero.
    angleInterval = n > 0 ? kFanDegrees / static_cast<float>(n) : kFanDegrees;
    const engine::Vec2 cam = CameraCentre(), screen = ScreenSize();
    standingPosY = Random::RangeFloat(10.0f, 0.75f * screen.y);
    const float side = Random::RangeInt(0, 2) == 0 ? 1.0f : -1.0f;
    // Either side is equally likely. With screen.x 40 the spot lies 26 to 34 from the camera's
    // centre.
    standingPos = {cam.x + side * screen.x * Random::RangeFloat(0.65f, 0.85f), standingPosY, 0.0f};
    while (!EaseStep(standingPos.xy())) co_await YieldInstructionCache::WaitForFixedUpdate;

    const int owner = SCRT_CircleElectricAttackInfo->arrayNumber;
    for (int i = 0; i < n; ++i) {
        shootingShort = true;
        // The turn takes 1 / angleIntervalSpeed seconds, so a speed of 4 needs 0.25 s. The loop
        // leaves before f reaches 1, and the call after it sets the exact final angle.
        for (float f = 0.0f; f < 1.0f; f += engine::Time::fixedDeltaTime * angleIntervalSpeed) {
            TurnStep(destAngle, f);
            co_await YieldInstructionCache::WaitForFixedUpdate;
        }
        TurnStep(destAngle, 1.0f);
        ShowAttacking(true);
        if (IMG_AttackZone) IMG_AttackZone->SetEnabled(true);
        co_await YieldInstructionCache::WaitForSeconds(SalvoWarning());
        if (IMG_AttackZone) IMG_AttackZone->SetEnabled(false);
        // Taken from the same destAngle the drone turned to before the warning, so a player who
        // moves meanwhile does not bend the shot.
        const engine::Vec2 d = ShotDirection(destAngle);
        FireBigBall(Layers::HostileAttack, owner, d * lightningBallMoveSpeed);
        // Kicks the drone back against the shot; 0.1 s later the velocity is replaced by a slow
        // drift along it.
        if (rb) rb->SetVelocity(d * -kRecoil);
        PlaySFX(Consts::Sfx::ShootMagic1, 0.8f, 0.8f);
        co_await YieldInstructionCache::WaitForSeconds(0.1f);
        // Lets the drone face the player again until the next shot's turn begins.
        shootingShort = false;
        if (rb) rb->SetVelocity(d * kDrift);
        destAngle += angleInterval;
        co_await YieldInstructionCache::WaitForSeconds(shootIntervalTime);
    }
    // This routine leaves shootingON raised and passes co[2] on. With n = 0 it comes here straight
    // after reaching the spot.
    co[2] = StartCoroutine(IE_FinishVolley(angleIntervalSpeed));
}

engine::Routine FlyingLightningBallRobot::IE_ShootSmallLightningBall(int n) {
    clockwiseRotation = Random::RangeInt(0, 2) == 0;
    const Player& player = Player::Get();
    const engine::Transform* head = (player.TF_Head ? player.TF_Head : player.transform());
    const engine::Vec2 aim = head ? head->position().xy() : Position2D();
    // The aim is read once and offset by 20 degrees against the later rotation. For an aim of 0
    // and clockwiseRotation the crosses start at -20, 0 and 20, so the second volley crosses the
    // aimed angle.
    destAngle = Calc::FindAngleFromVelocity(aim - Position2D()) + (clockwiseRotation ? -20.0f : 20.0f);

    standingPos = {CameraCentre().x, kSmallSpotY, 0.0f};
    ShowCircleZone(kCircleZoneSize * 0.5f, 0.5f);
    ShowAttacking(true);
    while (!EaseStep(standingPos.xy())) co_await YieldInstructionCache::WaitForFixedUpdate;
    // One warning covers all the volleys, unlike the fan, which warns before every shot.
    co_await YieldInstructionCache::WaitForSeconds(SalvoWarning());
    ShowCircleZone(0.0f, 0.0f);
    shootingShort = true;

    const int owner = SCRT_CircleElectricAttackInfo->arrayNumber;
    const float power = 0.7f * static_cast<float>(SCRT_CircleElectricAttackInfo->power);
    const float speed = 0.85f * lightningBallMoveSpeed;
    for (int v = 0; v < n; ++v) {
        for (int j = 0; j < 4; ++j) {
            const float r = destAngle * engine::Mathf::Deg2Rad;
            Spawn(Consts::Obj::SmallLightningBall, Position2D(),
                  {static_cast<float>(Layers::HostileAttack), static_cast<float>(owner), power, speed * std::cos(r),
                   speed * std::sin(r), 0.0f, 0.0f, -1.0f});
            PlaySFX(Consts::Sfx::ShootMagic1);
            // Four steps of 90 make a full turn, so after the inner loop the angle is back at the
            // cross's start and only the 20 below shifts the next one.
            destAngle += 90.0f;
        }
        destAngle += clockwiseRotation ? 20.0f : -20.0f;
        // The floor matters at high levels: level 4 would give 0.1 s and gets 0.12 s, while level
        // 0 keeps its 0.5 s.
        co_await YieldInstructionCache::WaitForSeconds(std::max(shootIntervalTime, kSmallVolleyGap));
    }
    co[2] = StartCoroutine(IE_FinishVolley(angleIntervalSpeed));
}
