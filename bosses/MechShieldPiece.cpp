/*
 * Sends one shard along a straight line and takes it out of play again. Init turns angle and speed
 * into a velocity, which feeds both the body and the hit record, then starts a routine that
 * watches position and age. That routine and the trigger callback both end in DeActive.
 */
#include "bosses/MechShieldPiece.hpp"

#include "core/Cam.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "weapons/HomingSteer.hpp"

void MechShieldPiece::Awake() {
    AttackObject::Awake();
    CopyPicture("mech_shield_piece", "Effect");
}

void MechShieldPiece::Init(std::vector<float> data) {
    data.resize(4, 0.0f);
    const engine::Vec2 v = HomingSteer::Direction(data[1]) * data[2];
    if (rb) {
        rb->SetVelocity(v);
        rb->SetAngularVelocity(kSpin);
    }
    SetOwner(static_cast<int>(data[0]));
    // The sideways push is cut to 0.3 of the flight speed while the vertical part stays whole: a
    // velocity of (10, 4) is recorded as (3, 4).
    SetRecord(data[3], 5, {0.3f * v.x, v.y});
    if (col) col->SetEnabled(true);
    StopCo();
    co[0] = StartCoroutine(IE_DeActiveTimer());
}

void MechShieldPiece::DeActive() {
    StopCo();
    go->SetActive(false);
}

engine::Routine MechShieldPiece::IE_DeActiveTimer() {
    float lived = 0.0f;
    for (;;) {
        if (rb) {
            const engine::Vec2 p = Position2D();
            const engine::Vec2 v = rb->velocity();
            const engine::Vec2 cam = Cam::Get().transform()->position().xy();
            const engine::Vec2 half = Cam::Get().screenSize;
            // An edge counts only while the shard moves toward it, so one that starts beyond the
            // left edge and flies right lives on.
            const bool gone = (v.x < 0.0f && p.x < cam.x - half.x) || (v.x > 0.0f && p.x > cam.x + half.x) ||
                              (v.y > 0.0f && p.y > cam.y + half.y);
            if (gone) break;
        }
        if (lived >= kLifeSeconds) break;
        co_await YieldInstructionCache::WaitForFixedUpdate;
        lived += engine::Time::fixedDeltaTime;
    }
    DeActive();
}

void MechShieldPiece::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject()->tag() != "Player") return;
    DeActive();
}
