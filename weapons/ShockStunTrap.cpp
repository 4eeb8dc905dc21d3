/*
 * Runs a thrown ball that bounces inside the camera view, opens a shock circle once it rests, and
 * leaves play by timeout, by dismissal or after a charged volley. Awake builds the child objects;
 * Init resets a pooled ball, claims a slot in RealTimeData::shockStunTrap and starts the
 * coroutines that watch lifetime, shadow, edges, the other slot, kicks and the circle. They work
 * through the shared slot: a deadline of 0 means dismissed, and AllowChainLightning means charged.
 * Awake must run before Init, which uses the objects and defaults it stores.
 */
#include "weapons/ShockStunTrap.hpp"

#include <algorithm>
#include <cmath>

#include "characters/AttackInfo.hpp"
#include "characters/FighterContent.hpp"
#include "characters/Player.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

namespace {
const engine::Sprite* BallSprite(int entry) { return Sprites::At(Sprites::Get().etcSpriteList, entry); }
constexpr int kClosedSprite = 4;
constexpr int kOpenSprite = 5;
constexpr engine::Color kSpentTint{0.1f, 0.1f, 0.1f, 1.0f};
}  // namespace

void ShockStunTrap::Awake() {
    AttackObject::Awake();
    GO_Root = go;
    // The animator doubles as the mark that the children exist, so a repeated wake skips the
    // building.
    if (!at) {
        engine::Scene& scene = *go->scene();
        if (col) col->gameObject()->SetTag("ShockStunZone");
        // The ball's solid circle: the one collider that lands it on the floor.
        for (engine::Transform* c : tf->children()) {
            if (auto* wall = c->gameObject()->GetComponent<engine::CircleCollider2D>(); wall && !wall->isTrigger()) {
                colForWall = wall;
                engine::PhysicsMaterial2D m = wall->material();
                m.bounciness = 0.45f;
                m.friction = 0.6f;
                wall->SetMaterial(m);
            }
        }
        engine::GameObject* ball = scene.CreateGameObject("IMG_ShockStunTrap", tf);
        SR_IMG_ShockStunTrap = ball->AddComponent<engine::SpriteRenderer>();
        SR_IMG_ShockStunTrap->sprite = BallSprite(kClosedSprite);
        SR_IMG_ShockStunTrap->SetSortingLayerName("Effect");
        SR_IMG_ShockStunTrap->sortingOrder = 31;
        // The circle and the lights hang under the behaviour's object, so its clips reach them.
        engine::GameObject* upright = scene.CreateGameObject("Upright", gameObject()->transform());
        TF_ContainerForNotRotate = upright->transform();
        engine::GameObject* circle = scene.CreateGameObject("Circle", TF_ContainerForNotRotate);
        for (const char* name : {"stun_trap_circle", "stun_trap_sparks"}) {
            engine::SpriteRenderer* r = AddPicture(*circle, name, name, SRList.empty() ? 28 : 29);
            r->blend = engine::BlendMode::Additive;
            r->color.a = 0.0f;
            SRList.push_back(r);
        }
        engine::GameObject* light = scene.CreateGameObject("CenterLight", TF_ContainerForNotRotate);
        PS_CenterLight = light->AddComponent<engine::ParticleSystem>();
        PS_CenterLight->main.loop = true;
        PS_CenterLight->main.duration = 1.0f;
        PS_CenterLight->main.startLifetime = {0.15f, 0.3f};
        PS_CenterLight->main.startSpeed = {0.0f, 0.5f};
        PS_CenterLight->main.startSize = {0.5f, 0.9f};
        PS_CenterLight->main.startColor = engine::MinMaxColor({0.6f, 0.95f, 1.0f, 0.8f}, {0.3f, 0.6f, 1.0f, 0.6f});
        PS_CenterLight->emission.rateOverTime = 24.0f;
        PS_CenterLight->shape.radius = 0.05f;
        PS_CenterLight->blend = engine::BlendMode::Additive;
        PS_CenterLight->SetSortingLayerName("Effect");
        PS_CenterLight->sortingOrder = 32;
        GO_OuterLightning = AddPicture(*upright, "OuterLightning", "stun_trap_outer", 33)->gameObject();
        GO_OuterLightning->GetComponent<engine::SpriteRenderer>()->blend = engine::BlendMode::Additive;
        GO_OuterLightning->SetActive(false);
        // The shadow lies on the floor, not in the spinning ball.
        engine::GameObject* shadow = scene.CreateGameObject("Shadow", tf);
        auto* s = shadow->AddComponent<engine::SpriteRenderer>();
        s->sprite = engine::SpriteLibrary::Find("fig_shadow");
        s->SetSortingLayerName("Effect");
        s->sortingOrder = 1;
        s->color.a = 0.5f;
        shadow->transform()->SetLocalScale({0.35f, 0.35f, 1.0f});
        TF_Shadow = shadow->transform();
        at = gameObject()->AddComponent<engine::Animator>();
        at->SetController(FighterContent::Library().FindController("ShockStunTrap"));
        SCRT_InstantAttackInfoForAllElectricShock =
            scene.CreateGameObject("InstantAttackInfo", tf)->AddComponent<AttackInfo>();
    }
    // Refilled on every wake, because Kick and ElectricShock overwrite its force, power, time and
    // kind during play.
    AttackInfo& i = *SCRT_InstantAttackInfoForAllElectricShock;
    i.type = 0;
    i.kindOfWeapon = 0;
    i.power = 0;
    i.force = {};
    i.time = 1.0f;
    i.chance = 100.0f;
    i.kindOfAttack = "ShockStunZone";
    // The charged volley switches gravity off and changes the drag; the body's own values are kept
    // here so that Init and IE_ActiveTimer can put them back.
    if (rb) {
        defaultGravityScale = rb->gravityScale();
        defaultDrag = rb->drag();
    }
    defaultPS_CenterLightSize = {PS_CenterLight->main.startSize.min, PS_CenterLight->main.startSize.max};
    SetPS_CenterLightSize();
    SCRT_Player = Player::instance;
}

// Fewer than six values or a slot outside the table throws before any slot state is written. The
// slot flags, body settings and looks left by a former flight are reset before the coroutines
// start, since those act on them.
void ShockStunTrap::Init(std::vector<float> data) {
    if (data.size() < 6) throw std::invalid_argument("ShockStunTrap needs six values");
    if (!SCRT_Player) SCRT_Player = &Player::Get();  // the pool's copy may have woken before the player
    ShockStunTrapData& s = RealTimeData::shockStunTrap;
    objNumber = static_cast<int>(data[5]);
    if (objNumber < 0 || static_cast<size_t>(objNumber) >= s.ON.size()) throw std::out_of_range("no trap slot");
    targetObjNumber = objNumber == 0 ? 1 : 0;
    const size_t n = static_cast<size_t>(objNumber);
    // The other ball dismisses itself only when it sees this flag together with a nonzero
    // deadline, which IE_ActiveTimer writes.
    s.ON[n] = true;
    s.Bounced[n] = false;
    s.EnemyAttackedCount[n] = 0;
    s.AllowChainLightning[n] = false;
    SetPS_CenterLightSize();
    rb->SetGravityScale(defaultGravityScale);
    rb->SetDrag(defaultDrag);
    GO_OuterLightning->SetActive(false);
    chainLightningPower = static_cast<int>(data[3]);
    SR_IMG_ShockStunTrap->color = engine::Color::white();
    colForWall->SetRadius(kClosedRadius);
    rb->SetVelocity({data[1], data[2]});
    RotationBall(SCRT_Player && SCRT_Player->transform()->localScale().x > 0.0f ? -600.0f : 600.0f);
    AttackInfo& a = *SCRT_AttackInfo;
    a.type = 0;
    a.arrayNumber = static_cast<int>(data[0]);
    a.weaponID = 2;
    a.force = {};
    a.power = 0;
    a.basicHitSlowMotionTime = 0.1f;
    a.time = data[4];
    a.chance = 100.0f;
    if (col) col->SetEnabled(true);
    PS_CenterLight->Play();
    // The old coroutines must end before new ones take their slots, or two loops would drive one
    // ball. co[5] belongs to ResetElectricCircle.
    StopCo();
    co[0] = StartCoroutine(IE_ActiveTimer(kLife));
    co[1] = StartCoroutine(IE_DrawShadow());
    co[2] = StartCoroutine(IE_CheckBounce());
    co[3] = StartCoroutine(IE_CheckSameThing());
    co[4] = StartCoroutine(IE_CheckColideFromThePlayer());
    ResetElectricCircle();
}

// Returned by reference so that callers can write it. Setting 0 dismisses the ball: the game clock
// is already past that deadline, and the waits in IE_ActiveTimer end when they see it.
float& ShockStunTrap::DeactiveTime() {
    return RealTimeData::shockStunTrap.DeactiveTime[static_cast<size_t>(objNumber)];
}

bool ShockStunTrap::Charged() const {
    return RealTimeData::shockStunTrap.AllowChainLightning[static_cast<size_t>(objNumber)];
}

// The minimum grows by 1 and the maximum by 2 for each counted stun: from 0.5 and 0.9, a count of
// 2 gives 2.5 and 4.9. It adds to the stored defaults, not to the current size, so repeated calls
// do not pile up.
void ShockStunTrap::SetPS_CenterLightSize() {
    const auto& counts = RealTimeData::shockStunTrap.EnemyAttackedCount;
    const float count = static_cast<size_t>(objNumber) < counts.size()
                            ? static_cast<float>(counts[static_cast<size_t>(objNumber)])
                            : 0.0f;
    PS_CenterLight->main.startSize = {defaultPS_CenterLightSize[0] + count,
                                      defaultPS_CenterLightSize[1] + 2.0f * count};
}

void ShockStunTrap::RotationBall(float vel) {
    // IE_DrawShadow raises the angular drag near the floor; without this reset it would brake the
    // new spin too.
    rb->SetAngularDrag(0.0f);
    rb->SetAngularVelocity(vel);
}

void ShockStunTrap::ShowCircle(bool open) {
    colForWall->SetRadius(open ? kOpenRadius : kClosedRadius);
    SR_IMG_ShockStunTrap->sprite = BallSprite(open ? kOpenSprite : kClosedSprite);
}

// Kicks and edge hits come through here, so the one-second wait in the loop starts over after
// each. Stopping co[5] first keeps a single loop alive.
void ShockStunTrap::ResetElectricCircle() {
    StopCoroutine(co[5]);
    co[5] = StartCoroutine(IE_ResetElectricCircle());
}

engine::Routine ShockStunTrap::IE_ResetElectricCircle() {
    at->Play("Wait", -1, 0.0f);
    ShowCircle(false);
    for (engine::SpriteRenderer* r : SRList) r->color.a = 0.0f;
    while (true) {
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
        // A charged ball keeps its circle closed through the volley.
        if (Charged()) continue;
        // The ball must be low, slower than 5 and back in the Wait state. The last condition keeps
        // a circle that is already showing from being started again.
        if (!(Position2D().y < 1.0f && rb->velocity().magnitude() < 5.0f && at->IsName("Wait"))) continue;
        PlaySFX(Consts::Sfx::ShockStunTrapStartup);
        ShowCircle(true);
        co_await YieldInstructionCache::WaitForSeconds(0.2f);
        at->Play("ShockStunTrapShow", -1, 0.0f);
        for (engine::SpriteRenderer* r : SRList) r->color.a = 1.0f;
    }
}

engine::Vec2 ShockStunTrap::InHandPos() const {
    if (!SCRT_Player) return {};
    return SCRT_Player->transform()->position().xy() + engine::Vec2{0.0f, 2.0f};
}

// Scales both parts alike, so the direction is kept: (30, 40) has length 50 and becomes (15, 20)
// at a limit of 25.
void ShockStunTrap::LimitBounceSpeed(float maxSpeed) {
    engine::Vec2 v = rb->velocity();
    float m = v.magnitude();
    if (m > maxSpeed) rb->SetVelocity(v * (maxSpeed / m));
}

engine::Routine ShockStunTrap::IE_DrawShadow() {
    while (true) {
        TF_ContainerForNotRotate->SetRotation(0.0f);
        engine::Vec2 p = Position2D();
        TF_Shadow->SetPosition({p.x, 0.0f, 0.0f});
        TF_Shadow->SetRotation(0.0f);
        // Low and not rising counts as landed. The flag ends the final wait after a charged
        // volley, and the drag brings the spin to rest.
        if (p.y < 1.0f && rb->velocity().y < 0.5f) {
            RealTimeData::shockStunTrap.Bounced[static_cast<size_t>(objNumber)] = true;
            rb->SetAngularDrag(10.0f);
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void ShockStunTrap::EdgeHitEffects() {
    Spawn(Consts::Obj::ExplosionEffect3, Position2D());
    PlaySFX(Consts::Sfx::MechBroken2, 0.9f, 1.0f);
    PlaySFX(Consts::Sfx::HitTheWall);
    Cam::Get().Shake(0.05f, 0.1f);
}

// The edges are worked out anew each physics step from the camera's place. With the camera at x 0
// and screenSize.x 20, the left test is at -19 and the ball is put back at -18, so the same edge
// does not catch it again at once.
engine::Routine ShockStunTrap::IE_CheckBounce() {
    while (true) {
        Cam& cam = Cam::Get();
        const engine::Vec2 c = cam.transform()->position().xy();
        const float w = cam.screenSize.x, h = cam.screenSize.y;
        engine::Vec2 p = Position2D();
        engine::Vec2 v = rb->velocity();
        float hop = 0.0f;
        bool side = false;
        if (p.x < c.x - w + 1.0f) {
            EdgeHitEffects();
            tf->SetPosition({c.x - w + 2.0f, p.y, 0.0f});
            // The ball turns inward at 25 or more, then LimitBounceSpeed trims the whole velocity:
            // (-40, 10) becomes (40, 10) and ends near (24.3, 6.1).
            v.x = v.x < -25.0f ? -v.x : 25.0f;
            hop = 1200.0f;
            side = true;
        } else if (p.x > c.x + w - 1.0f) {
            EdgeHitEffects();
            tf->SetPosition({c.x + w - 2.0f, p.y, 0.0f});
            v.x = v.x > 25.0f ? -v.x : -25.0f;
            hop = -1200.0f;
            side = true;
        }
        if (side) {
            rb->SetVelocity(v);
            // A fast ball striking a side near the floor is tossed steeply up.
            if (p.y < 3.0f && v.y > -1.0f && v.y < 20.0f && v.magnitude() > 50.0f) {
                // Only the steepness outlasts the speed limit below: (60, 120) is cut to about
                // (11.2, 22.4).
                rb->SetVelocity({v.x, static_cast<float>(engine::Random::RangeInt(100, 150))});
                RotationBall(hop);
            }
            ResetElectricCircle();
            LimitBounceSpeed(25.0f);
        }
        // Read again because the side branch may have moved and turned the ball; a corner hit is
        // thus handled on both axes in one step.
        p = Position2D();
        v = rb->velocity();
        if (p.y > h - 1.0f && v.y > 0.0f) {
            EdgeHitEffects();
            tf->SetPosition({p.x, c.y + h - 2.0f, 0.0f});
            rb->SetVelocity({v.x, -v.y});
            RotationBall(v.x * 50.0f);
            ResetElectricCircle();
            LimitBounceSpeed(25.0f);
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

// Waiting first lets an older ball's next check fall within a new ball's first second. The older
// one zeroes its own deadline, which also keeps the newer ball's check from reacting to it.
engine::Routine ShockStunTrap::IE_CheckSameThing() {
    ShockStunTrapData& s = RealTimeData::shockStunTrap;
    while (true) {
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
        // A ball already dismissed is leaving: it must not take the newer one with it.
        const size_t other = static_cast<size_t>(targetObjNumber);
        if (s.ON[other] && s.DeactiveTime[other] != 0.0f) DeactiveTime() = 0.0f;
    }
}

// Clearing ON hides this ball from the other slot's check. AllowChainLightning is left alone, so
// after a volley Charged() still blocks kicks and the circle while the ball falls. Clearing
// Bounced makes that fall wait for a fresh landing.
void ShockStunTrap::Spent() {
    ShockStunTrapData& s = RealTimeData::shockStunTrap;
    const size_t n = static_cast<size_t>(objNumber);
    s.ON[n] = false;
    s.Bounced[n] = false;
    s.EnemyAttackedCount[n] = 0;
    SR_IMG_ShockStunTrap->sprite = BallSprite(kClosedSprite);
    SR_IMG_ShockStunTrap->color = kSpentTint;
    colForWall->SetRadius(kClosedRadius);
    PS_CenterLight->main.startSize = {defaultPS_CenterLightSize[0], defaultPS_CenterLightSize[1]};
}

// The delayed switch-off is started after StopCo so that it is not stopped with the rest. The
// shadow is sent far up because the object stays active until the next physics step. The charge
// flag, which Spent leaves set, is cleared here.
void ShockStunTrap::DeActive() {
    ShockStunTrapData& s = RealTimeData::shockStunTrap;
    const size_t n = static_cast<size_t>(objNumber);
    s.ON[n] = false;
    s.Bounced[n] = false;
    s.AllowChainLightning[n] = false;
    TF_Shadow->SetPosition({0.0f, 9999.0f, 0.0f});
    StopCo();
    if (col) col->SetEnabled(false);
    Spawn(Consts::Obj::MechBrokenPieces, Position2D(), {0.7f});
    Spawn(Consts::Obj::ExplosionEffect4, Position2D());
    PlaySFX(Consts::Sfx::MechBroken1);
    PlaySFX(Consts::Sfx::Electricle);
    StartCoroutine(IE_DeActive());
}

engine::Routine ShockStunTrap::IE_DeActive() {
    co_await YieldInstructionCache::WaitForFixedUpdate;
    GO_Root->SetActive(false);
}

// Built on first use and shared by all traps. The string is the event name through which an
// animation clip reaches the method.
const engine::AnimEventTable& ShockStunTrap::Table() {
    static const auto table = engine::AnimEventTable::Of<ShockStunTrap>(
        {
            {"ElectricShock", &ShockStunTrap::ElectricShock},
        },
        "ShockStunTrap");
    return table;
}

const engine::AnimEventTable& ShockStunTrap::animEventTable() const { return Table(); }
