// The blade's per-step routines: the disc spin, the lightning line, the tumble, the ricochets
// and sticking, the catch watch, the return flight and the ground grinding.
#include <cmath>

#include "bosses/MechSawTooth.hpp"
#include "characters/AttackInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "enemies/Enemy64.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"

namespace {
float Step() { return engine::Time::fixedDeltaTime; }
// x is used as the distance from the camera's centre to either side, so with the camera at 10 and
// x at 40 the sides lie at -30 and 50. y is the height of the top edge above the ground at 0.
engine::Vec2 ScreenSize() { return Cam::Get().screenSize; }
float CameraX() { return Cam::Get().tf ? Cam::Get().tf->position().x : 0.0f; }
void WallSounds(engine::Vec2 at) {
    Audio::Get().PlaySFX(Consts::Sfx::HitTheWall, 1.0f, 1.0f, 0.0f, at);
    Audio::Get().PlaySFX(Consts::Sfx::MetalHit1, 0.8f, 0.9f, 0.0f, at);
}
}  // namespace

// Besides spinning the disc, this is the check that bursts a held blade when its boss dies, since
// the catch watch runs only after a throw.
engine::Routine MechSawTooth::IE_RotateCenterSawTooth() {
    while (true) {
        if (BossGone()) {
            DeActive();
            co_return;
        }
        bool windUp = SCRT_Parent->at && SCRT_Parent->at->IsName("Figgan_SpecialMotionZero");
        if (windUp || currentStatus == Flying || currentStatus == Returning) {
            rotationSpeed[0] = -1000.0f;
        } else {
            // The spin is negative, so adding slows it down: from -1000 it climbs by 200 a second
            // and reaches the idle -200 after 4 seconds.
            rotationSpeed[0] = std::min(rotationSpeed[0] + 200.0f * Step(), -200.0f);
        }
        TF_SawTooth->SetLocalRotation(TF_SawTooth->localRotation() + rotationSpeed[0] * Step());
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine MechSawTooth::ShowLightningLineEffect() {
    SR_LightningLineEffect->SetEnabled(true);
    LightningLineEffectsizeY = SR_LightningLineEffect->transform()->localScale().y;
    // A thickness of 0 would keep the line invisible for good, because later steps write this
    // value back.
    if (LightningLineEffectsizeY == 0.0f) LightningLineEffectsizeY = 1.0f;
    while (true) {
        if (BossGone()) {
            SR_LightningLineEffect->SetEnabled(false);
            co_return;
        }
        engine::Transform* line = SR_LightningLineEffect->transform();
        // The line also disappears while the boss's freezingTime is above 0.1.
        if (showChainLightning && SCRT_Parent->freezingTime <= 0.1f && TF_InHand) {
            vectors = {TF_InHand->position().xy(), Position2D()};
            // The sprite is centred between the two ends and stretched by their distance. A hand
            // at (0, 4) and a blade at (6, 12) give the middle (3, 8) and the length 10.
            engine::Vec2 mid = (vectors[0] + vectors[1]) * 0.5f;
            line->SetPosition({mid.x, mid.y, 0.0f});
            line->SetRotation(static_cast<float>(Calc::FindAngleBetweenTwoVectors(vectors[0], vectors[1])));
            line->SetLocalScale({(vectors[1] - vectors[0]).magnitude(), LightningLineEffectsizeY, 1.0f});
        } else {
            HideLine();
        }
        // The stuck time is counted here because this routine runs in every state. Any other state
        // sets it back to 0, so each landing starts a new count.
        stuckInTheGroundTime = currentStatus == Stuck ? stuckInTheGroundTime + Step() : 0.0f;
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

// It ends by itself once the blade sticks or is caught, and sets the rotator upright. Two of these
// running together would add their speeds.
engine::Routine MechSawTooth::IE_RotatorControl(float spinSpeed) {
    while (currentStatus == Flying || currentStatus == Returning) {
        TF_Rotator->SetLocalRotation(TF_Rotator->localRotation() + spinSpeed * Step());
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    TF_Rotator->SetLocalRotation(0.0f);
}

// Callers have already moved the blade back inside and checked that it is heading outwards;
// otherwise the flip would send it out again. Velocity (30, 10) becomes (-30, 10) at a side and
// (30, -10) at the ceiling. A side hit also mirrors the picture, and the attack's force turns with
// the flight so that hits push the right way.
void MechSawTooth::Ricochet(engine::Vec2 sparkAt, bool sideways) {
    ++bounceCount;
    engine::Vec2 v = rb->velocity();
    if (sideways) {
        rb->SetVelocity({-v.x, v.y});
        engine::Vec3 s = tf->localScale();
        tf->SetLocalScale({-s.x, s.y, s.z});
        SCRT_AttackInfo->force.x = -SCRT_AttackInfo->force.x;
    } else {
        rb->SetVelocity({v.x, -v.y});
        SCRT_AttackInfo->force = rb->velocity();
    }
    Spawn(Consts::Obj::ExplosionEffect3, sparkAt);
    WallSounds(transform()->position().xy());
}

engine::Routine MechSawTooth::IE_CheckBounce() {
    // Throw and return both start this routine, so both get the blink from here.
    WeaponChargingColor();
    while (true) {
        playSoundWhooshDelayTime -= Step();
        if (playSoundWhooshDelayTime < 0.0f) {
            PlaySFX(Consts::Sfx::Woosh3);
            playSoundWhooshDelayTime = 0.2f;
        }
        engine::Vec2 screen = ScreenSize();
        engine::Vec3 p = tf->position();
        engine::Vec2 v = rb->velocity();
        float ceiling = screen.y - 3.0f;
        if (p.y > ceiling) {
            tf->SetPosition({p.x, ceiling, p.z});
            // A blade already coming down is only moved to the ceiling height; flipping it would
            // send it up again.
            if (v.y > 0.0f) Ricochet({p.x, screen.y - 1.0f}, false);
        } else if (currentStatus == Flying) {
            WhenScretchTheGroundShowGroundCrack();
            // Only a thrown blade can stick. A returning one starts from the floor and would be
            // caught there at once.
            if (p.y < 1.0f && v.y < -1.0f) {
                PlaySFX(Consts::Sfx::GroundHit1, 0.8f, 1.0f);
                PlaySFX(Consts::Sfx::SpearHitGround1, 0.8f, 1.0f);
                tf->SetPosition({p.x, 1.0f, p.z});
                // Sticking counts as a bounce, so even a blade that hit no wall can be caught on
                // its way back.
                ++bounceCount;
                rb->SetVelocity({});
                rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
                if (col) col->SetEnabled(false);
                currentStatus = Stuck;
                SCRT_AttackInfo->force = {};
                // The check ends with the blade at rest; ReturnMechSawTooth starts a new one.
                co_return;
            }
        }
        // A returning blade ignores the sides, as its boss's hand may be beyond them.
        if (currentStatus != Returning) {
            float w = screen.x, c = CameraX();
            // Position and velocity are read again because the ceiling step may have changed both.
            // With the camera at 0 and a width of 40, a blade past -38 is put back at -38 and
            // sparks at -39.
            p = tf->position();
            v = rb->velocity();
            if (p.x < c - w + 2.0f) {
                tf->SetPosition({c - w + 2.0f, p.y, p.z});
                if (v.x < 0.0f) Ricochet({c - w + 1.0f, p.y}, true);
            } else if (p.x > c + w - 2.0f) {
                tf->SetPosition({c + w - 2.0f, p.y, p.z});
                if (v.x > 0.0f) Ricochet({c + w - 1.0f, p.y}, true);
            }
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void MechSawTooth::WhenScretchTheGroundShowGroundCrack() {
    engine::Vec2 p = Position2D();
    if (!(p.y < kGrindHeight)) return;
    // The timers run only below kGrindHeight, so they pause while the blade is higher up. With a
    // fixed step of 0.02, a crack timer of 0.05 goes to 0.03, 0.01 and -0.01, giving a crack every
    // third step.
    showGroundCrackDelayTime[0] -= Step();
    showGroundCrackDelayTime[1] -= Step();
    if (showGroundCrackDelayTime[0] < 0.0f) {
        Spawn(Consts::Obj::GroundCrack, {p.x, 0.0f});
        Spawn(Consts::Obj::ExplosionParticle, {p.x, 1.0f});
        Spawn(Consts::Obj::DustEffect1, {p.x, 0.0f});
        showGroundCrackDelayTime[0] = 0.05f;
    }
    if (showGroundCrackDelayTime[1] < 0.0f) {
        PlaySFX(Consts::Sfx::SpearHitGround1, 0.9f, 0.95f);
        Cam::Get().Shake(0.1f, 0.3f);
        showGroundCrackDelayTime[1] = 0.08f;
    }
}

engine::Routine MechSawTooth::IE_CheckDistanceForGrab() {
    // From the next step: a boss dying as it throws sees its blade leave the hand first.
    co_await YieldInstructionCache::WaitForFixedUpdate;
    // Started by the throw, the watch lasts through flight, sticking and return until the blade is
    // held, so the return needs no watch of its own.
    while (currentStatus != Held) {
        if (BossGone()) {
            DeActive();
            co_return;
        }
        bool moving = currentStatus == Flying || currentStatus == Returning;
        // Without the bounce condition a blade just thrown, still within 4 units of the hand,
        // would be caught at once.
        if (moving && bounceCount > 0 && TF_InHand &&
            (TF_InHand->position().xy() - Position2D()).magnitude() < kCatchDistance) {
            GrabWeapon();
            co_return;
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine MechSawTooth::IE_ReturnMechSawTooth() {
    currentStatus = Returning;
    // Sticking made the body kinematic and switched its collider off; both are undone for the
    // flight back.
    rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
    RotatorControl(rotationSpeed[1]);
    if (col) col->SetEnabled(true);
    float w = ScreenSize().x, c = CameraX();
    engine::Vec3 p = tf->position();
    if (p.x > c + w)
        tf->SetPosition({c + w, p.y, p.z});
    else if (p.x < c - w)
        tf->SetPosition({c - w, p.y, p.z});
    while (true) {
        // The aim is taken anew on each step, so the blade follows a moving hand. With no hand or
        // no distance left it stops, which avoids normalizing a zero vector. The loop has no exit
        // of its own: GrabWeapon or StopCo ends it.
        engine::Vec2 to = TF_InHand ? TF_InHand->position().xy() - Position2D() : engine::Vec2{};
        engine::Vec2 v = to.magnitude() > 0.0f ? to.normalized() * speed : engine::Vec2{};
        rb->SetVelocity(v);
        SCRT_AttackInfo->force = v;
        WhenScretchTheGroundShowGroundCrack();
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}
