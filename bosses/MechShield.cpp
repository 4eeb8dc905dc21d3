/*
 * Pins an orb to its boss's hand, turns its rotor and fires a spread of pieces. Init looks the
 * boss up by character number, links the two both ways and starts the rotor routine, which reads
 * the boss's animation to choose the speed. Shoot and the small methods after it are entered in an
 * event table by name, and they take speed, power and owner from the linked boss. Init therefore
 * has to come before Shoot, which does nothing without a boss.
 */
#include "bosses/MechShield.hpp"

#include <cmath>
#include <stdexcept>

#include "bosses/Enemy108.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/FighterContent.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "weapons/WeaponAbility.hpp"

void MechShield::Awake() {
    AttackObject::Awake();
    // The pictures are made once per copy; a second pass would stack another set on the orb.
    if (TF_CenterOrb) return;
    home_ = tf->parent();
    engine::Scene& scene = *go->scene();
    // Drawn in front of the boss's arm: the glow under the plate, the rotor on top.
    auto picture = [&](const char* name, const char* sprite, int order, bool additive) {
        engine::GameObject* g = scene.CreateGameObject(name, tf);
        auto* sr = g->AddComponent<engine::SpriteRenderer>();
        sr->sprite = engine::SpriteLibrary::Find(sprite);
        sr->SetSortingLayerName("Effect");
        sr->sortingOrder = order;
        if (additive) sr->blend = engine::BlendMode::Additive;
        return g;
    };
    picture("Glow", "mech_shield_glow", 18, true)->SetActive(false);
    picture("Plate", "mech_shield_plate", 19, false);
    // The rotor is the one picture kept in a field, because it alone is turned from code.
    TF_CenterOrb = picture("CenterOrb", "mech_shield_rotor", 20, false)->transform();
    at = go->AddComponent<engine::Animator>();
    at->SetController(FighterContent::Library().FindController("MechShield"));
}

void MechShield::OnDisable() {
    AttackObject::OnDisable();
    // Switched off with its boss's copy: off for itself too and back in the pool's group, so the
    // copy's next life does not carry a second orb.
    if (go->activeSelf()) go->SetActive(false);
    if (home_ && tf->parent() != home_) tf->SetParent(home_, true);
}

// The number arrives as a float and is cut to a whole index, so 12.9 means 12. An index out of
// range, an empty slot or a character without an Enemy108 throws before anything is linked, so a
// failed call leaves the orb's old links as they were.
void MechShield::Init(float parentArrayNumber) {
    const int n = static_cast<int>(parentArrayNumber);
    if (n < 0 || n >= AllObjectsInfo::ArrayLength) throw std::runtime_error("the shield orb's owner is out of range");
    EnemySelecter* slot = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(n)];
    Enemy108* owner = slot ? slot->gameObject()->GetComponent<Enemy108>() : nullptr;
    if (!owner) throw std::runtime_error("no shield-orb boss holds that character number");
    SCRT_Parent = owner;
    owner->SCRT_MechShield = this;
    TF_Pin = owner->TF_InHands[0];
    if (TF_Pin) {
        tf->SetParent(TF_Pin, false);
        tf->SetLocalPosition({0.0f, 0.0f, 0.0f});
        tf->SetLocalScale({1.0f, 1.0f, 1.0f});
        tf->SetLocalRotation(kPinRotation);
    }
    rotationSpeed = kFastSpin;
    // A reused orb may still have a rotor routine; two at once would turn it twice per step.
    StopCo();
    co[0] = StartCoroutine(IE_RotateCenterOrb());
}

engine::Routine MechShield::IE_RotateCenterOrb() {
    for (;;) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
        const float step = engine::Time::fixedDeltaTime;
        const bool diving = SCRT_Parent && SCRT_Parent->at &&
                            SCRT_Parent->at->GetCurrentAnimatorStateInfo(0).IsName(Consts::Anim::specialMotion[0]);
        // The dive sets the fast spin at once, but leaving it is gradual. The easing only climbs:
        // a speed below kIdleSpin rises by kSpinEase a second and stops there, while a higher one
        // drops to kIdleSpin in one step.
        if (diving)
            rotationSpeed = kFastSpin;
        else if (rotationSpeed < kIdleSpin)
            rotationSpeed = std::min(kIdleSpin, rotationSpeed + kSpinEase * step);
        else
            rotationSpeed = kIdleSpin;
        // Wrapping keeps the angle small, so long spins lose no float precision. fmod keeps the
        // sign: -350 turned by -20 gives -370, stored as -10.
        if (TF_CenterOrb)
            TF_CenterOrb->SetLocalRotation(std::fmod(TF_CenterOrb->localRotation() + rotationSpeed * step, 360.0f));
    }
}

void MechShield::Shoot() {
    if (!SCRT_Parent) return;
    const float owner = static_cast<float>(SCRT_Parent->arrayNumForAllObjectsInfo);
    // Pieces fly at half the boss's attack speed, so 60 gives 30. Without a weapon ability they
    // are still fired, with power 0.
    const float speed = SCRT_Parent->mechShieldAttackMoveSpeed * 0.5f;
    const float power =
        SCRT_Parent->SCRT_WeaponAbility ? static_cast<float>(SCRT_Parent->SCRT_WeaponAbility->attackPower) : 0.0f;
    const float x = tf->position().x;
    // One piece leaves per angle, from the orb's x but at the fixed height kShootY, so the hand's
    // height does not matter. The data order is owner, angle, speed, power.
    for (float angle : angleList) Spawn(Consts::Obj::MechShieldPiece, {x, kShootY}, {owner, angle, speed, power});
}

void MechShield::AttackingNowOFF() {
    if (SCRT_Parent) SCRT_Parent->attackingNow = false;
}

void MechShield::PlaySoundMechShield() { PlaySFX(Consts::Sfx::MechShield, 1.0f, 1.1f); }

void MechShield::PlaySound(int num) { PlaySFX(num, 0.9f, 1.1f); }

const engine::AnimEventTable& MechShield::Table() {
    // Built on the first call and then shared by all orbs. The entries hold plain member pointers,
    // so no single orb is tied to the table.
    static const auto table = engine::AnimEventTable::Of<MechShield>(
        {
            {"AttackingNowOFF", &MechShield::AttackingNowOFF},
            {"PlaySoundMechShield", &MechShield::PlaySoundMechShield},
            {"PlaySound", &MechShield::PlaySound},
        },
        "MechShield");
    return table;
}

const engine::AnimEventTable& MechShield::animEventTable() const { return Table(); }
