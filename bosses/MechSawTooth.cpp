/*
 * Builds a throwable saw blade and moves it between its states: held, flying, stuck and returning.
 * Init resets a pooled copy, then SetMechSawTooth ties it to a boss and starts the spin and line
 * routines, which run in every state. ShootMechSawTooth adds the bounce and catch routines,
 * ReturnMechSawTooth the flight back, and GrabWeapon puts the blade in the hand again.
 * currentStatus is the shared switch: the routines read it on each pass to decide whether to go
 * on, so it has to change before they start. DeActive ends them and bursts the blade.
 */
#include "bosses/MechSawTooth.hpp"

#include "characters/AttackInfo.hpp"
#include "characters/FighterContent.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/YieldInstructionCache.hpp"
#include "enemies/Enemy64.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "weapons/HomingSteer.hpp"

void MechSawTooth::Awake() {
    AttackObject::Awake();
    // The parts are built once per copy. home_ is taken here, before the blade has been moved to a
    // hand, so it still names the original parent.
    if (TF_Rotator) return;
    home_ = tf->parent();
    engine::Scene& scene = *go->scene();
    // Two nested transforms keep two turns apart: the rotator tumbles in flight while the disc
    // below it spins. The glow hangs on the rotator and so does not spin with the disc.
    TF_Rotator = scene.CreateGameObject("Rotator", tf)->transform();
    engine::GameObject* saw = scene.CreateGameObject("SawTooth", TF_Rotator);
    TF_SawTooth = saw->transform();
    auto* sr = saw->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SpriteLibrary::Find("saw_blade");
    sr->SetSortingLayerName("Effect");
    sr->sortingOrder = 20;
    // Only the blade is listed, so tinting and masking leave the glow and the line alone.
    SRList = {sr};
    // The wind-up glow the blade's clips show and hide.
    engine::GameObject* glow = scene.CreateGameObject("Glow", TF_Rotator);
    auto* g = glow->AddComponent<engine::SpriteRenderer>();
    g->sprite = engine::SpriteLibrary::Find("saw_glow");
    g->SetSortingLayerName("Effect");
    g->sortingOrder = 19;
    g->blend = engine::BlendMode::Additive;
    glow->SetActive(false);
    at = go->AddComponent<engine::Animator>();
    at->SetController(FighterContent::Library().FindController("MechSawTooth"));
    // The line lies in the world between the hand and the blade, whatever turns or mirrors them.
    engine::GameObject* line = scene.CreateGameObject("MechSawToothLightningLine", nullptr);
    SR_LightningLineEffect = line->AddComponent<engine::SpriteRenderer>();
    SR_LightningLineEffect->sprite = engine::SpriteLibrary::Find("saw_lightning_line");
    SR_LightningLineEffect->SetSortingLayerName("Effect");
    SR_LightningLineEffect->sortingOrder = 18;
    SR_LightningLineEffect->blend = engine::BlendMode::Additive;
    SR_LightningLineEffect->SetEnabled(false);
    HideLine();
}

void MechSawTooth::OnDisable() {
    AttackObject::OnDisable();
    // The line is not a child of the blade, so switching the blade off would leave it drawn.
    if (SR_LightningLineEffect) SR_LightningLineEffect->SetEnabled(false);
    // A blade switched off in a boss's hand (the boss's copy went off) must not come back with
    // that copy's next life: off for itself too, and back in the pool's group.
    if (go->activeSelf()) go->SetActive(false);
    if (home_ && tf->parent() != home_) tf->SetParent(home_, true);
}

void MechSawTooth::Init(std::vector<float> data) {
    // Missing trailing values become 0, which makes the reads up to data[4] valid for a short
    // list.
    data.resize(5, 0.0f);
    // Alpha 0 marks a colour not yet recorded. Recording it once keeps a tint left by an
    // interrupted blink from becoming the normal colour on a later Init.
    if (org_Color.a == 0.0f && !SRList.empty()) org_Color = SRList[0]->color;
    HideLine();
    SCRT_Parent = nullptr;
    TF_InHand = nullptr;
    if (col) col->SetEnabled(false);
    currentStatus = Held;
    bounceCount = 0;
    stuckInTheGroundTime = 0.0f;
    showChainLightning = false;
    speed = data[2];
    rotationSpeed = {-1000.0f, -1200.0f};
    SetAttackLayer(go->layer());
    SetOwner(static_cast<int>(data[0]));
    SetRecord(data[1], 5, rb ? rb->velocity() : engine::Vec2{}, 0.1f);
    SCRT_AttackInfo->chance = data[3];
    SCRT_AttackInfo->time = data[4];
    TF_Rotator->SetLocalRotation(0.0f);
    tf->SetLocalScale({1.0f, 1.0f, 1.0f});
    VisibleMask(false);
    ColorController(org_Color);
    StopCo();
}

void MechSawTooth::SetMechSawTooth(Enemy64* parent) {
    if (!parent) return;
    SCRT_Parent = parent;
    TF_InHand = parent->TF_InHands[0];
    PutInHand();
    // Slots 0 and 4 last as long as the boss. Slot 1 holds the bounce check, 2 the return flight
    // and 3 the catch watch.
    co[0] = StartCoroutine(IE_RotateCenterSawTooth());
    co[4] = StartCoroutine(ShowLightningLineEffect());
}

void MechSawTooth::PutInHand() {
    if (TF_InHand) {
        tf->SetParent(TF_InHand, false);
        tf->SetLocalPosition({0.0f, 0.0f, 0.0f});
        tf->SetLocalRotation(0.0f);
        tf->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (rb) {
        rb->SetVelocity({});
        // A kinematic body is not moved by gravity or forces, so the blade stays with the hand it
        // is parented to.
        rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    }
}

void MechSawTooth::ShootMechSawTooth(float angle) {
    if (currentStatus != Held) return;
    currentStatus = Flying;
    showChainLightning = false;
    Pool* pool = Generator::Get().pool;
    tf->SetParent(pool && pool->TF_EquipContainerOnFloor ? pool->TF_EquipContainerOnFloor : home_, true);
    tf->SetRotation(0.0f);
    // Leaving the hand keeps the world pose, including a mirrored or scaled hand, so rotation and
    // scale are reset before the flight.
    tf->SetLocalScale({1.0f, 1.0f, 1.0f});
    rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
    at->Play("MechSawToothForSpin", -1, 0.0f);
    engine::Vec2 v = HomingSteer::Direction(angle) * speed;
    rb->SetVelocity(v);
    SCRT_AttackInfo->force = v;
    RotatorControl(rotationSpeed[1]);
    VisibleMask(true);
    // The old routine is stopped first, since two bounce checks at once would count and sound
    // twice.
    StopCoroutine(co[1]);
    co[1] = StartCoroutine(IE_CheckBounce());
    StopCoroutine(co[3]);
    co[3] = StartCoroutine(IE_CheckDistanceForGrab());
}

bool MechSawTooth::isPossibleToReturn() const {
    // Faster blades may come back sooner: at speed 30 the wait is 4 seconds, and from speed 70 up
    // hardly any. The time is counted in ShowLightningLineEffect, so that routine has to be
    // running.
    return currentStatus == Stuck && stuckInTheGroundTime > 7.0f - 0.1f * speed;
}

void MechSawTooth::ReturnMechSawTooth() {
    StopCoroutine(co[2]);
    // The return routine comes first because it sets Returning, which the bounce check and its
    // blink go by. The bounce check needs a fresh start, having ended itself when the blade stuck.
    // The state is not tested here; callers can ask isPossibleToReturn.
    co[2] = StartCoroutine(IE_ReturnMechSawTooth());
    StopCoroutine(co[1]);
    co[1] = StartCoroutine(IE_CheckBounce());
}

void MechSawTooth::GrabWeapon() {
    if (currentStatus == Held) return;
    // Setting Held first also ends the catch watch, the tumble and the blink by themselves, so
    // only the bounce check and the return flight are stopped by hand.
    currentStatus = Held;
    showChainLightning = false;
    bounceCount = 0;
    StopCoroutine(co[1]);
    co[1] = {};
    StopCoroutine(co[2]);
    co[2] = {};
    if (SCRT_Parent) SCRT_Parent->GrabThrowingMechSawTooth();
    PlaySFX(Consts::Sfx::WeaponGrabing, 0.9f, 1.0f);
    VisibleMask(false);
    if (col) col->SetEnabled(false);
    PutInHand();
}

void MechSawTooth::PlaySound(int num) { PlaySFX(num, 0.9f, 1.1f); }

void MechSawTooth::RotatorControl(float spinSpeed) { StartCoroutine(IE_RotatorControl(spinSpeed)); }

void MechSawTooth::StopCo() {
    AttackObject::StopCo();
    StopCoroutine(CO_WeaponChargingColor);
    CO_WeaponChargingColor = {};
}

void MechSawTooth::DeActive() {
    StopCo();
    // RotatorControl keeps no handle, so StopCo alone would miss its routine.
    StopAllCoroutines();
    // The boss may already hold another blade, so its reference is cleared only if it is this one.
    if (SCRT_Parent && SCRT_Parent->SCRT_MechSawTooth == this) SCRT_Parent->SCRT_MechSawTooth = nullptr;
    engine::Vec2 at = Position2D();
    Spawn(Consts::Obj::MechBrokenPieces, at, {0.7f});
    Spawn(Consts::Obj::ExplosionEffect4, at);
    PlaySFX(Consts::Sfx::MechBroken1);
    PlaySFX(Consts::Sfx::Electricle);
    go->SetActive(false);
}

void MechSawTooth::VisibleMask(bool swt) {
    for (engine::SpriteRenderer* sr : SRList) {
        sr->maskInteraction = swt ? engine::MaskInteraction::VisibleOutsideMask : engine::MaskInteraction::None;
    }
}

void MechSawTooth::ColorController(engine::Color c) {
    for (engine::SpriteRenderer* sr : SRList) sr->color = c;
}

void MechSawTooth::WeaponChargingColor() {
    StopCoroutine(CO_WeaponChargingColor);
    CO_WeaponChargingColor = StartCoroutine(IE_WeaponChargingColor());
}

engine::Routine MechSawTooth::IE_WeaponChargingColor() {
    // 10 is not a Status value, but ChangeCurrentStatus accepts any number, and with 10 the blade
    // blinks too.
    auto blinking = [this] { return currentStatus == Flying || currentStatus == Returning || currentStatus == 10; };
    while (blinking()) {
        ColorController({1.0f, 1.0f, 0.0f, 1.0f});
        co_await YieldInstructionCache::WaitForSeconds(0.08f);
        ColorController({1.0f, 1.0f, 1.0f, 1.0f});
        co_await YieldInstructionCache::WaitForSeconds(0.04f);
    }
    // Once the blade is caught or stuck, it fades from white to black in about 0.77 seconds, then
    // takes its recorded colour back.
    for (float grey = 1.0f; grey > 0.0f; grey -= 1.3f * engine::Time::fixedDeltaTime) {
        ColorController({grey, grey, grey, 1.0f});
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    ColorController(org_Color);
}

void MechSawTooth::HideLine() {
    if (!SR_LightningLineEffect) return;
    engine::Transform* t = SR_LightningLineEffect->transform();
    t->SetPosition({kParked, kParked, 0.0f});
    // Zero length hides the line while its thickness stays in y, where ShowLightningLineEffect
    // reads it on its next start.
    t->SetLocalScale({0.0f, LightningLineEffectsizeY, 1.0f});
}

// A blade without a boss counts as orphaned. The negated comparison also treats a NaN health as
// gone.
bool MechSawTooth::BossGone() const { return !SCRT_Parent || !(SCRT_Parent->hp > 0.0f); }
