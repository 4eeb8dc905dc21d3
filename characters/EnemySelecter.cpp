/*
 * Turns an object's name into a class number on waking and uses that number to route calls to the
 * concrete component beside it. Awake fills at most one of the four component pointers, and Init
 * passes the start on to whichever is set, so Awake has to run first. The later event methods ask
 * Of for the enemy base and act only when the kind is in their list. While started, an object
 * holds a slot in the shared AllObjectsInfo tables, which OnDisable gives up.
 */
#include "characters/EnemySelecter.hpp"

#include <algorithm>
#include <charconv>

#include "bosses/MechHealGenerator.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/CharacterDispatch.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/None.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "modes/UnknownBox.hpp"
#include "weapons/MechOrb.hpp"

namespace {
class Dispatch final : public CharacterDispatch {
public:
    // The dispatcher is stored before Init runs, so code reached from Init can already find it
    // under its number. False means the copy has no dispatcher and nothing was stored. The number
    // must be a valid slot, as it is used directly as an index.
    bool Register(engine::GameObject& copy, int number, int value) const override {
        auto* s = copy.GetComponent<EnemySelecter>();
        if (!s) return false;
        AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(number)] = s;
        s->Init(number, value);
        return true;
    }
    engine::Transform* Body(const EnemySelecter& s) const override { return s.gameObject()->transform(); }
    std::optional<DefenseType> Defense(const EnemySelecter& s) const override { return s.GetDefenseType(); }
};
const Dispatch kDispatch;
}  // namespace

// Each construction stores the same pointer to one constant object, so repeating it changes
// nothing.
EnemySelecter::EnemySelecter() { CharacterDispatch::handedDown = &kDispatch; }

int EnemySelecter::KindOfName(const std::string& objectName) {
    if (objectName == "UnKnownBox_Enemy_Obj(Clone)") return 1000;
    if (objectName == "MechHealGenerator_Enemy_Obj(Clone)") return 1010;
    if (objectName == "MechOrb_Enemy_Obj(Clone)") return 1020;
    static constexpr std::string_view kHead = "Enemy", kTail = "(Clone)";
    std::string_view n = objectName;
    // The strict length test leaves at least one character between head and tail: "Enemy(Clone)"
    // has exactly 12 and gives 0, while "Enemy57(Clone)" has 14 and leaves "57".
    if (n.size() <= kHead.size() + kTail.size() || !n.starts_with(kHead) || !n.ends_with(kTail)) return 0;
    std::string_view digits = n.substr(kHead.size(), n.size() - kHead.size() - kTail.size());
    int number = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The parse has to consume the whole middle part, so "Enemy57b(Clone)" gives 0 rather than 57,
    // as does a number too large for int.
    return ec == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

// Twelve single numbers plus the ranges 54 to 66 (13) and 100 to 110 (11) make the 36 kinds. Kind
// 0 is among them and is also the result for an unrecognised name, so such an object is still
// searched for an enemy base.
bool EnemySelecter::IsEnemyKind(int kind) {
    switch (kind) {
        case 0:
        case 1:
        case 2:
        case 5:
        case 9:
        case 20:
        case 21:
        case 22:
        case 50:
        case 51:
        case 500:
        case 501: return true;
        default: return (kind >= 54 && kind <= 66) || (kind >= 100 && kind <= 110);
    }
}

bool EnemySelecter::InitTakesValue(int kind) {
    switch (kind) {
        case 1:
        case 9:
        case 21:
        case 50:
        case 51:
        case 500:
        case 501: return true;
        default: return kind >= 100 && kind <= 110;
    }
}

void EnemySelecter::Awake() {
    kindOfCharacter = KindOfName(gameObject()->name());
    // A matching kind is not enough: if the component is absent the pointer stays null, and the
    // forwarding methods then do nothing.
    SCRT_TypeOfEnemy = IsEnemyKind(kindOfCharacter) ? gameObject()->GetComponent<TypeOfEnemy>() : nullptr;
    SCRT_UnknownBox = kindOfCharacter == 1000 ? gameObject()->GetComponent<UnknownBox>() : nullptr;
    SCRT_MechHealGenerator = kindOfCharacter == 1010 ? gameObject()->GetComponent<MechHealGenerator>() : nullptr;
    SCRT_MechOrb = kindOfCharacter == 1020 ? gameObject()->GetComponent<MechOrb>() : nullptr;
}

void EnemySelecter::Init(int objNum, int kindOfWeapon) {
    ++initCount;
    if (SCRT_TypeOfEnemy) {
        // Kinds outside the list get 0 whatever was spawned: with a value of 3, kind 100 receives
        // 3 and kind 57 receives 0.
        SCRT_TypeOfEnemy->Init(objNum, InitTakesValue(kindOfCharacter) ? kindOfWeapon : 0);
        return;
    }
    if (SCRT_UnknownBox) {
        // OnDisable finds the slot of an object without the enemy base through this number, so it
        // is set before the object's own class starts.
        specialArrayNum = objNum;
        SCRT_UnknownBox->Init(objNum, static_cast<float>(kindOfWeapon));
        return;
    }
    if (SCRT_MechHealGenerator) {
        specialArrayNum = objNum;
        SCRT_MechHealGenerator->Init(objNum, static_cast<float>(kindOfWeapon));
        return;
    }
    if (SCRT_MechOrb) {
        specialArrayNum = objNum;
        SCRT_MechOrb->Init(objNum, static_cast<float>(kindOfWeapon));
        return;
    }
    // Reached only when no concrete component was found. Ordinary kinds stop here; the three
    // special kinds go on to a plain row with a timer.
    if (kindOfCharacter != 1000 && kindOfCharacter != 1010 && kindOfCharacter != 1020) return;
    // The heal generator and the orb come with their own classes; until then each
    // holds its number as a live row for its lifetime.
    specialArrayNum = objNum;
    Enemy& row = AllObjectsInfo::enemy[static_cast<size_t>(objNum)];
    // Clears what the slot's previous holder left before the new values go in.
    row = Enemy{};
    row.objName = gameObject()->name();
    engine::Vec3 p = transform()->position();
    row.pos = {p.x, p.y};
    row.hp = 1.0f;
    row.hitSize = 1.0f;
    // A timer left from an earlier Init would otherwise end this life too soon.
    StopCoroutine(CO_Live);
    CO_Live = StartCoroutine(IE_Live());
}

engine::Routine EnemySelecter::IE_Live() {
    co_await YieldInstructionCache::WaitForSeconds(lifeSeconds);
    gameObject()->SetActive(false);
}

void EnemySelecter::OnDisable() {
    // A copy swept back by a reset frees its number here; the enemy base frees it itself. A
    // reset may already have handed the number to another character.
    int n = SCRT_TypeOfEnemy ? SCRT_TypeOfEnemy->arrayNumForAllObjectsInfo : specialArrayNum;
    // An object that never received a number still holds the negative kNone and leaves here,
    // before the number is used as an index.
    if (n < 0 || n >= AllObjectsInfo::ArrayLength) return;
    // The slot is cleared only while it still points to this dispatcher; otherwise the new holder
    // would lose its entry and its hp.
    if (AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(n)] != this) return;
    AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(n)] = nullptr;
    Enemy& row = AllObjectsInfo::enemy[static_cast<size_t>(n)];
    // A row already at or below zero keeps its value.
    if (row.hp > 0.0f) row.hp = 0.0f;
}

// Null covers both a kind outside the list and a missing component, so callers need one test.
// Of({65, 66}) gives the enemy base on kind 66 and null on kind 57.
TypeOfEnemy* EnemySelecter::Of(std::initializer_list<int> kinds) const {
    if (!SCRT_TypeOfEnemy) return nullptr;
    return std::find(kinds.begin(), kinds.end(), kindOfCharacter) != kinds.end() ? SCRT_TypeOfEnemy : nullptr;
}

void EnemySelecter::ChangeVelocityForSwipeAttack() {
    if (TypeOfEnemy* e = Of({500})) e->ChangeVelocityForSwipeAttack();
}

// The meaning of value depends on the kind: 1 starts the bounce kick call with true on 65 and 66,
// but does nothing on 22. Unlisted values are ignored.
void EnemySelecter::FunctionWorks(int value) {
    if (TypeOfEnemy* e = Of({65, 66})) {
        if (value == 0 || value == 1) e->ThrowingBladeBounceKickMotion(value == 1);
    } else if (TypeOfEnemy* e22 = Of({22})) {
        switch (value) {
            case 0: e22->SetAppearPosition(20.0f); break;
            case 10: e22->ShadowSwitch(false); break;
            case 11:
                e22->ShadowSwitch(true);
                e22->LookAtThePlayer(true);
                break;
            case 20: e22->Col_HitBoxSwitch(false); break;
            // Switching the hit box on also sets the attack time to 2 scaled seconds; the shot
            // under 100 sets 4.
            case 21:
                e22->Col_HitBoxSwitch(true);
                e22->SetAllowAttackTime(2.0f);
                break;
            case 100:
                e22->Shooting0();
                e22->SetAllowAttackTime(4.0f);
                break;
            default: break;
        }
    }
}

void EnemySelecter::PlayAnimationForMechSawTooth(const std::string& animName) {
    if (TypeOfEnemy* e = Of({64})) e->PlayAnimationForMechSawTooth(animName);
}

void EnemySelecter::DefenceAndAttack(int rnd) {
    if (TypeOfEnemy* e = Of({50})) e->DefenceAndAttack(rnd);
}

// One event starts a different attack for each group of kinds. No kind is in two lists, so the
// order of the tests does not matter. The angle is dropped for 55, 63, 65 and 66.
void EnemySelecter::ShootArrow1(int angle) {
    if (TypeOfEnemy* e = Of({5, 54, 61}))
        e->ShootArrow(static_cast<float>(angle));
    else if (TypeOfEnemy* m = Of({55, 63}))
        m->ShootMagic1();
    else if (TypeOfEnemy* b = Of({65, 66}))
        b->ShootBlade();
    else if (TypeOfEnemy* a = Of({102}))
        a->ShootArrowOrFan(angle);
    else if (TypeOfEnemy* p = Of({107}))
        p->ShootPlasma(angle);
    else if (TypeOfEnemy* h = Of({109}))
        h->ShootHommingMissle1(angle);
}

// Kinds 55 and 63 get their second spell here, while 109 fires the same missile as in ShootArrow1.
void EnemySelecter::ShootArrow2(int angle) {
    if (TypeOfEnemy* m = Of({55, 63}))
        m->ShootMagic2();
    else if (TypeOfEnemy* h = Of({109}))
        h->ShootHommingMissle1(angle);
}

void EnemySelecter::ShootMultipleArrow1(int angle) {
    if (TypeOfEnemy* e = Of({54, 61})) e->ShootMultipleArrow(static_cast<float>(angle));
}

// No class has a target for these three.
void EnemySelecter::ShootMagic1(int /*kind*/) {}
void EnemySelecter::JumpAttackForPlasmaPulseRifleBoss() {}
void EnemySelecter::SpawnMechBallFromTheGround() {}

void EnemySelecter::ShootHommingMagic1(int kind) {
    if (TypeOfEnemy* e = Of({100})) e->ShootHommingMagic1(kind);
}

// Kind 59 ignores shootingAngle, because its stomp uses angles of its own.
void EnemySelecter::ShootHommingMagic3(float shootingAngle) {
    if (TypeOfEnemy* e = Of({57, 58}))
        e->ShootHommingMagic3(shootingAngle);
    else if (TypeOfEnemy* e59 = Of({59}))
        e59->ShootHommingMagic3AtStomp();
}

void EnemySelecter::GorillaSpinAttack() {
    if (TypeOfEnemy* e = Of({101})) e->GorillaSpinAttack();
}

void EnemySelecter::SpinAttackForHighSpearBoss() {
    if (TypeOfEnemy* e = Of({60})) e->SpecialSpinAttack();
}

void EnemySelecter::VelocityForMechShieldSpinAttack() {
    if (TypeOfEnemy* e = Of({108})) e->VelocityForMechShieldSpinAttack();
}

void EnemySelecter::EnergyBlastGenerator() {
    if (TypeOfEnemy* e = Of({101})) e->EnergyBlastGenerator();
}

void EnemySelecter::ShootMagic3() {
    if (TypeOfEnemy* e = Of({63})) e->ShootMagic3();
}

// Only kind 21 uses option; 56 and 62 take the variant aimed over the player.
void EnemySelecter::JumpingGroundAttack(int option) {
    if (TypeOfEnemy* e = Of({21}))
        e->JumpingGroundAttack(option);
    else if (TypeOfEnemy* g = Of({56, 62}))
        g->JumpingGroundAttackOverPlayer();
}

// Four kinds share this event, each with its own projectile; despite the name, only 103 throws a
// spear.
void EnemySelecter::ShootThrowingSpear() {
    if (TypeOfEnemy* e = Of({103}))
        e->ShootThrowingSpear();
    else if (TypeOfEnemy* b = Of({104}))
        b->ShootBeam();
    else if (TypeOfEnemy* p = Of({105}))
        p->ShootElectricPet();
    else if (TypeOfEnemy* l = Of({106}))
        l->ShootLightningBall();
}

// Null can also mean a kind 501 object whose class does not override the getter, so callers must
// test the result.
ChargingGageControllerForEnemy* EnemySelecter::GetSCRT_ChargingGageControllerForEnemy() const {
    TypeOfEnemy* e = Of({501});
    return e ? e->SCRT_ChargingGageController() : nullptr;
}

void EnemySelecter::GrabThrowingWeapon(int weaponIDNumber) {
    if (TypeOfEnemy* e = Of({65, 66, 501})) e->GrabThrowingWeapon(weaponIDNumber);
}

void EnemySelecter::GroundHittedEffect() {
    if (TypeOfEnemy* e = Of({22, 107, 109})) e->GroundHittedEffect();
}

void EnemySelecter::GetTagetPos() {
    if (TypeOfEnemy* e = Of({64, 103})) e->GetTagetPos();
}

std::vector<int>* EnemySelecter::GetArmor() const {
    TypeOfEnemy* e = Of({500, 501});
    return e ? e->UsingEquipIDList() : nullptr;
}

void EnemySelecter::SetArmor(const std::string& swt, int selectedHelmID, int selectedBracersID, int selectedBootsID,
                             int selectecCloakID) {
    if (TypeOfEnemy* e = Of({500, 501}))
        e->SetArmor(swt, selectedHelmID, selectedBracersID, selectedBootsID, selectecCloakID);
}

// The parameters change meaning with the command: setVector is a force for "AddForce", while two
// other commands read only its x. An unknown command is ignored and returns the same kNone as a
// completed one.
int EnemySelecter::ForMechSpider(const std::string& kind, int setValue, const std::string& setString,
                                 engine::Vec2 setVector) {
    TypeOfEnemy* e = Of({20});
    if (!e) return engine::kNone;
    if (kind == "AddForce") {
        if (e->rb) e->rb->AddForce(setVector);
    } else if (kind == "GetConnecting") {
        return e->GetConnecting();
    } else if (kind == "SetShootingMotion") {
        e->SetShootingMotion(setValue);
    } else if (kind == "StopFindOtherMechSpider") {
        e->StopFindOtherMechSpider();
    } else if (kind == "SetRunningSpeed") {
        e->runningSpeed = setValue;
    } else if (kind == "SetConnecting") {
        // The other character's number travels in x and is cut to a whole number: 12.0 arrives as
        // 12.
        e->SetConnecting(setValue, setString, static_cast<int>(setVector.x));
    } else if (kind == "PlayAnimation") {
        // Here x is passed as the last argument of Play, which PlayAnimation fixes at 0.
        if (e->at) e->at->Play(setString, -1, setVector.x);
    } else if (kind == "FindOtherMechSpider") {
        e->FindOtherMechSpider();
    }
    return engine::kNone;
}
