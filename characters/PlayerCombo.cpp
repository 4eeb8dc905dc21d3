/*
 * Carries swings and swipes on into their follow-ups: combo clips, the Sword combo's grab, ground
 * slams and the spin that bounces off the view's edges. LandingAndTakeOff offers each landing to
 * CanSwipeAttackGroundHitSkill and then to CanCustomLandingMotion, and both strike through
 * GroundHitAttack. CheckTheWall hands over to the spin's own bounds while the Spear's spin plays.
 * The grab, the slams and the spin work on the one SCRT_AttackInfo, rewriting its force in place,
 * so what one writes remains for the next user. Enemy rows and SCRT_EnemyList are matched by
 * index.
 */
#include <array>
#include <string_view>

#include "characters/AttackInfo.hpp"
#include "characters/ChargingGageController.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/RealTimeData.hpp"
#include "core/VariousInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

constexpr int kAxe = 2, kHammer = 4;
constexpr std::array<std::string_view, 4> kComboClips = {
    "Figgan_Combo_SwordSpinAttack0", "Figgan_Combo_AxeJumpSpinAttack0", "Figgan_Combo_SpearMultipleStab0",
    "Figgan_Combo_HammerAttack0"};

void Sound(int n, float low, float high, float start = 0.0f) {
    Audio::Get().PlaySFX(n, low, high, start, Player::SoundAt());
}
void Effect(int kind, engine::Vec2 at) { Generator::Get().SpawnObj(kind, at); }
void Shake(float duration, float mag) { Cam::Get().Shake(duration, mag); }

// Returns a reference, so assigning to the call writes straight into the shared table.
int& ComboProgress() { return RealTimeData::etc[Consts::Etc::ComboProgress]; }

// Grunts and the like may be hit by the grab but never carried.
bool NeverGrabbed(int classNumber) { return classNumber == 21 || classNumber == 22 || classNumber == 101; }

}  // namespace

bool Player::IsComboName(std::string_view animName) {
    for (std::string_view c : kComboClips) {
        if (animName == c) return true;
    }
    return false;
}

void Player::PlayAnimation(const std::string& animName) {
    // Cleared on every call, even when the test below turns the clip away.
    ComboProgress() = 0;
    // The name only decides whether a combo follows; the clip played is whichever one fills
    // special-motion slot 1. A comboLevel other than exactly 1 stops it.
    if (!IsComboName(animName) || !SCRT_WeaponAbility || SCRT_WeaponAbility->comboLevel != 1) return;
    attackingNow = true;
    if (at) at->Play(Consts::Anim::specialMotion[1], -1, 0.0f);
}

// Acts on the values 1, 4 and 5; any other value does nothing.
void Player::FunctionWorks(int value) {
    engine::Vec3 p = transform()->position();
    float scaleX = transform()->localScale().x;
    if (value == 1) {
        // Ends a grab still under way, so two routines do not strike the same enemies side by
        // side.
        StopCoroutine(CO_GrabAttackForSwordCombo);
        CO_GrabAttackForSwordCombo = StartCoroutine(IE_GrabAttackForSwordCombo());
    } else if (value == 4) {
        ChargingGageController::Get().ImmediatelyReset();
        // Turns the fighter by the swipe's velocity before that field is overwritten below.
        FaceTowardsX(velocityForSwipeAttack.x);
        engine::Vec2 d = velocityForSwipeAttack.normalized();
        // Mirrors the vertical part and shortens the direction to a length of 0.5: a swipe along
        // (0.6, 0.8) throws along (0.3, -0.4).
        velocityForSwipeAttack = engine::Vec2{d.x, -d.y} * 0.5f;
        ShootThrowingWeapon(velocityForSwipeAttack, 1, "NoPlayThrowingMotion");
    } else if (value == 5) {
        const std::vector<bool>& on = RealTimeData::shockStunTrap.ON;
        // A new trap is laid only while neither of the first two flags is on. The size tests let
        // the list be shorter than two.
        bool trapOut = (on.size() > 0 && on[0]) || (on.size() > 1 && on[1]);
        if (!trapOut) {
            float vx = rb ? rb->velocity().x : 0.0f;
            // Subtracting a multiple of the x scale steps ahead of the fighter, as the slams do:
            // at x 10 with scale -1 the trap goes to x 13.
            Generator::Get().SpawnObj(Consts::Obj::ShockStunTrap, {p.x - 3.0f * scaleX, 0.0f},
                                      {-1, vx, 20, static_cast<float>(AttackPower(1.0f, 1.0f)) * 0.2f, 1});
            Sound(Consts::Sfx::MechCharging, 0.99f, 1.02f);
        }
        float x = p.x - 2.5f * scaleX;
        Effect(Consts::Obj::GroundCrack, {x, 0.0f});
        Effect(Consts::Obj::DustEffect1, {x, 0.0f});
        Effect(Consts::Obj::ExplosionParticle, {x, 1.0f});
        Sound(Consts::Sfx::FootStep, 0.9f, 1.1f);
        Sound(Consts::Sfx::Explosion1, 0.99f, 1.02f, 0.2f);
        Shake(0.1f, 0.5f);
    }
}

// Works through the enemies one row at a time, giving each up to one hit per multiplier, 0.1 s
// apart, before the next row's turn. A row out of reach uses up its multipliers without waiting,
// so it costs no time.
engine::Routine Player::IE_GrabAttackForSwordCombo() {
    const auto& multiply = VariousInfo::GrabAttackForSwordComboPowerMultiplyList;
    for (int r = 0; r < AllObjectsInfo::ArrayLength; ++r) {
        for (size_t p = 0; p < multiply.size(); ++p) {
            // Row, own position and enemy are read afresh for each hit, since they can change or
            // vanish during the wait.
            const Enemy& row = AllObjectsInfo::enemy[static_cast<size_t>(r)];
            engine::Vec3 me = transform()->position();
            if (!(engine::Vec2::Distance(row.pos, {me.x, me.y}) < row.hitSize + 5.0f)) continue;
            EnemySelecter* enemy = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(r)];
            // Leaves the row altogether, skipping its remaining multipliers.
            if (row.hp <= 0.0f || !enemy || NeverGrabbed(enemy->kindOfCharacter)) break;
            // Once the combo clip has ended no further hit lands, though the wait still runs for a
            // row in reach.
            if (at && at->IsName(Consts::Anim::specialMotion[1]) && SCRT_AttackInfo) {
                float scaleX = transform()->localScale().x;
                // Pulls the enemy to one scale unit ahead of the fighter, 1.5 above the floor,
                // before it is launched at 60 to 80 degrees.
                enemy->transform()->SetPosition({me.x - scaleX, 1.5f, 0.0f});
                enemy->LoockAtThePlayer();
                enemy->HideAttackZone();
                engine::Vec3 v = Calc::AngleToVelocityWithLookingDirection(
                    static_cast<float>(engine::Random::RangeInt(60, 80)), scaleX);
                float s = engine::Random::RangeFloat(17.0f, 22.0f);
                // The force must be in the record before ShockBackFlying receives it, just as
                // power and weapon kind are set before Damaged.
                SCRT_AttackInfo->force = engine::Vec2{v.x, v.y} * s;
                enemy->ShockBackFlying(*SCRT_AttackInfo);
                // The fraction is cut off: a base power of 75 with a multiplier of 0.5 gives 37.
                SCRT_AttackInfo->power = static_cast<int>(static_cast<float>(AttackPower(1.0f, 1.5f)) * multiply[p]);
                SCRT_AttackInfo->kindOfWeapon = 0;
                enemy->Damaged(*SCRT_AttackInfo);
            }
            co_await YieldInstructionCache::WaitForSeconds(0.1f);
        }
    }
    CO_GrabAttackForSwordCombo = {};
}

// Takes the landing only if the swipe clip still plays and the swipe began above y 1; otherwise
// CanCustomLandingMotion is asked next. Past this test it returns true on every path, so it must
// set the floor flag itself or the same touchdown would count again at the next step.
bool Player::CanSwipeAttackGroundHitSkill() {
    if (!at || !at->IsName(Consts::Anim::swipeAttack[0]) || !(swipeAttackStartingPos.y > 1.0f)) return false;
    SetPhysicsMaterial(0);
    currentOnTheFloorFlag = true;
    engine::Vec3 p = transform()->position();
    transform()->SetPosition({p.x, 0.0f, p.z});
    // Only the fall is stopped; sideways speed carries on.
    if (rb) rb->SetVelocity({rb->velocity().x, 0.0f});
    Shake(0.1f, 0.8f);
    struct Slam {
        float ahead;
        int sound;
        float pitch, start, boomStart;
    };
    // By weapon kind 0 to 4: how far ahead the ground is struck, the first sound and when the boom starts.
    static constexpr std::array<Slam, 5> kSlams{{{0, Consts::Sfx::FootStep, 0, 0, 0.08f},
                                                 {5, Consts::Sfx::SpearHitGround1, 0.85f, 0.175f, 0.04f},
                                                 {2, Consts::Sfx::SpearHitGround1, 0.82f, 0.16f, 0.025f},
                                                 {7, Consts::Sfx::SpearHitGround1, 0.81f, 0.16f, 0.04f},
                                                 {2, Consts::Sfx::SpearHitGround1, 0.8f, 0.16f, 0.02f}}};
    int kind = GetKindOfWeaponNumber();
    // The Bow, Staff and Blade, kinds 5 to 7, have no slam: the landing is taken with its shake,
    // but without a strike or a new clip.
    if (kind < 0 || kind >= static_cast<int>(kSlams.size())) return true;
    if (kind == 0) {
        // In this stage bare hands get the ordinary landing clip in place of the slam.
        if (RealTimeData::kindOfStage == Consts::Stage::BattleShipAttack) {
            at->Play(Consts::Anim::landing[0], -1, 0.0f);
            Sound(Consts::Sfx::FootStep, 0.9f, 1.1f);
            return true;
        }
        ComboProgress() = 0;
    }
    const Slam& s = kSlams[static_cast<size_t>(kind)];
    // The Axe strikes 2 ahead: at x 4 with scale -1 the blow falls at x 6.
    GroundHitAttack({p.x - s.ahead * transform()->localScale().x, 0.0f});
    // Bare hands vary the pitch at random, so the zeros for pitch and start in their table row are
    // not used.
    if (kind == 0)
        Sound(s.sound, 0.9f, 1.1f);
    else
        Sound(s.sound, s.pitch, s.pitch, s.start);
    Sound(Consts::Sfx::Explosion1, 0.96f, 1.0f, s.boomStart);
    at->Play(Consts::Anim::specialMotion[2], -1, 0.0f);
    return true;
}

// Ends the Axe or Hammer combo clip at touchdown. Unlike the slam it clears attackingNow, so the
// next tap is accepted at once, and it starts no clip of its own.
bool Player::CanCustomLandingMotion() {
    int kind = GetKindOfWeaponNumber();
    if (!at || !at->IsName(Consts::Anim::specialMotion[1]) || (kind != kAxe && kind != kHammer)) return false;
    attackingNow = false;
    currentOnTheFloorFlag = true;
    SetPhysicsMaterial(0);
    engine::Vec3 p = transform()->position();
    transform()->SetPosition({p.x, 0.0f, p.z});
    if (rb) rb->SetVelocity({rb->velocity().x, 0.0f});
    GroundHitAttack({p.x - 5.0f * transform()->localScale().x, 0.0f});
    Effect(Consts::Obj::DustEffect1, {p.x, 0.0f});
    Sound(Consts::Sfx::SpearHitGround1, 0.82f, 0.82f, 0.16f);
    Sound(Consts::Sfx::Explosion1, 0.96f, 1.0f, 0.025f);
    Shake(0.1f, 0.2f);
    return true;
}

// Distance from the struck point decides the outcome. With a hitSize of 2, an enemy nearer than 5
// is damaged, one from 5 to below 6 is only pushed, and one farther out is left alone. Enemies of
// kind 50 and above are not pushed.
void Player::GroundHitAttack(engine::Vec2 pos) {
    Effect(Consts::Obj::GroundCrack, pos);
    Effect(Consts::Obj::DustEffect1, pos);
    Effect(Consts::Obj::ExplosionParticle, {pos.x, 1.0f});
    // The effects appear regardless; damage and pushes need the attack record.
    if (!SCRT_AttackInfo) return;
    // Pushes point away from a spot one unit below the floor at the fighter's x, so a target on
    // the floor is lifted too: 3 to the side gives the direction (3, 1), scaled to length 15.
    float px = transform()->position().x;
    for (int r = 0; r < AllObjectsInfo::ArrayLength; ++r) {
        const Enemy& row = AllObjectsInfo::enemy[static_cast<size_t>(r)];
        EnemySelecter* enemy = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(r)];
        if (row.hp <= 0.0f || !enemy) continue;
        float d = engine::Vec2::Distance(row.pos, pos);
        if (d < row.hitSize + 3.0f) {
            enemy->Damaged(*SCRT_AttackInfo);
        } else if (d < row.hitSize + 4.0f && enemy->kindOfCharacter < 50) {
            // The push stays in the record for the rows after this one.
            SCRT_AttackInfo->force = (row.pos - engine::Vec2{px, -1.0f}).normalized() * 15.0f;
            enemy->ShockBackFlying(*SCRT_AttackInfo);
        }
    }
}

// Corrects copies of position and velocity on both axes and writes them back once at the end, so a
// corner can turn the spin on both axes in one step. Speed is kept in full, where CheckTheWall
// halves it.
void Player::CheckTheWallForChargingSpinAttack() {
    Cam& cam = Cam::Get();
    if (!rb) return;
    engine::Vec3 p = transform()->position();
    engine::Vec2 v = rb->velocity();
    engine::Vec3 c = TF_CenterBone ? TF_CenterBone->position() : p;
    float top = cam.screenSize.y;
    if (p.y > top - 3.0f) {
        p.y = top - 3.0f;
        // Only outward motion is reversed; a body already on its way back would otherwise be
        // flipped into the edge again.
        if (v.y > 0.0f) {
            Effect(Consts::Obj::ExplosionEffect3, {c.x, top - 1.0f});
            Sound(Consts::Sfx::HitTheWall, 1.0f, 1.0f);
            v.y = -v.y;
        }
    } else if (p.y < 2.0f) {
        p.y = 2.0f;
        if (v.y < 0.0f) {
            // Judged before the sign flips. A fall faster than 3 cracks the ground and shakes the
            // view, while a slower one bounces without effects.
            bool hard = v.y < -3.0f;
            v.y = -v.y;
            if (hard) {
                Effect(Consts::Obj::GroundCrack, {p.x, 0.0f});
                Effect(Consts::Obj::ExplosionParticle, {p.x, 1.0f});
                Effect(Consts::Obj::DustEffect1, {p.x, 0.0f});
                Sound(Consts::Sfx::SpearHitGround1, 0.9f, 1.1f);
                Sound(Consts::Sfx::GroundHit1, 0.9f, 1.1f);
                Shake(0.1f, 0.3f);
            }
        }
    }
    float camX = cam.tf ? cam.tf->position().x : 0.0f;
    // Used as the distance from the camera to either side, so it is half the view's width.
    float half = cam.screenSize.x;
    // At a side the spin turns inward, and so does the push it deals.
    auto bounce = [&](float edge, float inside, bool movingOut, bool faceRight) {
        p.x = inside;
        if (!movingOut) return;
        v.x = -v.x;
        FaceTowardsX(faceRight ? 1.0f : -1.0f);
        if (SCRT_AttackInfo) SCRT_AttackInfo->force.x = -SCRT_AttackInfo->force.x;
        Effect(Consts::Obj::ExplosionEffect3, {edge, c.y});
        Sound(Consts::Sfx::HitTheWall, 1.0f, 1.0f);
    };
    // With the camera at 0 and a half width of 30, a spin past -28 is put back at -28 and its
    // spark shows at -29.
    if (p.x < camX - half + 2.0f)
        bounce(camX - half + 1.0f, camX - half + 2.0f, v.x < 0.0f, true);
    else if (p.x > camX + half - 2.0f)
        bounce(camX + half - 1.0f, camX + half - 2.0f, v.x > 0.0f, false);
    transform()->SetPosition(p);
    rb->SetVelocity(v);
}
