/*
 * Moves the robot through a repeating cycle: roll up, launch, bounce, slow down, stand up.
 * CO_MovingRobot waits for the animator's "Wait" state, launches and later sets readyToStandUp;
 * the collision handlers then use that flag to play the stand-up clip. Two more routines run
 * beside it, one keeping the ball in view and one twisting it when it is slow.
 */
#include "weapons/Robot_B01B_Bounce.hpp"

#include <cmath>

#include "characters/Player.hpp"
#include "core/Cam.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace {
constexpr float kSlow = 5.0f;
constexpr float kEdge = 1.5f;

// A rotation as a turn from 0 to 360 degrees.
float Degrees(float r) {
    const float d = std::fmod(r, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
}
}  // namespace

void Robot_B01B_Bounce::Awake() {
    tf = transform();
    if (!rb) rb = gameObject()->GetComponent<engine::Rigidbody2D>();
    if (!at) at = gameObject()->GetComponent<engine::Animator>();
}

void Robot_B01B_Bounce::Start() {
    MovingStart();
    // Set in time although the routines have started, because CO_MovingRobot reads it only after
    // its 0.5 s wait.
    shootingForce = 50.0f;
}

void Robot_B01B_Bounce::StopCo() {
    for (engine::Coroutine& c : co) {
        StopCoroutine(c);
        c = {};
    }
}

void Robot_B01B_Bounce::MovingStart() {
    if (rb) rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
    // Ends the old routines first, so that a repeated call doesn't leave two sets steering one
    // body.
    StopCo();
    co[0] = StartCoroutine(CO_ShotMovingWhenIReadyToStandUp());
    co[1] = StartCoroutine(CO_MovingRobot());
    co[2] = StartCoroutine(CO_CheckBounce());
}

engine::Routine Robot_B01B_Bounce::CO_MovingRobot() {
    while (true) {
        if (at && rb && at->IsName("Wait")) {
            at->Play("Robot_B01B_BounceTransFormBall", -1, 0.0f);
            co_await YieldInstructionCache::WaitForSeconds(0.5f);
            engine::Vec2 d{0.0f, 0.0f};
            // Read after the roll-up, so it aims at where the player is at launch.
            d = (Player::Get().transform()->position().xy() - tf->position().xy()).normalized();
            // A flatter aim would only roll it along the floor: it throws itself higher.
            rb->SetVelocity(engine::Vec2{d.x, 2.0f * d.y}.normalized() * shootingForce);
            co_await YieldInstructionCache::WaitForSeconds(2.0f);
            // Held back for 2 s, so that early contacts can't make it stand up.
            readyToStandUp = true;
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void Robot_B01B_Bounce::StandUpWhenSlow() {
    if (!readyToStandUp || !rb || rb->velocity().magnitude() >= kSlow) return;
    // Cleared before the clip plays: contact goes on being reported while the ball rests, and the
    // clip would restart each time.
    readyToStandUp = false;
    if (at) at->Play("Robot_B01B_BounceStandUp", -1, 0.0f);
}

void Robot_B01B_Bounce::OnCollisionEnter2D(const engine::Collision2D& /*c*/) { StandUpWhenSlow(); }

// A ball that rolls to rest touches nothing new: it must stand up all the same.
void Robot_B01B_Bounce::OnCollisionStay2D(const engine::Collision2D& /*c*/) { StandUpWhenSlow(); }

// The twist grows with the distance from 100 degrees: a rotation of 190 gives 450, 10 gives -450
// and 100 gives none.
engine::Routine Robot_B01B_Bounce::CO_ShotMovingWhenIReadyToStandUp() {
    while (true) {
        co_await YieldInstructionCache::WaitForSeconds(2.0f);
        if (readyToStandUp && rb && rb->velocity().magnitude() < kSlow)
            rb->AddTorque((Degrees(tf->rotation()) - 100.0f) * 5.0f);
    }
}

engine::Routine Robot_B01B_Bounce::CO_CheckBounce() {
    while (true) {
        if (rb && Cam::Get().tf) {
            const engine::Vec2 cam = Cam::Get().tf->position().xy(), screen = Cam::Get().screenSize;
            const engine::Vec2 p = tf->position().xy();
            engine::Vec2 v = rb->velocity();
            // Turned back only when moving outward, or a ball still past the edge would flip again
            // at the next step. The sides follow the camera.
            if ((p.x < cam.x - screen.x + kEdge && v.x < 0.0f) || (p.x > cam.x + screen.x - kEdge && v.x > 0.0f))
                v.x = -v.x;
            if (p.y > screen.y - kEdge && v.y > 0.0f) v.y = -v.y;
            rb->SetVelocity(v);
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}
