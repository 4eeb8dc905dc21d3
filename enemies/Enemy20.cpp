/*
 * Builds the mech spider, resets it for each life and joins two of them into a stack of carrier
 * and rider. Init starts the partner search in later areas, Mount sets the state of both sides,
 * and Damaged undoes it and searches again. The link is held twice, as connecting and
 * foundCharacterArrayNumber on each spider, so a change on one side has to be sent to the other.
 * Send does this by character number, and its reply also tells whether the partner still answers.
 */
#include "enemies/Enemy20.hpp"

#include <cmath>

#include "characters/AnimClips.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/OnTheFloorSensor.hpp"
#include "characters/Player.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/QuestManager.hpp"
#include "core/RealTimeData.hpp"
#include "enemies/MechHit.hpp"
#include "enemies/MechRig.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "frontend/ComboText.hpp"

using Anim = Consts::Anim;
using engine::Random;

void Enemy20::BuildLook() {
    // The eye marks a finished build, so a reused spider keeps its parts. If no chest came back,
    // the eye stays null and the next Init tries again.
    if (TF_Eye) return;
    engine::Transform* chest =
        MechRig::Dress(*tf, {"mech_spider_body", "mech_spider_leg_upper", "mech_spider_leg_lower", "mech_spider_claw"});
    if (!chest) return;
    engine::Scene& scene = *gameObject()->scene();
    TF_EyeRotator = scene.CreateGameObject("EyeRotator", chest)->transform();
    TF_EyeRotator->SetLocalPosition({-0.55f, 1.0f, 0.0f});
    TF_Eye = MechRig::AddPart(*chest, *TF_EyeRotator, "Eye", {0.0f, 0.0f, 0.0f}, "mech_spider_eye", 16)->transform();
    SR_LED = MechRig::AddPart(*chest, *chest, "LED", {0.45f, 1.35f, 0.0f}, "mech_spider_led", 16);
    TF_ShootingPoint = scene.CreateGameObject("ShootingPoint", chest)->transform();
    TF_ShootingPoint->SetLocalPosition({0.0f, 1.6f, 0.0f});
}

void Enemy20::Init(int arrayNum, int /*value*/) {
    BuildLook();
    arrayNumForAllObjectsInfo = arrayNum;
    SetEnemy(1.2f);
    StopAllCoroutines();
    lastMove = Move::None;
    CO_Motions = StartCoroutine(SpiderMotions());
    StartBaseRoutines();
    StartCoroutine(IE_LED());
    StartCoroutine(IE_EyeFlash());
    // Recorded just once, while still 0, because carrying a rider changes runningSpeed to 18 and a
    // later life could otherwise take that as its base.
    if (orgRunningSpeedThisObj == 0) orgRunningSpeedThisObj = runningSpeed;
    runningSpeed = orgRunningSpeedThisObj;
    connecting = 0;
    SetSeated(false);
    shootingMotion = 0;
    grabingWeaponID = 0;
    walkingToThePlayer = true;
    foundCharacterArrayNumber = kNone;
    TF_Target = TF_Parent = nullptr;
    damagedMotion = 0;
    WeaponGetOrDrop("Enemy", true, 0, 0, arrayNum);
    // The cast comes before the halving, so an attack power of 15 gives 7.5 and not 7.
    electricShockBallPower = static_cast<float>(AttackPower(1.0f, 1.5f)) * 0.5f;
    ChangeCharacterAnimType(34);
    InitSpecialMotions();
    if (SR_LED) SR_LED->color = ledColor;
    if (TF_Eye) TF_Eye->SetLocalScale({1.0f, 1.0f, 1.0f});
    // Must follow StopAllCoroutines, which would end the search again.
    if (AllAreasInfo::areaNumber > 7) FindOtherMechSpider();
}

void Enemy20::InitSpecialMotions() {
    if (!animClipOverrides || !at) return;
    const AnimClips& c = *AnimClips::instance;
    for (const MechRig::ClipPick& p : MechRig::SpiderGait()) PutClip(p.slot, c.*p.list, p.index);
    PutClip("Figgan_Damaged0", c.mechSpiderMotions, 1);
    PutClip("Figgan_SpecialMotion0", c.mechSpiderMotions, 2);
    PutClip("Figgan_Throwing0", c.mechSpiderMotions, 3);
    ApplyClipOverrides();
}

// 1 selects the rider's sitting clip as idle, other values the normal one; the idle slot is
// shared, so leaving the stack has to switch it back.
void Enemy20::ChangeIdleAnimation(int swt) {
    if (!animClipOverrides || !at) return;
    const AnimClips& c = *AnimClips::instance;
    if (swt == 1)
        PutClip("Figgan_Idle0", c.mechSpiderMotions, 2);
    else
        PutClip("Figgan_Idle0", c.idle, 8);
    ApplyClipOverrides();
}

// Returns kNone for a number out of range or an empty slot, so callers may pass kNone itself. As
// -999 is neither 0 nor positive, such a reply reads as neither free nor connected.
int Enemy20::Send(int to, const std::string& kind, int value, const std::string& text, engine::Vec2 v) const {
    if (to < 0 || to >= AllObjectsInfo::ArrayLength) return kNone;
    EnemySelecter* s = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(to)];
    return s ? s->ForMechSpider(kind, value, text, v) : kNone;
}

void Enemy20::SetSeated(bool seated) {
    // A trigger box is left alone; just a solid one is switched.
    if (auto* body = gameObject()->GetComponent<engine::BoxCollider2D>(); body && !body->isTrigger()) {
        body->SetEnabled(!seated);
    }
}

bool Enemy20::CarrierGone() const {
    int j = foundCharacterArrayNumber;
    // The range check comes before the array access and makes kNone count as gone.
    if (j < 0 || j >= AllObjectsInfo::ArrayLength) return true;
    EnemySelecter* s = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(j)];
    return !s || !s->gameObject()->activeInHierarchy() || AllObjectsInfo::enemy[static_cast<size_t>(j)].hp <= 0.0f;
}

void Enemy20::FindOtherMechSpider() {
    SetSeated(false);
    connecting = 0;
    shootingMotion = 0;
    // Forgets the partner on this side only, so a caller that has to message it must do so
    // beforehand.
    foundCharacterArrayNumber = kNone;
    // Ends a search still running, so that two never run together; a dead spider starts no new
    // one.
    StopFindOtherMechSpider();
    if (hp > 0.0f) CO_FindOtherMechSpider = StartCoroutine(IE_FindOtherMechSpider());
}

void Enemy20::StopFindOtherMechSpider() {
    StopCoroutine(CO_FindOtherMechSpider);
    CO_FindOtherMechSpider = {};
}

// Reached by messages from the partner. Value 1 stores the partner's number when kind is "Set";
// value 0 gives back the solid box, the base speed and the normal idle.
void Enemy20::SetConnecting(int setValue, const std::string& kind, int upperCharacterArrayNum) {
    connecting = setValue;
    if (setValue == 1 && kind == "Set") foundCharacterArrayNumber = upperCharacterArrayNum;
    if (setValue == 0) {
        SetSeated(false);
        walkingToThePlayer = true;
        runningSpeed = orgRunningSpeedThisObj;
        ChangeIdleAnimation(0);
    }
}

// Takes the first match in list order, not the nearest. With this spider 0.8 above and 0.3 beside
// a free one, the distance is about 0.85 and it qualifies.
int Enemy20::CheckToPossibleToTakingOtherMechSpider() const {
    engine::Vec3 me = tf->position();
    for (int j = 0; j < AllObjectsInfo::ArrayLength; ++j) {
        if (j == arrayNumForAllObjectsInfo) continue;
        const Enemy& row = AllObjectsInfo::enemy[static_cast<size_t>(j)];
        if (row.hp <= 0.0f) continue;
        EnemySelecter* s = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(j)];
        if (!s || s->kindOfCharacter != 20) continue;
        // A kNone reply fails this test too, so a spider that gives no answer is passed over.
        if (s->ForMechSpider("GetConnecting", 0, "", {}) != 0) continue;
        if ((row.pos - me.xy()).magnitude() > 1.0f) continue;
        // Strictly higher, so of two free spiders just one can choose the other, and at equal
        // height neither does.
        if (me.y > row.pos.y) return j;
    }
    return kNone;
}

// carrier must be a valid index, such as a search result other than kNone: the list is read below
// without a range check.
void Enemy20::Mount(int carrier) {
    connecting = 2;
    SetSeated(true);
    foundCharacterArrayNumber = carrier;
    // The message's integer carries the new state, so the rider's number travels as the x of the
    // vector.
    Send(carrier, "SetConnecting", 1, "Set", {static_cast<float>(arrayNumForAllObjectsInfo), 0.0f});
    // Keeps the carrier from climbing onto a third spider while it is ridden.
    Send(carrier, "StopFindOtherMechSpider", 0);
    Send(carrier, "SetShootingMotion", 0);
    shootingMotion = 0;
    EnemySelecter* s = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(carrier)];
    TF_Target = s ? s->GetTF_CenterBone() : nullptr;
    // The body root sits two levels above the centre bone; each step is checked, so a shorter
    // hierarchy leaves this null.
    TF_Parent = TF_Target && TF_Target->parent() ? TF_Target->parent()->parent() : nullptr;
    Send(carrier, "SetRunningSpeed", 18);
    ChangeIdleAnimation(1);
    Play(Anim::idle[0], 0.0f);
    Audio::Get().PlaySFX(Consts::Sfx::MechClose2, 1.0f, 1.0f, 0.0f, transform()->position().xy());
    if (s && s->GetOnTheFloor()) s->PlayAnimation(Anim::landing[0]);
    // The first barrage comes 1 to 2 s after mounting.
    shootDelay = Random::RangeFloat(1.0f, 2.0f);
}

void Enemy20::Damaged(AttackInfo& attackInfo) {
    // Hits on a dead spider end here, so Die is not run a second time.
    if (hp <= 0.0f) return;
    TypeOfEnemy::SetFreezing(attackInfo);
    if (rb) rb->SetVelocity(attackInfo.force * 0.5f);
    damagedMotion = 0;
    shootingMotion = 0;
    walkingToThePlayer = true;
    runningSpeed = orgRunningSpeedThisObj;
    if (connecting > 0) {
        if (connecting == 2) {
            damagedMotion = 1;
            ChangeIdleAnimation(0);
            // Replaces the halved push for a rider: the full sideways force and a lift from the
            // power, so a power of 50 throws it up at 5.
            if (rb) rb->SetVelocity({attackInfo.force.x, static_cast<float>(attackInfo.power) * 0.1f});
        }
        int partner = foundCharacterArrayNumber;
        // The partner is freed before FindOtherMechSpider clears its number. Asking for more than
        // 0 skips a partner that is already free or does not answer.
        if (partner != kNone && Send(partner, "GetConnecting", 0) > 0) {
            Send(partner, "SetConnecting", 0, "Set", {static_cast<float>(kNone), 0.0f});
        }
        FindOtherMechSpider();
    }
    MechHit::WeaponKnock(*this, attackInfo);
    const float slowMotion = MechHit::SlowMotionTime(attackInfo);
    // Returning here skips the power and the hit animation, but the stack is already broken and
    // the push applied.
    if (MechHit::Stopped(*this, slowMotion)) return;
    MechHit::TakePower(*this, attackInfo);
    if (damagedMotion == 1)
        Play(Anim::jumping[0], 0.9f);
    else
        Play(Anim::damaged[0], 0.0f);
    HideAttackZone();
    Cam::Get().Shake(0.1f, 0.3f);
    MechHit::Feedback(*this, attackInfo, 1.0f, 1.1f, slowMotion);
    // Tested after TakePower, so the hit that uses up the health also starts the death.
    if (hp <= 0.0f) Die(attackInfo);
}

void Enemy20::Die(const AttackInfo& attackInfo) {
    MechHit::CountKill(*this, attackInfo);
    MechHit::Wreck(*this, attackInfo);
    Audio::Get().PlaySFX(Consts::Sfx::Electric1, 1.0f, 1.0f, 0.0f, transform()->position().xy());
    // A wreck must not go on looking for a carrier.
    StopFindOtherMechSpider();
    CO_DeActive = StartCoroutine(IE_DeActive(0));
}

void Enemy20::Attack() {
    attackingNow = true;
    // On the ground the bite keeps 70% of the sideways speed, 10 becoming 7; in the air the leap's
    // speed is untouched.
    if (rb && SCRT_OnTheFloorSensor && SCRT_OnTheFloorSensor->onTheFloorFlag) {
        engine::Vec2 v = rb->velocity();
        rb->SetVelocity({v.x * 0.7f, v.y});
    }
    AttackZoneController("BoxCol", 0.0f, 0.0f, 0.0f, "Default");
    Play(Anim::attack[0], 0.0f);
    SlowMotionControl(0.5f);
}
