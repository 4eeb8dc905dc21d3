/*
 * Moves and poses a fighter's body: ragdoll, rest pose, animator speed, clip choice, ground
 * effects and velocity. IKDynamicOn hands the limbs to physics with a launch velocity, and on the
 * way back has BoneTransformRotationReset undo the pose. SlowMotionControl keeps one routine in
 * CO_SlowMotionControl, so a new call replaces the old one. RunningSpeed, ChangeVelocityForAngle
 * and ShowCustomEffect all take the facing from the sign of tf's x scale and use tf unchecked, so
 * it must be set before they run.
 */
#include <cmath>
#include <vector>

#include "characters/AnimClips.hpp"
#include "characters/AnimationClipOverrides.hpp"
#include "characters/Humanoid.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/RealTimeData.hpp"
#include "core/VariousInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/RigDescription.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"

// The factor falls in steps, so the result is not steadily rising: a speed of 39 becomes 78, while
// 40 becomes 68.
float Humanoid::IKForceMultiplier(engine::Vec2 f) {
    float m = f.magnitude();
    if (m < 40.0f) return 2.0f;
    if (m < 60.0f) return 1.7f;
    if (m < 80.0f) return 1.4f;
    return 1.1f;
}

void Humanoid::IKDynamicOn(bool dynamicSwt, engine::Vec2 f) {
    // Scaled once, before the limbs and the root body share it: {30, 40} has length 50, so it
    // becomes {51, 68}. A zero force stays zero.
    f = f * IKForceMultiplier(f);
    using engine::Random;
    for (size_t i = 0; i < RB_IKList.size(); ++i) {
        engine::Rigidbody2D* body = RB_IKList[i];
        if (!body) continue;
        if (dynamicSwt) {
            body->SetBodyType(engine::RigidbodyType2D::Dynamic);
            body->SetGravityScale(VariousInfo::ikGravityScale[i]);
            if (COL_IKList[i]) COL_IKList[i]->SetEnabled(true);
            engine::Vec2 v = f;
            // Body 0 flies at exactly the scaled velocity. The others stray from it by up to five
            // percent, x and y drawn separately, so the limbs do not move as one block.
            if (i == 1) {
                float a = Random::RangeFloat(0.95f, 1.05f);
                v = {f.x * a, f.y * Random::RangeFloat(0.95f, 1.05f)};
            } else if (i == 2 || i == 3) {
                float a = Random::RangeFloat(0.95f, 1.02f);
                v = {f.x * a, f.y * Random::RangeFloat(0.98f, 1.02f)};
            } else if (i >= 4) {
                float a = Random::RangeFloat(0.96f, 0.98f);
                v = {f.x * a, f.y * Random::RangeFloat(0.96f, 0.98f)};
            }
            body->SetVelocity(v);
        } else {
            body->SetBodyType(engine::RigidbodyType2D::Kinematic);
            body->SetGravityScale(0.0f);
            body->SetVelocity({0.0f, 0.0f});
            if (COL_IKList[i]) COL_IKList[i]->SetEnabled(false);
        }
    }
    // The bones go back only after the loop has taken every limb body off dynamic; earlier,
    // physics could still write over the rest pose.
    if (!dynamicSwt) BoneTransformRotationReset();
    // The root body gets the velocity in both directions, so switching the ragdoll off with a zero
    // force also halts the fighter.
    if (rb) rb->SetVelocity(f);
}

void Humanoid::BoneTransformRotationReset() {
    // Rotations are planar here; what a fall leaves behind is the pose physics wrote into the
    // bones, so they go back to the rig's rest pose and the animator takes over from there.
    if (!rig) return;
    const std::vector<std::string>& paths = rig->PartList("bones");
    // Bones and paths are paired by index, so TF_BoneList must keep the order of the rig's "bones"
    // list; the shorter of the two ends the loop.
    for (size_t i = 0; i < TF_BoneList.size() && i < paths.size(); ++i) {
        const engine::RigNode* node = engine::FindRigNode(rig->root, paths[i]);
        if (!TF_BoneList[i] || !node) continue;
        TF_BoneList[i]->SetLocalPosition(node->position);
        TF_BoneList[i]->SetLocalRotation(node->rotation);
    }
}

void Humanoid::DeActiveInHand() {
    if (!TF_InHands[0]) return;
    // Pooled objects go back to their pool by deactivation; copy first, the list may change.
    std::vector<engine::Transform*> children = TF_InHands[0]->children();
    for (engine::Transform* c : children) c->gameObject()->SetActive(false);
}

void Humanoid::SlowMotionControl(float duration) {
    // Stopping the old routine can leave the animator at 0.1, because its last line never runs.
    // That is why a zero duration sets the speed back to 1 here.
    StopCoroutine(CO_SlowMotionControl);
    if (duration < 0.0f) duration = 0.0f;
    if (duration == 0.0f) {
        ChangeAnimatorSpeed(1.0f);
        return;
    }
    CO_SlowMotionControl = StartCoroutine(IE_SlowMotionControl(duration));
}

engine::Routine Humanoid::IE_SlowMotionControl(float duration) {
    ChangeAnimatorSpeed(0.1f);
    // enemySpeedTimeByLevel shortens the slowdown: 0.5 asked with a level value of 0.2 waits 0.3
    // seconds, and a negative remainder becomes 0.
    float wait = duration - RealTimeData::enemySpeedTimeByLevel;
    co_await YieldInstructionCache::WaitForSeconds(wait > 0.0f ? wait : 0.0f);
    ChangeAnimatorSpeed(1.0f);
}

// True while the fighter is busy. Idle, running and the two jump states are free, and so is a
// fighter without an animator. "Figgan_Damaged" stops counting once past 40 percent of its clip,
// unless ignore is "damaged", which makes it count to the end.
bool Humanoid::CheckAction(std::string_view ignore) const {
    if (!at) return false;
    engine::AnimatorStateInfo s = at->GetCurrentAnimatorStateInfo(0);
    if (s.IsName("Figgan_Idle") || s.IsName("Figgan_Run") || s.IsName("Figgan_Jumping") ||
        s.IsName("Figgan_JumpingLoop")) {
        return false;
    }
    if (ignore == "damaged") return true;
    if (s.IsName("Figgan_Damaged")) return !(s.normalizedTime > 0.4f);
    return true;
}

void Humanoid::ChangeCharacterAnimType(int type) {
    if (!animClipOverrides || type < 0 || type >= kAnimTypeCount) return;
    const AnimClips& clips = *AnimClips::instance;
    // The order must match kAnimTypeBaseClips and the cells of characterTypeList, since one index
    // c reads all three.
    const std::array<const AnimClips::ClipList*, kAnimColumnCount> columns = {
        &clips.idle,     &clips.run,     &clips.weaponAttackFirst, &clips.weaponAttackSecond,
        &clips.throwing, &clips.landing, &clips.swipeAttack};
    for (size_t c = 0; c < columns.size(); ++c) {
        int cell = characterTypeList[static_cast<size_t>(type)][c];
        const AnimClips::ClipList& list = *columns[c];
        // A cell outside its list sets nothing for that column; the remaining columns still go
        // through.
        if (cell < 0 || static_cast<size_t>(cell) >= list.size()) continue;
        animClipOverrides->Set(kAnimTypeBaseClips[c], list[static_cast<size_t>(cell)]);
    }
    animClipOverrides->ApplyTo(*at);
}

void Humanoid::ShowCustomEffect(int kind) {
    if (kind != 0 && kind != 1 && kind != 2) return;
    Generator& gen = Generator::Get();
    float x = tf->position().x;
    if (kind == 2) {
        gen.SpawnObj(Consts::Obj::DustEffect1, {x, 0.0f});
        return;
    }
    // Kind 1 strikes eight units ahead, times the scale: facing right at scale x -1, x grows by 8.
    // Kind 0 strikes at the fighter's own x.
    if (kind == 1) x -= 8.0f * tf->localScale().x;
    gen.SpawnObj(Consts::Obj::GroundCrack, {x, 0.0f});
    gen.SpawnObj(Consts::Obj::DustEffect1, {x, 0.0f});
    gen.SpawnObj(Consts::Obj::ExplosionParticle, {x, 1.0f});
    Audio::Get().PlaySFX(Consts::Sfx::Explosion1, 1.0f, 1.0f, 0.0f, engine::Vec2{x, 0.0f});
    Cam::Get().Shake(0.1f, 0.8f);
}

void Humanoid::RunningSpeed(float multiply) {
    if (!rb) return;
    float speed = static_cast<float>(runningSpeed) * multiply;
    // A negative x scale faces right.
    rb->SetVelocity({tf->localScale().x < 0.0f ? speed : -speed, rb->velocity().y});
}

void Humanoid::VelocityZero() {
    if (rb) rb->SetVelocity({0.0f, 0.0f});
}

void Humanoid::ChangeVelocityForAngle(float angle, float speed) {
    if (!rb) return;
    engine::Vec3 v = Calc::AngleToVelocity(angle);
    engine::Vec2 vel{v.x * speed, v.y * speed};
    // The angle's velocity is used as it is when facing right and mirrored when facing left:
    // direction {0.8, 0.6} at speed 10 gives {8, 6} or {-8, 6}.
    if (tf->localScale().x > 0.0f) vel.x = -vel.x;
    rb->SetVelocity(vel);
}

void Humanoid::DashMotion() {
    if (at) at->Play("Figgan_Dash", -1, 0.0f);
}

void Humanoid::ChangeGravityScale(float amount) {
    if (rb) rb->SetGravityScale(amount);
}
