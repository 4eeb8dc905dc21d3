/*
 * Runs a pickup that fires one of four bead powers when the player touches it. Awake builds the
 * icon, the side pieces and the lightning effect once; Init then readies the object for each use,
 * rolls the special skill and starts three coroutines that open the collider, count down the
 * lifetime and pulse the icon. A touch or the countdown ends it, both through DeActive. The powers
 * take their strength from GetAdvBeadPower and their variant from specialSkillON.
 */
#include "weapons/AdvBeadItem.hpp"

#include <cmath>
#include <string>

#include "characters/FighterContent.hpp"
#include "characters/Player.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "weapons/BeadItem.hpp"
#include "weapons/MechOrb_Blaster.hpp"

namespace {
constexpr int kPlayerAttackLayer = 13;
constexpr int kThePlayer = -1;
constexpr float kSideMechReach = 1.9f;
}  // namespace

void AdvBeadItem::Awake() {
    AttackObject::Awake();
    // The icon doubles as the sign that the children exist, so a further call adds no second set.
    if (SR_Icon) return;
    engine::Scene& scene = *go->scene();
    // The pulse scales the icon itself; the holder gives the ball its size.
    engine::GameObject* holder = scene.CreateGameObject("IconHolder", go->transform());
    holder->transform()->SetLocalScale({2.4f, 2.4f, 1.0f});
    engine::GameObject* icon = scene.CreateGameObject("Icon", holder->transform());
    SR_Icon = icon->AddComponent<engine::SpriteRenderer>();
    SR_Icon->SetSortingLayerName("Effect");
    SR_Icon->sortingOrder = 40;
    defaultColor = SR_Icon->color;

    engine::GameObject* pivot = scene.CreateGameObject("SideMechForAdvBeadItem", go->transform());
    AT_SideMechForAdvBeadItem = pivot->AddComponent<engine::Animator>();
    AT_SideMechForAdvBeadItem->SetController(FighterContent::Library().FindController("SideMechForAdvBeadItem"));
    // Both pieces hang under the one animated pivot, 1.9 to its left and right, so they move with
    // it as a pair.
    for (float side : {-1.0f, 1.0f}) {
        engine::SpriteRenderer* mech = AddPicture(*pivot, "SideMech", "side_mech", 41);
        mech->transform()->SetLocalPosition({side * kSideMechReach, 0.0f, 0.0f});
    }

    PS_LightningEffect = BeadItem::AddLightningEffect(*icon, 0.6f, 12.0f);
}

void AdvBeadItem::OnDisable() {
    if (col) col->SetEnabled(false);
    AttackObject::OnDisable();
}

void AdvBeadItem::Init(std::vector<float> data) {
    // Missing values become 0 and extra ones are cut: {2} gives kind 2 with a lifetime of 0.
    data.resize(2, 0.0f);
    if (col) col->SetEnabled(false);
    taken_ = false;
    kindOfItem = static_cast<int>(data[0]);
    timer = data[1];
    if (rb) {
        rb->SetGravityScale(0.0f);
        rb->SetVelocity({0.0f, 0.0f});
    }
    const int bead = kindOfItem + kFirstAdvancedBead;
    specialSkillON = false;
    if (kindOfItem >= 0 && bead < static_cast<int>(RealTimeData::allBeadInfo.size())) {
        // With a percentage of 30, a roll of 12 turns the skill on and 45 does not; at 0 no roll
        // can be below it.
        specialSkillON =
            engine::Random::RangeFloat(0.0f, 100.0f) <
            static_cast<float>(RealTimeData::allBeadInfo[static_cast<size_t>(bead)].specialSkillPercentage);
    }
    SR_Icon->sprite = Sprites::At(Sprites::Get().advBeadItemList, kindOfItem);
    BeadItem::ShowSpecialSkill(*SR_Icon, *PS_LightningEffect, specialSkillON, defaultColor);

    // If Init is called again while the item is still out, the old countdown would otherwise
    // switch it off too early.
    StopCo();
    co[0] = StartCoroutine(IE_Show());
    co[1] = StartCoroutine(IE_DeactiveTimer(timer));
    co[2] = StartCoroutine(BeadItem::IconPulse(*SR_Icon->transform()));
}

// A bonus of 25 turns a power of 80 into 80 * 125 * 0.01 = 100. A kind outside the table gets its
// power back unchanged.
float AdvBeadItem::GetAdvBeadPower(int advBeadNum, float power) {
    const int bead = advBeadNum + kFirstAdvancedBead;
    if (advBeadNum < 0 || bead >= static_cast<int>(RealTimeData::allBeadInfo.size())) return power;
    const int percent = RealTimeData::allBeadInfo[static_cast<size_t>(bead)].powerPercentage;
    return power * static_cast<float>(percent + 100) * 0.01f;
}

// This wait and the lifetime start together in Init, so a lifetime of 5 s leaves 4 s for a touch,
// and one under 1 s leaves none.
engine::Routine AdvBeadItem::IE_Show() {
    co_await YieldInstructionCache::WaitForSeconds(1.0f);
    if (col) col->SetEnabled(true);
}

engine::Routine AdvBeadItem::IE_DeactiveTimer(float seconds) {
    co_await YieldInstructionCache::WaitForSeconds(seconds);
    DeActive();
}

void AdvBeadItem::DeActive() {
    StopCo();
    go->SetActive(false);
}

void AdvBeadItem::OnTriggerEnter2D(engine::Collider2D& other) {
    if (taken_ || !other.gameObject()->CompareTag("Player")) return;
    // Set before the power fires, so a second collider tagged Player can't set it off again.
    taken_ = true;
    // Kind 2 is listed as advBead02. An unknown kind fires nothing and isn't listed, yet the item
    // is used up all the same.
    if (FirePower()) RealTimeData::AddGotBeadNameToList("advBead0" + std::to_string(kindOfItem));
    DeActive();
}

bool AdvBeadItem::FirePower() {
    const int k = kindOfItem;
    switch (k) {
        case 0: CallUpBlaster(); return true;
        case 1:
            Spawn(Consts::Obj::WindCutter, Position2D(),
                  {static_cast<float>(kPlayerAttackLayer), specialSkillON ? 1.0f : 0.0f, GetAdvBeadPower(k, 80.0f)});
            return true;
        // The bonus stretches the stun as well: at 25 percent, 0.7 becomes 0.875.
        case 2: ShootLightningBall(GetAdvBeadPower(k, 80.0f), GetAdvBeadPower(k, 0.7f)); return true;
        case 3: MechStunBall_HitGround(GetAdvBeadPower(k, 30.0f), GetAdvBeadPower(k, 1.5f)); return true;
        default: return false;
    }
}

void AdvBeadItem::CallUpBlaster() {
    MechOrb_Blaster* orb = Player::Get().SCRT_MechOrb_Blaster;
    if (!orb) return;
    // The player has a single orb. While it is out, another bead only resets its timer and hands
    // it no new power or variant.
    if (orb->gameObject()->activeSelf()) {
        orb->ResetDeActiveTimer();
        return;
    }
    orb->gameObject()->SetActive(true);
    orb->Init(Position2D(), {specialSkillON ? 1.0f : 0.0f, 10.0f, 0.0f, 0.0f, GetAdvBeadPower(0, 80.0f)});
}

void AdvBeadItem::ShootLightningBall(float power, float stunTime) {
    const float layer = static_cast<float>(kPlayerAttackLayer);
    const float owner = static_cast<float>(kThePlayer);
    if (specialSkillON) {
        // The two angles are 180 apart, so the balls leave in opposite directions; the plain pair
        // below does the same with mirrored signs.
        for (float angle : {120.0f, 300.0f}) {
            const engine::Vec3 d = Calc::AngleToVelocity(angle);
            Spawn(Consts::Obj::LightningBall, Position2D(),
                  {layer, owner, power, 80.0f * d.x, 80.0f * d.y, 100.0f, stunTime, 1.0f, 1.0f, 100.0f, 10.0f});
        }
    } else {
        Spawn(Consts::Obj::LightningBall, Position2D(),
              {layer, owner, power, 5.0f, 50.0f, 100.0f, stunTime, 1.0f, 1.0f, 0.0f, 10.0f});
        Spawn(Consts::Obj::LightningBall, Position2D(),
              {layer, owner, power, -5.0f, -50.0f, 100.0f, stunTime, 1.0f, 1.0f, 0.0f, 10.0f});
    }
    PlaySFX(Consts::Sfx::ShootMagic1, 0.8f, 0.8f);
}

void AdvBeadItem::MechStunBall_HitGround(float power, float stunTime) {
    Spawn(Consts::Obj::MechStunBall_HitGround, Position2D(), {specialSkillON ? 1.0f : 0.0f, power, stunTime});
}
