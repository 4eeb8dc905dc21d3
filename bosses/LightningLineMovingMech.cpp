/*
 * Drops a wheeled mech to the ground and raises an upright lightning line that travels with it.
 * The physics body carries the mech, while IE_Moving keeps it between ground and top and closes it
 * once it has left the view. IE_Show waits for the landing, then runs the warning and the live
 * time; whichever routine finishes first ends the machine.
 */
#include "bosses/LightningLineMovingMech.hpp"

#include "bosses/LightningLineLook.hpp"
#include "characters/AttackInfo.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "weapons/HomingSteer.hpp"

void LightningLineMovingMech::Build() {
    engine::Scene& scene = *go->scene();
    // Without a known view height the line is built 20 high. The height is taken once, here, and
    // later changes of the view do not alter it.
    const float top = Cam::Get().screenSize.y > 0.0f ? Cam::Get().screenSize.y : 20.0f;
    size = {top, kLineHeight};
    // The line stands up from the ground under the mech: its frame is turned a quarter.
    BuildLine();
    // size.x is the length, which the quarter turn makes the height. Raised by half of it, a line
    // of 20 has its centre at 10 and runs from 0 to 20.
    TF_Anchor->SetLocalPosition({0.0f, 0.5f * size.x, 0.0f});
    TF_Anchor->SetLocalRotation(90.0f);
    TF_Rotator = scene.CreateGameObject("Rotator", go->transform())->transform();
    TF_Rotator->SetLocalPosition({0.0f, 0.55f, 0.0f});
    AddPicture(*TF_Rotator->gameObject(), "Wheel", "line_mech_wheel", 30);
    AddPicture(*go, "Hull", "line_mech_hull", 31)->transform()->SetLocalPosition({0.0f, 0.55f, 0.0f});
}

void LightningLineMovingMech::Init(float layer, float arrayNum, float power, float angle, float moveSpeed,
                                   float activetime, float diactiveTimer) {
    AttackInfo& a = Arm(layer, arrayNum, power, 0.3f, activetime);
    const engine::Vec2 v = HomingSteer::Direction(angle) * moveSpeed;
    if (rb) {
        rb->SetAngularVelocity(0.0f);
        rb->SetVelocity(v);
    }
    // The push runs along its travel, as strong as its horizontal speed.
    a.force = {v.x, 0.0f};
    COL_AttackCol->SetEnabled(false);
    // The old routines stop only after the new velocity is set, and the new ones start last, so
    // IE_Show does not judge the landing by the speed of an earlier use.
    StopCo();
    co[0] = StartCoroutine(IE_Show(diactiveTimer));
    co[1] = StartCoroutine(IE_Moving());
    co[2] = StartCoroutine(IE_Rotator(v.x));
}

// Being far out is not enough; the mech must also be heading away from the camera. With the camera
// at 0 and the mech at 15, a speed of 3 counts as gone and -3 does not, so one that starts outside
// can drive in.
bool LightningLineMovingMech::CheckOutOfScreen() const {
    if (ScreenMargin().x >= -5.0f || !rb) return false;
    const float camX = Cam::Get().transform()->position().x;
    const float x = tf->position().x, vx = rb->velocity().x;
    return (x < camX && vx < 0.0f) || (x > camX && vx > 0.0f);
}

engine::Routine LightningLineMovingMech::IE_Moving() {
    for (;;) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
        if (!rb) co_return;
        const engine::Vec3 p = tf->position();
        const engine::Vec2 v = rb->velocity();
        const float top = Cam::Get().screenSize.y;
        if (p.y > top && v.y > 0.0f) {
            // At the top the mech bounces: only the vertical speed is reversed.
            rb->SetVelocity({v.x, -v.y});
            tf->SetPosition({p.x, top, p.z});
        } else if (p.y < 0.0f && v.y < 0.0f) {
            // On the ground the sideways speed stays, so the mech rolls on. IE_Show waits for
            // exactly these zeros.
            rb->SetVelocity({v.x, 0.0f});
            tf->SetPosition({p.x, 0.0f, p.z});
        }
        if (CheckOutOfScreen()) {
            DeActive();
            co_return;
        }
    }
}

engine::Routine LightningLineMovingMech::IE_Rotator(float speed) {
    for (;;) {
        // Turns by the launch speed in degrees at every physics step, so a mech sent off at 5
        // turns its wheel by -5 each time.
        TF_Rotator->SetLocalRotation(TF_Rotator->localRotation() - speed);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine LightningLineMovingMech::IE_Show(float deactiveTimer) {
    HideLine();
    // Comparing floats with exact zero works because IE_Moving writes both zeros itself on
    // landing. Without a body this wait does not end.
    while (!(rb && rb->velocity().y == 0.0f && tf->position().y == 0.0f)) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    // The warning is far wider than the trigger: a thickness of 2 gives 0.56 against 0.1.
    TF_AttackZone->SetLocalScale({size.x, 0.28f * size.y, 1.0f});
    SR_AttackZone->SetEnabled(true);
    COL_AttackCol->SetSize({size.x, 0.05f * size.y});
    // No warning time: the line is live in this very step.
    if (activeTime > 0.0f) co_await YieldInstructionCache::WaitForSeconds(activeTime);
    SR_AttackZone->SetEnabled(false);
    TF_LightningLineEffect->SetLocalPosition({0.0f, 0.0f, 0.0f});
    SizeLine(size);
    PlaySFX(Consts::Sfx::Electric1);
    SR_LightningLineEffect->SetEnabled(true);
    COL_AttackCol->SetEnabled(true);
    float remaining = deactiveTimer;
    // A live time of 0 or less skips the loop and closes the machine in the same step.
    while (remaining > 0.0f) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
        remaining -= engine::Time::fixedDeltaTime;
    }
    DeActive();
}

void LightningLineMovingMech::DeActive() {
    // Stopped first, so IE_Moving cannot ask for a second closing during the step that IE_DeActive
    // still waits.
    StopCo();
    StartCoroutine(IE_DeActive());
}

engine::Routine LightningLineMovingMech::IE_DeActive() {
    BreakIntoMechPieces(Position2D(), 1.0f);
    COL_AttackCol->SetEnabled(false);
    co_await YieldInstructionCache::WaitForFixedUpdate;
    go->SetActive(false);
}
