/*
 * Runs a floor circle that warns, waits for the player and strikes once. Init stores the hit's
 * values and starts IE_Show, which fades the warning, then watches the reach until the player
 * steps in or the wait is over. Either way it ends by playing the attack clip, and the clip's
 * events take over: Attack measures the reach again and deals the hit, and DeActive ends the
 * circle. Dress creates the children under the names that Awake looks for, so the two must change
 * together.
 */
#include "enemies/WeaponDropingMagicCircle.hpp"

#include <algorithm>

#include "characters/AttackInfo.hpp"
#include "characters/FighterContent.hpp"
#include "characters/Player.hpp"
#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteChild.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

namespace {

// The warning shows the reach around the circle's centre for a player of no size.
constexpr float kZoneDiameter = 4.0f;
constexpr float kWarningAlpha = 0.5f;

engine::SpriteRenderer* Picture(engine::GameObject& root, const char* name, const char* sprite, int order) {
    engine::SpriteRenderer* sr = engine::AddSpriteChild(*root.transform(), name, sprite, order, "Effect");
    sr->color = {1.0f, 1.0f, 1.0f, 0.0f};
    return sr;
}

}  // namespace

void WeaponDropingMagicCircle::Dress(engine::GameObject& root) {
    root.AddComponent<AttackInfo>();
    engine::SpriteRenderer* zone = Picture(root, "SR_AttackZone", "zone_circle", 0);
    // The diameter of 4 is twice the attackRange of 2 that Init sets; change one and the warning
    // no longer matches the reach.
    zone->transform()->SetLocalScale({kZoneDiameter, kZoneDiameter, 1.0f});
    Picture(root, "Circle", "magic_circle_1", 1)->blend = engine::BlendMode::Additive;
    engine::GameObject* burst = root.scene()->CreateGameObject("PS_Burst", root.transform());
    auto* p = burst->AddComponent<engine::ParticleSystem>();
    // One short burst: 0.1 seconds at 400 a second makes about 40 particles. They are simulated in
    // world space, so they do not follow the circle once emitted.
    p->main.loop = false;
    p->main.playOnAwake = false;
    p->main.duration = 0.1f;
    p->main.startLifetime = {0.3f, 0.6f};
    p->main.startSpeed = {4.0f, 9.0f};
    p->main.startSize = {0.15f, 0.4f};
    p->main.startColor = engine::Color{0.8f, 0.6f, 1.0f, 1.0f};
    p->main.simulationSpace = engine::ParticleSimulationSpace::World;
    p->emission.rateOverTime = 400.0f;
    p->shape.radius = 1.5f;
    p->blend = engine::BlendMode::Additive;
    p->SetSortingLayerName("Effect");
    // Keeps the burst still until IE_Show plays it for a strike.
    p->Stop();
    root.AddComponent<WeaponDropingMagicCircle>();
}

void WeaponDropingMagicCircle::Awake() {
    // Runs first because the lines below rely on the inherited go and tf.
    AttackObject::Awake();
    SCRT_AttackInfo = go->GetComponent<AttackInfo>();
    for (engine::Transform* c : tf->children()) {
        engine::GameObject* g = c->gameObject();
        if (g->name() == "SR_AttackZone")
            SR_AttackZone = g->GetComponent<engine::SpriteRenderer>();
        else if (g->name() == "Circle")
            SR_Circle = g->GetComponent<engine::SpriteRenderer>();
        else if (g->name() == "PS_Burst")
            ps = g->GetComponent<engine::ParticleSystem>();
    }
    if (!at) {
        at = go->AddComponent<engine::Animator>();
        at->SetController(FighterContent::Library().FindController("MagicCircle1"));
    }
}

void WeaponDropingMagicCircle::Init(std::vector<float> data) {
    // Values left out count as zero, so a list without a third entry gives a hit of power 0.
    data.resize(3, 0.0f);
    SetAttackLayer(static_cast<int>(data[0]));
    SetOwner(static_cast<int>(data[1]));
    if (SCRT_AttackInfo) {
        SCRT_AttackInfo->weaponID = 0;
        SCRT_AttackInfo->power = static_cast<int>(data[2]);
        SCRT_AttackInfo->basicHitSlowMotionTime = 0.1f;
    }
    // Set on every Init, so a changed range or wait does not carry over to the next use of the
    // object.
    attackRange = 2.0f;
    deActiveTime = 1.0f;
    if (SR_AttackZone) SR_AttackZone->color.a = 0.0f;
    PlaySFX(Consts::Sfx::ShootMagic1, 0.8f, 0.8f);
    Show();
}

void WeaponDropingMagicCircle::Show() {
    // Ends a show still running, so that two routines never drive the same clips and warning.
    StopCo();
    co[0] = StartCoroutine(IE_Show());
}

engine::Routine WeaponDropingMagicCircle::IE_Show() {
    if (at) at->Play("MagicCircle1Idle", -1, 0.0f);
    PlaySFX(Consts::Sfx::Electricity);
    if (SR_AttackZone) SR_AttackZone->color.a = kWarningAlpha;
    // From 0.5 at 2 a second the fade takes about a quarter of a second; with a step of 0.02 that
    // is 13 steps, the last cut off at zero. Without a warning picture the loop is skipped and the
    // circle is armed at once.
    while (SR_AttackZone && SR_AttackZone->color.a > 0.0f) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
        SR_AttackZone->color.a = std::max(0.0f, SR_AttackZone->color.a - 2.0f * engine::Time::fixedDeltaTime);
    }
    if (at) at->Play("MagicCircle1Rotation", -1, 0.0f);
    float waited = 0.0f;
    while (true) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
        // Tested before the time limit, so a player who arrives on the last step is still struck.
        if (PlayerInReach()) {
            // Entering at 0.3 skips the start of the clip but leaves its Attack event to come,
            // which deals the hit. This routine is finished after that.
            if (at) at->Play("MagicCircle1Attack", -1, 0.3f);
            if (ps) ps->Play();
            co_return;
        }
        waited += engine::Time::fixedDeltaTime;
        if (waited >= deActiveTime) {
            // Too late for the strike: the clip starts past its Attack event.
            if (at) at->Play("MagicCircle1Attack", -1, 0.8f);
            co_return;
        }
    }
}

bool WeaponDropingMagicCircle::PlayerInReach() {
    Player& p = Player::Get();
    if (!p.TF_CenterBone) return false;
    // Stored even for a dead player, but left unchanged when there is no centre bone. With a hit
    // size of 0.5 the limit is 2.5: a distance of 2.4 is in reach, exactly 2.5 is not.
    dist = (p.TF_CenterBone->position().xy() - Position2D()).magnitude();
    return dist < p.hitSize + attackRange && p.hp > 0.0f;
}

void WeaponDropingMagicCircle::Attack() {
    try {
        // Measured again because the player may have moved since the clip began. A true result
        // also guarantees the centre bone used below.
        if (!PlayerInReach() || !SCRT_AttackInfo) return;
        Player& p = *Player::instance;
        // Any other defence state avoids the whole strike, the loss of the weapon included.
        if (p.defenseType != DefenseType::normal) return;
        // Measuring from below the circle tilts the push upwards. With the circle at (0, 0) and
        // the centre bone at (2, 1), the direction is (2, 2) and the force about (35.4, 35.4); its
        // length is always kPush unless the two points coincide.
        engine::Vec2 from = Position2D() - engine::Vec2{0.0f, kPushFromBelow};
        engine::Vec2 toPlayer = p.TF_CenterBone->position().xy() - from;
        SCRT_AttackInfo->force = toPlayer.normalized() * kPush;
        if (p.SCRT_WeaponAbility) p.WeaponGetOrDrop("Player", false, 1, p.grabingWeaponID, -98);
        p.ChangeCharacterAnimType(0);
        // Comes last because it reads the force set above, and the weapon is already gone by then.
        p.Damaged(*SCRT_AttackInfo);
    } catch (...) {
        // The strike is a bonus; a failure in it never stops the circle's clip.
    }
}

// Adds nothing to the base; it gives the event table a member of this class to bind.
void WeaponDropingMagicCircle::DeActive() { AttackObject::DeActive(); }

// Built on the first call and shared by all circles. The names must match the events in the clip,
// or the strike and the switch-off would not be called.
const engine::AnimEventTable& WeaponDropingMagicCircle::Table() {
    static const auto table = engine::AnimEventTable::Of<WeaponDropingMagicCircle>(
        {
            {"Attack", &WeaponDropingMagicCircle::Attack},
            {"DeActive", &WeaponDropingMagicCircle::DeActive},
        },
        "WeaponDropingMagicCircle");
    return table;
}

// Lets the event code reach the shared table through the receiver interface.
const engine::AnimEventTable& WeaponDropingMagicCircle::animEventTable() const { return Table(); }
