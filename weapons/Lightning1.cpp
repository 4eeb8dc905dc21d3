/*
 * Builds a leaning bolt with its warning picture and collider, then plays a strike on it. Init
 * sets the side, the attack record and the hidden starting state, and starts IE_Show, which may
 * warn first and then hands over to the animation clip. Show restarts that sequence with another
 * warning time but keeps the record, so Init has to come before it.
 */
#include "weapons/Lightning1.hpp"

#include <cmath>

#include "characters/AttackInfo.hpp"
#include "core/Layers.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/SpriteChild.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace {
constexpr float kBoltLength = 26.0f;
constexpr float kBoltWidth = 1.6f;

engine::SpriteRenderer* Picture(engine::GameObject& parent, const char* name, const char* sprite, int order,
                                engine::BlendMode blend) {
    return engine::AddSpriteChild(*parent.transform(), name, sprite, order, "Effect", blend);
}
}  // namespace

void Lightning1::Awake() {
    if (!col) {
        // The bolt's own frame stands along its lean, from the point where it meets the ground.
        engine::GameObject* bolt = gameObject()->scene()->CreateGameObject("Bolt", gameObject()->transform());
        bolt->transform()->SetLocalPosition({kGroundOffset, 0.0f, 0.0f});
        // atan(0.5) is about 26.6 degrees; the negative turn tips the bolt's top toward +x, by 0.5
        // for each unit of height.
        bolt->transform()->SetLocalRotation(-std::atan(kLean) * 180.0f / 3.14159265f);
        auto* box = bolt->AddComponent<engine::BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({kBoltWidth, kBoltLength});
        // The box is centred on its offset, so half the length, 13, puts its lower end at the
        // point on the ground.
        box->SetOffset({0.0f, kBoltLength * 0.5f});
        col = box;
        SR_IMG_AttackZone = Picture(*bolt, "Warning", "lightning_warning", 0, engine::BlendMode::Alpha);
        SR_Lightning = Picture(*bolt, "Light", "lightning_bolt", 5, engine::BlendMode::Additive);
    }
    AttackObject::Awake();
    AddAnimator("Lightning1");
}

void Lightning1::Init(float localScaleX, float arrayNumber, float power, float layerNumber, float type, float chance,
                      float time) {
    StopAllCoroutines();
    engine::Vec3 s = tf->localScale();
    // A scale of -1 mirrors the child bolt with its lean, offset and collider.
    tf->SetLocalScale({localScaleX, 1.0f, s.z});
    SetStrike(static_cast<int>(layerNumber), arrayNumber, power, static_cast<int>(type), chance, time);
    if (SCRT_AttackInfo) {
        SCRT_AttackInfo->kindOfWeapon = 6;
        // The push runs down along the bolt: for scale 1 it is (-15, -30), the same one-to-two
        // slope as the lean, and the scale's sign turns it with the bolt.
        SCRT_AttackInfo->force = {localScaleX * -15.0f, -30.0f};
    }
    // A reused copy may still show its last strike, so both pictures and the collider start
    // switched off.
    SR_Lightning->SetEnabled(false);
    SR_IMG_AttackZone->SetEnabled(false);
    col->SetEnabled(false);
    co[0] = StartCoroutine(IE_Show(chance));
}

void Lightning1::Show(float castMagicSpeed) {
    StopCoroutine(co[0]);
    co[0] = StartCoroutine(IE_Show(castMagicSpeed));
}

// Only the hostile layer waits. With a warning of 1 s the bolt appears after 1 + 0.1 = 1.1 s; on
// other layers it appears without a wait.
engine::Routine Lightning1::IE_Show(float castMagicSpeed) {
    if (go->layer() == Layers::HostileAttack) {
        SR_IMG_AttackZone->SetEnabled(true);
        co_await YieldInstructionCache::WaitForSeconds(castMagicSpeed);
        SR_IMG_AttackZone->SetEnabled(false);
        co_await YieldInstructionCache::WaitForSeconds(kAfterWarning);
    }
    SR_Lightning->SetEnabled(true);
    at->Play("Lightning1Show", -1, 0.0f);
}
