/*
 * Flies a missile up, holds it at the top while the landing place is announced, then drops it on
 * the same x. IE_Show drives the flight and switches the collider on only for the fall; from then
 * on OnTriggerEnter2D decides what happens. A victim sets off a blast and the fall goes on, while
 * the floor ends it through DeActive.
 */
#include "weapons/Missile1.hpp"

#include "characters/AttackInfo.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "modes/DangerZone.hpp"

void Missile1::Awake() {
    AttackObject::Awake();
    if (GO_MissleList[0]) return;
    GO_MissleList[0] = AddLook("Rising", "missile_rising", 30, false);
    GO_MissleList[1] = AddLook("Falling", "missile_falling", 30, false);
    // World-long, hung below the missile's top point down to the floor.
    IMG_DangerLine = AddLook("IMG_DangerLine", "arena_warning_line", 5, false);
    IMG_DangerLine->transform()->SetLocalRotation(-90.0f);
    IMG_DangerLine->transform()->SetLocalScale({kTopY / 56.0f, 1.4f, 1.0f});
    IMG_DangerLine->SetEnabled(false);
}

void Missile1::Init(std::vector<float> data) {
    data.resize(4, 0.0f);
    SetAttackLayer(static_cast<int>(data[0]));
    SetOwner(static_cast<int>(data[1]));
    speed = data[2];
    // The push points down at half the speed: 80 gives -40.
    SetRecord(data[3], 5, {0.0f, -0.5f * speed}, 0.1f);
    if (SCRT_AttackInfo) SCRT_AttackInfo->weaponID = 0;
    GO_MissleList[1]->SetEnabled(false);
    GO_MissleList[0]->SetEnabled(true);
    IMG_DangerLine->SetEnabled(false);
    if (col) col->SetEnabled(false);
    StopCo();
    co[0] = StartCoroutine(IE_Show());
}

// Climbs at 30% of speed and falls at full speed: at 100, the 60 units from y 0 take 2 s up and
// 0.6 s down. The speed must be above 0, since only reaching kTopY ends the climb.
engine::Routine Missile1::IE_Show() {
    if (rb) rb->SetVelocity({0.0f, 0.3f * speed});
    PlaySFX(Consts::Sfx::MissileFlying1, 0.9f, 1.1f);
    while (Position2D().y < kTopY) co_await YieldInstructionCache::WaitForFixedUpdate;
    if (rb) rb->SetVelocity({});
    GM::Get().ShowDangerZone(IMG_DangerLine, 0.4f);
    // The fall is vertical, so the x marked here is also where it lands.
    const float x = Position2D().x;
    DangerZone::Get().SetDangerPos({x, 3.0f}, 1.0f, {engine::Vec2{0.0f, 9.0f}, {0.0f, 18.0f}});
    PlaySFX(Consts::Sfx::MissileFlying2, 0.9f, 1.0f);
    co_await YieldInstructionCache::WaitForSeconds(0.5f);
    GO_MissleList[0]->SetEnabled(false);
    GO_MissleList[1]->SetEnabled(true);
    if (col) col->SetEnabled(true);
    if (rb) rb->SetVelocity({0.0f, -speed});
}

void Missile1::Blast(float shakeTime, float shakeMag, int sound) {
    Spawn(Consts::Obj::ExplosionEffect4, Position2D());
    Cam::Get().Shake(shakeTime, shakeMag);
    PlaySFX(sound);
}

void Missile1::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!col || !col->enabled()) return;
    const std::string& tag = other.gameObject()->tag();
    if (tag == "Floor") {
        const float x = Position2D().x;
        // Height 1 is used instead of the missile's own, which may be below the floor after a fast
        // step.
        Spawn(Consts::Obj::ExplosionEffect4, {x, 1.0f});
        for (float dx : {-2.0f, 0.0f, 2.0f}) GroundImpactBurst(x + dx);
        Cam::Get().Shake(0.2f, 0.8f);
        PlaySFX(Consts::Sfx::Explosion3);
        DeActive();
        return;
    }
    // It falls on through the victim: everyone below it can be hit.
    if (IsTargetTag(other)) Blast(0.2f, 0.8f, Consts::Sfx::Explosion1);
}

void Missile1::DeActive() {
    StopCo();
    GO_MissleList[1]->SetEnabled(false);
    if (rb) rb->SetVelocity({});
    // Started after StopCo, which would otherwise cancel it. The falling picture is already hidden
    // during the 1 s wait.
    co[2] = StartCoroutine(IE_ReturnToPool(1.0f));
}
