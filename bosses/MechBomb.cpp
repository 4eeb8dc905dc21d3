/*
 * Builds a thrown bomb once, then arms it anew on each Init and lets three routines run side by
 * side until the blast. One routine keeps the shadow on the ground, one waits and then shows the
 * blast zone with quickening beeps, and one counts the full fuse and calls Explode. They share
 * bombTimer and the attack record, whose force is filled in only at the moment of the blast. Awake
 * must have run before Init, because Init uses the record and the zone picture without testing
 * them.
 */
#include "bosses/MechBomb.hpp"

#include <exception>

#include "characters/AttackInfo.hpp"
#include "characters/Player.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/None.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "modes/BackgroundStoneManager.hpp"

// The null tests make a repeated call harmless: the record and the pictures are made once and kept
// for later throws.
void MechBomb::Awake() {
    AttackObject::Awake();
    if (!SCRT_AttackInfo) {
        // Its blast is measured, not touched: the record rides on the bomb itself.
        SCRT_AttackInfo = go->AddComponent<AttackInfo>();
        AttackInfo& a = *SCRT_AttackInfo;
        a.type = 1;
        a.arrayNumber = engine::kNone;
        a.kindOfAttack = "AttackZone";
        a.basicHitSlowMotionTime = 0.1f;
        a.time = 0.0f;
        a.chance = 0.0f;
    }
    if (!sr) {
        SR_ExplosionZone = AddPicture(*go, "ExplosionZone", "blast_zone", 5);
        sr = AddPicture(*go, "IMG_MechBomb", "mech_bomb", 30);
        engine::GameObject* shadow = go->scene()->CreateGameObject("Shadow", tf);
        auto* s = shadow->AddComponent<engine::SpriteRenderer>();
        s->sprite = engine::SpriteLibrary::Find("fig_shadow");
        s->SetSortingLayerName("Effect");
        s->sortingOrder = 1;
        s->color.a = 0.45f;
        shadow->transform()->SetLocalScale({0.3f, 0.3f, 1.0f});
        TF_Shadow = shadow->transform();
    }
}

// The fuse has to be stored before the routines start, since ChangeColor and Timer both read
// bombTimer. Power loses its fraction here, so 99.9 is recorded as 99.
void MechBomb::Init(engine::Vec2 throwingPow, float timer, float power) {
    bombTimer = timer;
    SCRT_AttackInfo->kindOfWeapon = 1000;
    SCRT_AttackInfo->power = static_cast<int>(power);
    if (rb) rb->SetVelocity(throwingPow);
    SR_ExplosionZone->color.a = 0.0f;
    // The zone is scaled to the diameter, twice the reach: a range of 4 gives a scale of 8. It
    // stays transparent until ChangeColor shows it.
    const float side = 2.0f * static_cast<float>(expolosionRange);
    SR_ExplosionZone->transform()->SetLocalScale({side, side, 1.0f});
    StartCoroutine(ChangeColor());
    StartCoroutine(IE_DrawShadow());
    StartCoroutine(Timer());
}

// Landing only makes a sound; the fuse alone sets the bomb off.
void MechBomb::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.collider && collision.collider->gameObject()->tag() == "Floor") PlaySFX(Consts::Sfx::Anvil);
}

engine::Routine MechBomb::ChangeColor() {
    // A fuse of 3.5 s stays quiet for 2.5 s and leaves one second of beeps. Below one second that
    // subtraction would go negative, so a tenth of the fuse is used: 0.5 s waits 0.05 s.
    co_await YieldInstructionCache::WaitForSeconds(bombTimer < 1.0f ? bombTimer * 0.1f : bombTimer - 1.0f);
    SR_ExplosionZone->color.a = 0.5f;
    float delay = 0.8f;
    while (true) {
        PlaySFX(Consts::Sfx::Mine);
        // The gaps run 0.44, 0.242, 0.133 s and so on. Together they approach about 0.98 s, so the
        // beeps crowd together just before the one-second mark.
        delay *= 0.55f;
        co_await YieldInstructionCache::WaitForSeconds(delay);
    }
}

engine::Routine MechBomb::IE_DrawShadow() {
    while (true) {
        // The shadow is a child of the bomb and would fall and turn with it, so its world height
        // and rotation are set again every physics step.
        TF_Shadow->SetPosition({Position2D().x, 0.0f, 0.0f});
        TF_Shadow->SetRotation(0.0f);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine MechBomb::Timer() {
    co_await YieldInstructionCache::WaitForSeconds(bombTimer);
    Explode();
}

void MechBomb::Explode() {
    const engine::Vec2 here = Position2D();
    Spawn(Consts::Obj::ExplosionEffect2, {here.x, here.y + 1.8f});
    PlaySFX(Consts::Sfx::Explosion1);
    // The ground burst is added only when the bomb goes off less than 2 units up.
    if (here.y < 2.0f) GroundImpactBurst(here.x);
    Cam::Get().Shake(0.1f, 0.8f);
    try {
        // Only the player and the rocks: enemies never take the bomb's blast.
        Player& p = Player::Get();
        const engine::Vec2 pp = p.transform()->position().xy();
        dist = engine::Vec2::Distance(here, pp);
        if (dist < p.hitSize + static_cast<float>(expolosionRange)) {
            // The push is aimed from one unit below the bomb, so a player level with it is also
            // lifted. Three units to the right gives d = (3, 1), scaled to length 20: about (19,
            // 6.3). A length near zero gives no force instead of a division by zero.
            const engine::Vec2 d = pp - engine::Vec2{here.x, here.y - 1.0f};
            const float len = d.magnitude();
            SCRT_AttackInfo->force = len > 0.00001f ? d * (20.0f / len) : engine::Vec2{};
            p.Damaged(*SCRT_AttackInfo);
        }
        BackgroundStoneManager& rocks = BackgroundStoneManager::Get();
        rocks.BreakForegroundStones(here.x, here.y, static_cast<float>(expolosionRange));
    } catch (const std::exception& e) {
        engine::Log::Error("MechBomb blast: ", e.what());
    }
    // This lies after the catch, so the bomb is hidden and switched off even when the player or
    // the rocks threw an exception.
    SR_ExplosionZone->color.a = 0.0f;
    go->SetActive(false);
}
