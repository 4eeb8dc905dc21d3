/*
 * Shoots out two stickers, waits until both are stuck, then stretches a striking line between
 * them. Two routines run side by side and share stickerVelocity: IE_Moving flies the stickers and
 * sets a velocity to zero when one sticks, and IE_Show takes two zero velocities as its signal to
 * go on. From there IE_Show alone times the warning, the zaps and the end.
 */
#include "bosses/LightningChainMechSticker.hpp"

#include "bosses/LightningLineLook.hpp"
#include "characters/AttackInfo.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "weapons/HomingSteer.hpp"

void LightningChainMechSticker::Build() {
    engine::Scene& scene = *go->scene();
    for (size_t i = 0; i < TF_MechStickerList.size(); ++i) {
        engine::GameObject* s = scene.CreateGameObject(i == 0 ? "MechSticker0" : "MechSticker1", go->transform());
        AddPicture(*s, "Look", "lightning_sticker", 31);
        TF_MechStickerList[i] = s->transform();
    }
    // This sets COL_AttackCol, which the base class checks to see whether the parts exist; without
    // it each wake would build them again.
    BuildLine();
}

// The spread goes to both sides: angle 90 with spread 30 sends the stickers along 120 and 60. Each
// needs some vertical speed, because a level flight meets neither bound and the line would never
// rise. The velocities are set before the routines start; zeros left from the last use would look
// like two stuck stickers.
void LightningChainMechSticker::Init(float layer, float arrayNum, float power, float angle, float angleSpread,
                                     float activetime, float diactiveTimer) {
    Arm(layer, arrayNum, power, 1.0f, activetime);
    zapCount = 0;
    COL_AttackCol->SetEnabled(false);
    for (engine::Transform* s : TF_MechStickerList) s->SetPosition(tf->position());
    stickerVelocity[0] = HomingSteer::Direction(angle + angleSpread) * moveSpeed;
    stickerVelocity[1] = HomingSteer::Direction(angle - angleSpread) * moveSpeed;
    StopCo();
    co[0] = StartCoroutine(IE_Show(diactiveTimer));
    co[1] = StartCoroutine(IE_Moving());
}

int LightningChainMechSticker::ReturnAttackForce() {
    switch (engine::Random::RangeInt(0, 3)) {
        case 0: return engine::Random::RangeInt(320, 360);
        case 1: return engine::Random::RangeInt(140, 180);
        default: return engine::Random::RangeInt(180, 220);
    }
}

// A bound counts only when the sticker is flying outward, so one that starts beyond it can still
// come in. With the top at 20, a sticker reaching 21.1 is put back to 20 and loses its sideways
// speed too. v is a reference, so clearing it is what IE_Show sees.
engine::Routine LightningChainMechSticker::IE_Moving() {
    for (;;) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
        const float top = Cam::Get().screenSize.y;
        for (size_t i = 0; i < TF_MechStickerList.size(); ++i) {
            engine::Transform* s = TF_MechStickerList[i];
            engine::Vec2& v = stickerVelocity[i];
            engine::Vec3 p = s->position() + engine::Vec3{v.x, v.y, 0.0f} * engine::Time::fixedDeltaTime;
            if (p.y > top && v.y > 0.0f) {
                p.y = top;
                v = {};
            } else if (p.y < 0.0f && v.y < 0.0f) {
                p.y = 0.0f;
                v = {};
            }
            s->SetPosition(p);
        }
    }
}

void LightningChainMechSticker::Zap() {
    ++zapCount;
    // The push is drawn anew for each zap, and before the trigger comes back on, so the strike
    // carries the new one.
    SCRT_AttackInfo->force = HomingSteer::Direction(static_cast<float>(ReturnAttackForce())) * 50.0f;
    PlaySFX(Consts::Sfx::Electric1);
    SR_LightningLineEffect->SetEnabled(false);
    SR_LightningLineEffect->SetEnabled(true);
    // Off and on again: whoever stands in the line is struck afresh.
    COL_AttackCol->SetEnabled(false);
    COL_AttackCol->SetEnabled(true);
}

engine::Routine LightningChainMechSticker::IE_Show(float deactiveTimer) {
    HideLine();
    while (stickerVelocity[0].magnitude() > 0.0f || stickerVelocity[1].magnitude() > 0.0f) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    // For stickers at (2, 0) and (8, 8) the midpoint is (5, 4) and the length 10. With h at 3 the
    // warning is 8.5 by 1.5 and the trigger 10 by 0.3, much thinner than the picture.
    const engine::Vec2 a = TF_MechStickerList[0]->position().xy(), b = TF_MechStickerList[1]->position().xy();
    const engine::Vec2 mid = (a + b) * 0.5f;
    const float length = (b - a).magnitude();
    const float h = defaultLightningLineEffectSizeY;
    TF_Anchor->SetPosition({mid.x, mid.y, 0.0f});
    TF_Anchor->SetRotation(static_cast<float>(Calc::FindAngleBetweenTwoVectors(a, b)));
    TF_AttackZone->SetLocalScale({0.85f * length, 0.5f * h, 1.0f});
    SR_AttackZone->SetEnabled(true);
    // No warning time: the line is live in this very step.
    if (activeTime > 0.0f) co_await YieldInstructionCache::WaitForSeconds(activeTime);
    COL_AttackCol->SetSize({length, 0.1f * h});
    SR_AttackZone->SetEnabled(false);
    SizeLine({length, h});
    float remaining = deactiveTimer;
    // With no live time the machine closes after the warning, without a single zap.
    if (remaining <= 0.0f) {
        DeActive();
        co_return;
    }
    Zap();
    float sinceZap = 0.0f;
    for (;;) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
        remaining -= engine::Time::fixedDeltaTime;
        sinceZap += engine::Time::fixedDeltaTime;
        // Tested before the zap, so the closing step does not strike. Live for 3 s, the line zaps
        // at 0, 1.2 and 2.4 s.
        if (remaining < 0.0f) {
            DeActive();
            co_return;
        }
        // Summed float steps can end a hair under 1.2; the small allowance keeps the zap from
        // slipping a whole step.
        if (sinceZap >= kZapInterval - 1e-4f) {
            sinceZap = 0.0f;
            Zap();
        }
    }
}

// The running routines stop first, so no sticker moves and no zap fires while the machine closes.
void LightningChainMechSticker::DeActive() {
    StopCo();
    StartCoroutine(IE_DeActive());
}

engine::Routine LightningChainMechSticker::IE_DeActive() {
    for (engine::Transform* s : TF_MechStickerList) BreakIntoMechPieces(s->position().xy(), 1.0f);
    // The trigger goes off at once, but the object stays active for one more physics step before
    // it is switched off.
    COL_AttackCol->SetEnabled(false);
    co_await YieldInstructionCache::WaitForFixedUpdate;
    go->SetActive(false);
}
