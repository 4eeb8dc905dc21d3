/*
 * Runs a pickup from its pop-up to its return to the pool. Awake builds the icon once per copy,
 * and Init resets the state, throws the item upward with its collider off and starts the routines.
 * IE_Show switches the collider on once the item floats, and from then on a touch goes through
 * OnTriggerEnter2D to FirePower or SetArmor. The touch, the timer and the camera check all end in
 * DeActive, which stops the routines and switches the copy off one physics step later.
 */
#include "weapons/BeadItem.hpp"

#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

void BeadItem::Awake() {
    AttackObject::Awake();
    if (rb) rb->SetDrag(1.5f);  // brings the ball to rest near its float height
    if (!SR_Icon) {
        // The pulse scales the icon itself; the holder gives the ball its size.
        engine::GameObject* holder = go->scene()->CreateGameObject("IconHolder", go->transform());
        holder->transform()->SetLocalScale({1.6f, 1.6f, 1.0f});
        engine::GameObject* icon = go->scene()->CreateGameObject("Icon", holder->transform());
        SR_Icon = icon->AddComponent<engine::SpriteRenderer>();
        SR_Icon->SetSortingLayerName("Effect");
        SR_Icon->sortingOrder = 40;
        // Kept before any tint is applied: a reused copy may still be pale from its last use, and
        // this is the colour it returns to.
        defaultColor = SR_Icon->color;

        PS_LightningEffect = AddLightningEffect(*icon, 0.5f, 8.0f);
    }
}

// At a rate of 8 and lifetimes of 0.2 to 0.4 s, about two or three particles are alive at a time.
// Noise is only switched on here; ShowSpecialSkill gives it strength and frequency.
engine::ParticleSystem* BeadItem::AddLightningEffect(engine::GameObject& icon, float radius, float rate) {
    auto* p = icon.AddComponent<engine::ParticleSystem>();
    p->main.loop = true;
    p->main.startLifetime = {0.2f, 0.4f};
    p->main.startSpeed = {0.5f, 1.5f};
    p->main.startSize = {0.3f, 0.6f};
    p->main.playOnAwake = true;
    p->emission.rateOverTime = rate;
    p->shape.radius = radius;
    p->noise.enabled = true;
    p->sprite = engine::SpriteLibrary::Find("stun_crackle");
    p->SetSortingLayerName("Effect");
    return p;
}

// Both forms write every value, so a copy that was special last time loses that look when it comes
// back as a plain one.
void BeadItem::ShowSpecialSkill(engine::SpriteRenderer& icon, engine::ParticleSystem& sparks, bool special,
                                engine::Color defaultColor) {
    icon.color = special ? engine::Color{0.9f, 1.0f, 1.0f, 1.0f} : defaultColor;
    sparks.noise.strength = special ? 20.0f : 10.0f;
    sparks.noise.frequency = special ? 2.0f : 1.0f;
    sparks.Play();
}

// Runs however the copy is switched off, so a search that reads `on` skips it and the collider is
// already off when the base class parks the copy.
void BeadItem::OnDisable() {
    on = false;
    if (col) col->SetEnabled(false);
    AttackObject::OnDisable();
}

void BeadItem::Init(float kind, float num, float deactiveTimer) {
    on = true;
    taken_ = false;
    // Must come before ShowSpecialSkill below, which shows the specialSkillON drawn here.
    SetItem(static_cast<int>(kind), static_cast<int>(num));
    if (rb) {
        rb->SetGravityScale(2.0f);
        rb->SetVelocity({engine::Random::RangeFloat(-10.0f, 10.0f), 26.0f});
    }
    // Nothing can take the item while it rises; IE_Show switches the collider back on.
    if (col) col->SetEnabled(false);
    ShowSpecialSkill(*SR_Icon, *PS_LightningEffect, specialSkillON, defaultColor);

    // Old routines are stopped before their slots are overwritten, since their handles would be
    // lost otherwise.
    StopCo();
    co[0] = StartCoroutine(IE_Show());
    co[2] = StartCoroutine(IE_DeactiveTimer(deactiveTimer));
    // One of the two checks runs per use: between side walls the item is kept inside, elsewhere it
    // goes when the camera leaves it behind. The other slot stays empty.
    if (SideWallsStand())
        co[3] = StartCoroutine(IE_CheckSideWall());
    else
        co[1] = StartCoroutine(IE_CheckDistanceWithCamera());
    co[4] = StartCoroutine(IconPulse(*SR_Icon->transform()));
}

void BeadItem::SetItem(int kind, int num) {
    kindOfItem = kind;
    numberOfItem = num;
    // Cleared first, so armour and unknown ball numbers never keep the special form of an earlier
    // use.
    specialSkillON = false;
    const Sprites& s = Sprites::Get();
    if (kind == kPowerBall) {
        if (num >= 0 && num < static_cast<int>(RealTimeData::allBeadInfo.size())) {
            // With a percentage of 30, a roll of 29.9 gives the special form and 30 does not; at 0
            // no roll can succeed.
            specialSkillON =
                engine::Random::RangeFloat(0.0f, 100.0f) <
                static_cast<float>(RealTimeData::allBeadInfo[static_cast<size_t>(num)].specialSkillPercentage);
        }
        SR_Icon->sprite = Sprites::At(s.beadItemList, num);
    } else if (kind == kHelm || kind == kBracers || kind == kBoots) {
        const SpriteList& list = kind == kHelm      ? s.helmSpriteList
                                 : kind == kBracers ? s.bracersSpriteList
                                                    : s.bootsSpriteList;
        SR_Icon->sprite = Sprites::At(list, num);
    }
}

// A percentage of 20 turns a power of 25 into 25 x 120 x 0.01 = 30.
float BeadItem::GetBeadPower(int beadNum, float power) {
    if (beadNum < 0 || beadNum >= static_cast<int>(RealTimeData::allBeadInfo.size())) return power;
    const int percent = RealTimeData::allBeadInfo[static_cast<size_t>(beadNum)].powerPercentage;
    return power * static_cast<float>(percent + 100) * 0.01f;
}

// After one second the weaker gravity slows the fall. The height is read every 0.1 s, so the item
// may stop a little below kFloatHeight, where drag uses up its remaining speed. Without a body it
// can be taken after the first second.
engine::Routine BeadItem::IE_Show() {
    co_await YieldInstructionCache::WaitForSeconds(1.0f);
    if (rb) rb->SetGravityScale(0.5f);
    while (rb && rb->position().y > kFloatHeight) co_await YieldInstructionCache::WaitForSeconds(0.1f);
    if (rb) rb->SetGravityScale(0.0f);
    if (col) col->SetEnabled(true);
}

// Never ends by itself; whoever starts it has to stop it. The clamps keep a long step from
// carrying the scale past either end.
engine::Routine BeadItem::IconPulse(engine::Transform& icon) {
    float s = 0.6f;
    bool growing = true;
    while (true) {
        const float step = engine::Time::fixedDeltaTime;
        if (growing) {
            s += 3.0f * step;
            if (s >= 0.9f) {
                s = 0.9f;
                growing = false;
            }
        } else {
            s -= 0.3f * step;
            if (s <= 0.6f) {
                s = 0.6f;
                growing = true;
            }
        }
        icon.SetLocalScale({s, s, 1.0f});
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine BeadItem::IE_DeactiveTimer(float timer) {
    co_await YieldInstructionCache::WaitForSeconds(timer);
    DeActive();
}

// Looks once a second, the first time after a full second. Without a camera transform the round is
// skipped and the check goes on.
engine::Routine BeadItem::IE_CheckDistanceWithCamera() {
    while (true) {
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
        if (Cam::Get().tf && (Cam::Get().tf->position().xy() - Position2D()).magnitude() >= kCameraReach) {
            DeActive();
            co_return;
        }
    }
}

engine::Routine BeadItem::IE_CheckSideWall() {
    while (true) {
        if (RealTimeData::kindOfStage == Consts::Stage::BattleShipAttack && rb) {
            const engine::Vec2 p = Position2D();
            if (p.x < LeftWallX()) {
                const float x = LeftWallX() + kWallInset;
                tf->SetPosition({x, p.y, 0.0f});
                // The incoming speed is replaced by a random inward one, while the vertical speed
                // is kept. With the wall at -40 the item restarts at x = -38, clear of the wall
                // for the next check.
                rb->SetVelocity({static_cast<float>(engine::Random::RangeInt(20, 40)), rb->velocity().y});
                Spawn(Consts::Obj::ExplosionEffect3, {x, p.y});
            } else if (p.x > RightWallX()) {
                const float x = RightWallX() - kWallInset;
                tf->SetPosition({x, p.y, 0.0f});
                rb->SetVelocity({-static_cast<float>(engine::Random::RangeInt(20, 40)), rb->velocity().y});
                Spawn(Consts::Obj::ExplosionEffect3, {x, p.y});
            }
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

// Stopping everything first also ends an IE_Show that has yet to switch the collider on.
// IE_DeActive has to start after that, or it would be stopped too.
void BeadItem::DeActive() {
    StopAllCoroutines();
    for (engine::Coroutine& c : co) c = {};
    StartCoroutine(IE_DeActive());
}

// The wait keeps the switch-off out of the trigger callback that may have called DeActive.
engine::Routine BeadItem::IE_DeActive() {
    co_await YieldInstructionCache::WaitForFixedUpdate;
    go->SetActive(false);
}

void BeadItem::OnTriggerEnter2D(engine::Collider2D& other) {
    if (taken_ || !on) return;
    const std::string& tag = other.gameObject()->tag();
    // Only the fighters' hurt boxes may take it; enemies only in the battleship mode.
    if (tag == "Enemy" && RealTimeData::kindOfStage != Consts::Stage::BattleShipAttack) return;
    if (tag != "Player" && tag != "Enemy") return;
    if (kindOfItem == kPowerBall) {
        FirePower();
    } else if (kindOfItem == kHelm || kindOfItem == kBracers || kindOfItem == kBoots) {
        static constexpr const char* kKinds[] = {"Helm", "Bracers", "Boots"};
        // Helm, bracers and boots (1, 2, 3) become 0, 1, 2, which index both the names above and
        // the picker's armour list.
        const int slot = kindOfItem - kHelm;
        // A picker that wears no armour leaves the piece where it floats.
        if (!SetArmor(other, kKinds[slot], slot)) return;
    }
    // Set only after a successful pickup, so a refused armour piece stays free for the next
    // picker.
    taken_ = true;
    DeActive();
}

// The number picks the power and its base values, scaled by the ball's level: at 50 percent the
// shield lasts 9 s instead of 6 and gives 150 instead of 100. An unknown number returns before
// anything is recorded.
void BeadItem::FirePower() {
    const int n = numberOfItem;
    switch (n) {
        case 0: LightningShield(GetBeadPower(n, 6.0f), GetBeadPower(n, 100.0f)); break;
        case 1: HommingMagic2(GetBeadPower(n, 25.0f)); break;
        case 2: Grenade(GetBeadPower(n, 250.0f)); break;
        case 3: SmallLightningBall(GetBeadPower(n, 15.0f), GetBeadPower(n, 0.7f)); break;
        default: return;
    }
    RealTimeData::AddGotBeadNameToList("bead0" + std::to_string(n));
}
