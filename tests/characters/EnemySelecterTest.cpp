/*
 * Checks how EnemySelecter passes moves on to the enemy behind it, kind by kind. A recording enemy
 * is built from the real rig under a name such as Enemy57(Clone), a move is sent to its selecter,
 * and the texts the enemy noted are compared with what that kind should have received. An empty
 * list is a result too: it says the move did not reach that kind. Other tests cover kind numbers
 * read from names, the spawn value handed to Init, and the getters and setters with their
 * fallbacks when no enemy is attached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/characters/FighterFixture.hpp"

namespace {

// A concrete class that has every class move, and says which it was given.
class ProbeEnemy final : public TypeOfEnemy {
public:
    // Tests compare this list as a whole, so an extra call, a missing call or a changed order
    // fails, not just a wrong text.
    std::vector<std::string> calls;
    void Note(const std::string& s) { calls.push_back(s); }
    // Cuts the number to an int and adds "+" if a fraction was lost: 30 gives "30", 12.5 gives
    // "12+". This keeps the expected texts free of the six decimals std::to_string would print for
    // a float.
    static std::string N(float v) {
        return std::to_string(static_cast<int>(v)) + (v == static_cast<int>(v) ? "" : "+");
    }

    // Both arguments are noted, so a kind that is not given the spawn value shows up as
    // "Init(4,0)" and not as a missing call.
    void Init(int arrayNum, int value) override {
        Note("Init(" + std::to_string(arrayNum) + "," + std::to_string(value) + ")");
    }
    void Damaged(AttackInfo&) override { Note("Damaged"); }
    void Attack() override { Note("Attack"); }
    void ChangeVelocityForSwipeAttack() override { Note("ChangeVelocityForSwipeAttack"); }
    void ThrowingBladeBounceKickMotion(bool s) override { Note(std::string("Kick(") + (s ? "true" : "false") + ")"); }
    void PlayAnimationForMechSawTooth(const std::string& n) override { Note("SawTooth(" + n + ")"); }
    void DefenceAndAttack(int r) override { Note("DefenceAndAttack(" + std::to_string(r) + ")"); }
    // The noted texts must match the expected tables letter for letter, including the word "float"
    // here and the empty brackets that some of the moves below add.
    void ShootArrow(float a) override { Note("ShootArrow(float " + N(a) + ")"); }
    void ShootArrowOrFan(int a) override { Note("ShootArrowOrFan(" + std::to_string(a) + ")"); }
    void ShootMultipleArrow(float a) override { Note("ShootMultipleArrow(" + N(a) + ")"); }
    void ShootMagic1() override { Note("ShootMagic1"); }
    void ShootMagic2() override { Note("ShootMagic2"); }
    void ShootMagic3() override { Note("ShootMagic3"); }
    void ShootBlade() override { Note("ShootBlade"); }
    void ShootPlasma(int a) override { Note("ShootPlasma(" + std::to_string(a) + ")"); }
    void ShootHommingMissle1(int a) override { Note("ShootHommingMissle1(" + std::to_string(a) + ")"); }
    void ShootHommingMagic1(int k) override { Note("ShootHommingMagic1(" + std::to_string(k) + ")"); }
    void ShootHommingMagic3(float a) override { Note("ShootHommingMagic3(" + N(a) + ")"); }
    void ShootHommingMagic3AtStomp() override { Note("ShootHommingMagic3AtStomp()"); }
    void GorillaSpinAttack() override { Note("GorillaSpinAttack"); }
    void SpecialSpinAttack() override { Note("SpecialSpinAttack"); }
    void VelocityForMechShieldSpinAttack() override { Note("VelocityForMechShieldSpinAttack"); }
    void EnergyBlastGenerator() override { Note("EnergyBlastGenerator"); }
    void JumpingGroundAttack(int o) override { Note("JumpingGroundAttack(" + std::to_string(o) + ")"); }
    void JumpingGroundAttackOverPlayer() override { Note("JumpingGroundAttackOverPlayer()"); }
    void ShootThrowingSpear() override { Note("ShootThrowingSpear"); }
    void ShootBeam() override { Note("ShootBeam"); }
    void ShootElectricPet() override { Note("ShootElectricPet"); }
    void ShootLightningBall() override { Note("ShootLightningBall"); }
    void GroundHittedEffect() override { Note("GroundHittedEffect"); }
    void GetTagetPos() override { Note("GetTagetPos"); }
    void GrabThrowingWeapon(int w) override { Note("GrabThrowingWeapon(" + std::to_string(w) + ")"); }
    // Hands out the address of the member and notes nothing; the test compares pointers, so the
    // selecter has to return this very vector and not a copy.
    std::vector<int>* UsingEquipIDList() override { return &armour; }
    // The four numbers are noted as their sum: 1, 2, 3 and 4 become "SetArmor(ON,10)".
    void SetArmor(const std::string& s, int a, int b, int c, int d) override {
        Note("SetArmor(" + s + "," + std::to_string(a + b + c + d) + ")");
    }
    void SetAppearPosition(float d) override { Note("SetAppearPosition(" + N(d) + ")"); }
    void ShadowSwitch(bool s) override { Note(std::string("ShadowSwitch(") + (s ? "true" : "false") + ")"); }
    void Col_HitBoxSwitch(bool s) override { Note(std::string("Col_HitBoxSwitch(") + (s ? "true" : "false") + ")"); }
    void SetAllowAttackTime(float t) override { Note("SetAllowAttackTime(" + N(t) + ")"); }
    void Shooting0() override { Note("Shooting0"); }
    // Notes nothing, so the test judges this one by its return value; 2 cannot be mistaken for the
    // -999 that other kinds give.
    int GetConnecting() override { return 2; }
    void SetShootingMotion(int v) override { Note("SetShootingMotion(" + std::to_string(v) + ")"); }
    void StopFindOtherMechSpider() override { Note("StopFindOtherMechSpider"); }
    void FindOtherMechSpider() override { Note("FindOtherMechSpider"); }
    void SetConnecting(int v, const std::string& k, int u) override {
        Note("SetConnecting(" + std::to_string(v) + "," + k + "," + std::to_string(u) + ")");
    }

    // Only the address of this vector is compared, so its contents have no bearing on the result.
    std::vector<int> armour{1, 2, 3, 4};
};

// Both loops over kinds run through this list. A kind used as a key in the move table or listed in
// takesValue must also stand here, or its row is never checked. Kinds such as 0 and 2 have no row
// and are here to prove that they stay silent.
const std::vector<int> kEnemyKinds = {0,   1,   2,   5,   9,   20,  21,  22,  50,  51,  54,  55,
                                      56,  57,  58,  59,  60,  61,  62,  63,  64,  65,  66,  100,
                                      101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 500, 501};

class EnemySelecterTest : public FighterFixture {
public:
    // The kind travels only in the object name: 57 becomes "Enemy57(Clone)", from which the
    // selecter has to work it out. The probe starts at y = 5, above the floor top at 0. The loops
    // switch each probe off when they are done with it.
    ProbeEnemy* Probe(int kind) {
        FighterRig::Options o;
        o.name = "Enemy" + std::to_string(kind) + "(Clone)";
        o.playerSide = false;
        o.position = {0, 5, 0};
        return FighterRig::Build<ProbeEnemy>(h.scene(), o);
    }
    // Dereferences the lookup without a check, so the enemy must sit on an object that carries an
    // EnemySelecter, as the rig-built ones do.
    static EnemySelecter& Of(TypeOfEnemy* e) { return *e->gameObject()->GetComponent<EnemySelecter>(); }
};

// A number counts only if digits alone stand between "Enemy" and "(Clone)". "Enemy57" lacks the
// ending and "Enemy5x(Clone)" has a stray letter, so both give 0, not 57 or 5. That is also the
// number of the real kind Enemy0, so 0 alone does not show that a name was understood.
TEST(EnemySelecterKindsByName, NamesGiveTheirClassNumber) {
    const std::pair<const char*, int> cases[] = {
        {"Enemy0(Clone)", 0},
        {"Enemy57(Clone)", 57},
        {"Enemy501(Clone)", 501},
        {"UnKnownBox_Enemy_Obj(Clone)", 1000},
        {"MechHealGenerator_Enemy_Obj(Clone)", 1010},
        {"MechOrb_Enemy_Obj(Clone)", 1020},
        {"Enemy57", 0},
        {"Enemy(Clone)", 0},
        {"Enemy5x(Clone)", 0},
        {"Player", 0},
    };
    for (const auto& [name, kind] : cases) EXPECT_EQ(EnemySelecter::KindOfName(name), kind) << name;
}

// Every class move over every enemy kind: only the kinds of the table are reached, with the
// arguments the table gives; every other kind is left untouched.
TEST_F(EnemySelecterTest, ClassMovesReachOnlyTheirKindsWithTheirArguments) {
    using Send = std::function<void(EnemySelecter&)>;
    // One row of the table: a label for failure messages, the move to send, and the notes expected
    // from each kind that reacts. A kind without an entry is expected to note nothing.
    struct Op {
        const char* what;
        Send send;
        std::map<int, std::vector<std::string>> reached;
    };
    // A named empty list lets the choice in the comparison below pick between two const vectors
    // without copying either.
    const std::vector<std::string> none;
    // One move may land on different methods: ShootArrow1(30) becomes ShootArrow on kind 54,
    // ShootBlade on 65 and ShootPlasma(30) on 107. FunctionWorks(0) likewise means a kick for 65
    // and 66 but an appear position of 20 for 22. Where a row lists two texts, their order counts:
    // FunctionWorks(21) must switch the hit box on before it sets the attack time. An empty map
    // says that no kind in the list reacts.
    const Op ops[] = {
        {"ChangeVelocityForSwipeAttack",
         [](EnemySelecter& s) { s.ChangeVelocityForSwipeAttack(); },
         {{500, {"ChangeVelocityForSwipeAttack"}}}},
        {"FunctionWorks(0)",
         [](EnemySelecter& s) { s.FunctionWorks(0); },
         {{65, {"Kick(false)"}}, {66, {"Kick(false)"}}, {22, {"SetAppearPosition(20)"}}}},
        {"FunctionWorks(1)",
         [](EnemySelecter& s) { s.FunctionWorks(1); },
         {{65, {"Kick(true)"}}, {66, {"Kick(true)"}}}},
        {"FunctionWorks(2)", [](EnemySelecter& s) { s.FunctionWorks(2); }, {}},
        {"FunctionWorks(10)", [](EnemySelecter& s) { s.FunctionWorks(10); }, {{22, {"ShadowSwitch(false)"}}}},
        {"FunctionWorks(11)", [](EnemySelecter& s) { s.FunctionWorks(11); }, {{22, {"ShadowSwitch(true)"}}}},
        {"FunctionWorks(20)", [](EnemySelecter& s) { s.FunctionWorks(20); }, {{22, {"Col_HitBoxSwitch(false)"}}}},
        {"FunctionWorks(21)",
         [](EnemySelecter& s) { s.FunctionWorks(21); },
         {{22, {"Col_HitBoxSwitch(true)", "SetAllowAttackTime(2)"}}}},
        {"FunctionWorks(100)",
         [](EnemySelecter& s) { s.FunctionWorks(100); },
         {{22, {"Shooting0", "SetAllowAttackTime(4)"}}}},
        {"PlayAnimationForMechSawTooth",
         [](EnemySelecter& s) { s.PlayAnimationForMechSawTooth("Spin"); },
         {{64, {"SawTooth(Spin)"}}}},
        {"DefenceAndAttack", [](EnemySelecter& s) { s.DefenceAndAttack(3); }, {{50, {"DefenceAndAttack(3)"}}}},
        {"ShootArrow1",
         [](EnemySelecter& s) { s.ShootArrow1(30); },
         {{5, {"ShootArrow(float 30)"}},
          {54, {"ShootArrow(float 30)"}},
          {61, {"ShootArrow(float 30)"}},
          {55, {"ShootMagic1"}},
          {63, {"ShootMagic1"}},
          {65, {"ShootBlade"}},
          {66, {"ShootBlade"}},
          {102, {"ShootArrowOrFan(30)"}},
          {107, {"ShootPlasma(30)"}},
          {109, {"ShootHommingMissle1(30)"}}}},
        {"ShootArrow2",
         [](EnemySelecter& s) { s.ShootArrow2(45); },
         {{55, {"ShootMagic2"}}, {63, {"ShootMagic2"}}, {109, {"ShootHommingMissle1(45)"}}}},
        {"ShootMultipleArrow1",
         [](EnemySelecter& s) { s.ShootMultipleArrow1(15); },
         {{54, {"ShootMultipleArrow(15)"}}, {61, {"ShootMultipleArrow(15)"}}}},
        {"ShootMagic1", [](EnemySelecter& s) { s.ShootMagic1(1); }, {}},
        {"ShootHommingMagic1", [](EnemySelecter& s) { s.ShootHommingMagic1(2); }, {{100, {"ShootHommingMagic1(2)"}}}},
        {"ShootHommingMagic3",
         [](EnemySelecter& s) { s.ShootHommingMagic3(12.5f); },
         {{57, {"ShootHommingMagic3(12+)"}}, {58, {"ShootHommingMagic3(12+)"}}, {59, {"ShootHommingMagic3AtStomp()"}}}},
        {"GorillaSpinAttack", [](EnemySelecter& s) { s.GorillaSpinAttack(); }, {{101, {"GorillaSpinAttack"}}}},
        {"SpinAttackForHighSpearBoss",
         [](EnemySelecter& s) { s.SpinAttackForHighSpearBoss(); },
         {{60, {"SpecialSpinAttack"}}}},
        {"VelocityForMechShieldSpinAttack",
         [](EnemySelecter& s) { s.VelocityForMechShieldSpinAttack(); },
         {{108, {"VelocityForMechShieldSpinAttack"}}}},
        {"EnergyBlastGenerator", [](EnemySelecter& s) { s.EnergyBlastGenerator(); }, {{101, {"EnergyBlastGenerator"}}}},
        {"JumpAttackForPlasmaPulseRifleBoss", [](EnemySelecter& s) { s.JumpAttackForPlasmaPulseRifleBoss(); }, {}},
        {"ShootMagic3", [](EnemySelecter& s) { s.ShootMagic3(); }, {{63, {"ShootMagic3"}}}},
        {"JumpingGroundAttack",
         [](EnemySelecter& s) { s.JumpingGroundAttack(4); },
         {{21, {"JumpingGroundAttack(4)"}},
          {56, {"JumpingGroundAttackOverPlayer()"}},
          {62, {"JumpingGroundAttackOverPlayer()"}}}},
        {"ShootThrowingSpear",
         [](EnemySelecter& s) { s.ShootThrowingSpear(); },
         {{103, {"ShootThrowingSpear"}},
          {104, {"ShootBeam"}},
          {105, {"ShootElectricPet"}},
          {106, {"ShootLightningBall"}}}},
        {"GrabThrowingWeapon",
         [](EnemySelecter& s) { s.GrabThrowingWeapon(6); },
         {{65, {"GrabThrowingWeapon(6)"}}, {66, {"GrabThrowingWeapon(6)"}}, {501, {"GrabThrowingWeapon(6)"}}}},
        {"SpawnMechBallFromTheGround", [](EnemySelecter& s) { s.SpawnMechBallFromTheGround(); }, {}},
        {"GroundHittedEffect",
         [](EnemySelecter& s) { s.GroundHittedEffect(); },
         {{22, {"GroundHittedEffect"}}, {107, {"GroundHittedEffect"}}, {109, {"GroundHittedEffect"}}}},
        {"GetTagetPos", [](EnemySelecter& s) { s.GetTagetPos(); }, {{64, {"GetTagetPos"}}, {103, {"GetTagetPos"}}}},
        {"SetArmor",
         [](EnemySelecter& s) { s.SetArmor("ON", 1, 2, 3, 4); },
         {{500, {"SetArmor(ON,10)"}}, {501, {"SetArmor(ON,10)"}}}},
        {"ForMechSpider SetShootingMotion",
         [](EnemySelecter& s) { s.ForMechSpider("SetShootingMotion", 3, "", {}); },
         {{20, {"SetShootingMotion(3)"}}}},
        {"ForMechSpider SetConnecting",
         [](EnemySelecter& s) {
             // The x of the vector arrives as an int with its fraction cut off, so 7.9 is noted as
             // 7; the y is not part of the noted text.
             s.ForMechSpider("SetConnecting", 1, "Upper", {7.9f, 0});
         },
         {{20, {"SetConnecting(1,Upper,7)"}}}},
        {"ForMechSpider FindOtherMechSpider",
         [](EnemySelecter& s) { s.ForMechSpider("FindOtherMechSpider", 0, "", {}); },
         {{20, {"FindOtherMechSpider"}}}},
        {"ForMechSpider StopFindOtherMechSpider",
         [](EnemySelecter& s) { s.ForMechSpider("StopFindOtherMechSpider", 0, "", {}); },
         {{20, {"StopFindOtherMechSpider"}}}},
        {"ForMechSpider unknown", [](EnemySelecter& s) { s.ForMechSpider("Dance", 0, "", {}); }, {}},
    };
    for (int kind : kEnemyKinds) {
        ProbeEnemy* e = Probe(kind);
        EnemySelecter& s = Of(e);
        // These two are ASSERTs because each row below depends on them: with a wrong kind or
        // another target, the whole table would fail for a reason that has nothing to do with the
        // moves.
        ASSERT_EQ(s.kindOfCharacter, kind);
        ASSERT_EQ(s.SCRT_TypeOfEnemy, e);
        for (const Op& op : ops) {
            // One probe serves all rows of its kind, so the notes of the previous move must go
            // before the next is sent.
            e->calls.clear();
            op.send(s);
            auto it = op.reached.find(kind);
            // The label and the kind go into the message, since this one line checks every pairing
            // of move and kind.
            EXPECT_EQ(e->calls, it == op.reached.end() ? none : it->second) << op.what << " on kind " << kind;
        }
        // What the moves hand back, by kind.
        EXPECT_EQ(s.GetArmor(), kind == 500 || kind == 501 ? &e->armour : nullptr) << kind;
        // Kind 20 passes on the probe's 2, and every other kind in the list gives the fallback
        // -999.
        EXPECT_EQ(s.ForMechSpider("GetConnecting", 0, "", {}), kind == 20 ? 2 : -999) << kind;
        // This command returns -999 even for kind 20, where it does work, so the return value
        // cannot tell success from failure; the next check looks at the field instead.
        EXPECT_EQ(s.ForMechSpider("SetRunningSpeed", 17, "", {}), -999);
        // Works in both directions: kind 20 must now hold 17, and any other kind must not.
        EXPECT_EQ(e->runningSpeed == 17, kind == 20) << kind;
        EXPECT_EQ(s.GetSCRT_ChargingGageControllerForEnemy(), nullptr);
        // The probes stay in the scene until the test ends; switching each one off keeps it from
        // taking part while later kinds are tested.
        e->gameObject()->SetActive(false);
    }
}

// Every kind is initialised, whether it takes a spawn value or not. With Init(4, 7), a kind in the
// list receives 4 and 7, and any other receives 4 and 0, so the array number gets through in both
// cases.
TEST_F(EnemySelecterTest, StartPassesTheSpawnValueOnlyToTheClassesThatTakeOne) {
    const std::vector<int> takesValue = {1,   9,   21,  50,  51,  100, 101, 102, 103,
                                         104, 105, 106, 107, 108, 109, 110, 500, 501};
    for (int kind : kEnemyKinds) {
        ProbeEnemy* e = Probe(kind);
        bool takes = std::find(takesValue.begin(), takesValue.end(), kind) != takesValue.end();
        Of(e).Init(4, 7);
        // The list is not cleared beforehand, so this also demands that building a probe notes
        // nothing and that Init is passed on exactly once.
        EXPECT_EQ(e->calls, std::vector<std::string>{takes ? "Init(4,7)" : "Init(4,0)"}) << kind;
        e->gameObject()->SetActive(false);
    }
}

// The base operations reach the enemy base's values for an enemy and give their sentinels for
// the three special objects, which only take hits.
TEST_F(EnemySelecterTest, BaseOperationsReachTheEnemyBaseAndGiveSentinelsElsewhere) {
    // Kind 57 stands in for the ordinary enemies. The fields are written directly on the enemy and
    // read back through the selecter, so a getter that returned its fallback would be noticed.
    ProbeEnemy* e = Probe(57);
    e->arrayNumForAllObjectsInfo = 9;
    e->hp = 40;
    e->maxHP = 80;
    e->attackingNow = true;
    e->comboProgress = 2;
    e->freezingTime = 0.5f;
    e->defenseType = DefenseType::lightningShield;
    EnemySelecter& s = Of(e);
    EXPECT_EQ(s.GetArrayNumForAllObjectsInfo(), 9);
    EXPECT_FLOAT_EQ(s.GetHP(), 40);
    EXPECT_FLOAT_EQ(s.GetMaxHP(), 80);
    EXPECT_TRUE(s.CheckAttackingNow());
    EXPECT_EQ(s.GetComboProgress(), 2);
    EXPECT_FLOAT_EQ(s.GetFreezingTime(), 0.5f);
    EXPECT_EQ(s.GetDefenseType(), DefenseType::lightningShield);
    EXPECT_EQ(s.GetAnimator(), e->at);
    EXPECT_EQ(s.GetTF_CenterBone(), e->TF_CenterBone);
    EXPECT_EQ(s.GetAttackInfo(), e->SCRT_AttackInfo);
    // The opposite direction: these go in through the selecter and are read from the enemy's own
    // fields.
    s.SetComboProgress(5);
    s.ChangeDefenseType(DefenseType::brokenShield);
    s.SetWeaponAtkPower(33);
    // The hp is 40 and the maximum 80, so adding 100 would reach 140 and has to be cut to 80.
    s.IncreaseHP(100);
    EXPECT_EQ(e->comboProgress, 5);
    EXPECT_EQ(e->defenseType, DefenseType::brokenShield);
    EXPECT_EQ(e->basicWeaponAtkPower, 33);
    EXPECT_FLOAT_EQ(e->hp, 80) << "healing stops at the maximum";
    // A bare record with its default values is enough, because the probe's Damaged only notes the
    // call. The same record is reused on the objects without an enemy further down.
    AttackInfo& hit = *h.scene().CreateGameObject("Attack")->AddComponent<AttackInfo>();
    s.Damaged(hit);
    s.Attack();
    // The getters and setters used above must not have left any notes either, since the whole list
    // is compared.
    EXPECT_EQ(e->calls, (std::vector<std::string>{"Damaged", "Attack"})) << "virtual operations reach the override";

    // "Stranger(Clone)" is neither one of the special names nor of the Enemy form, so an unknown
    // name has to behave like the special objects.
    for (const char* name : {"UnKnownBox_Enemy_Obj(Clone)", "MechHealGenerator_Enemy_Obj(Clone)",
                             "MechOrb_Enemy_Obj(Clone)", "Stranger(Clone)"}) {
        SCOPED_TRACE(name);
        engine::GameObject* go = h.scene().CreateGameObject(name);
        // The selecter is added to a bare object with no TypeOfEnemy on it, which is why its enemy
        // pointer is null and each getter has to fall back.
        auto* x = go->AddComponent<EnemySelecter>();
        EXPECT_EQ(x->SCRT_TypeOfEnemy, nullptr);
        // The fallback differs by getter: -999 here and for ForMechSpider, zero or false for plain
        // values, and null for pointers.
        EXPECT_EQ(x->GetArrayNumForAllObjectsInfo(), -999);
        EXPECT_EQ(x->GetHP(), 0.0f);
        EXPECT_EQ(x->GetMaxHP(), 0.0f);
        EXPECT_FALSE(x->CheckAttackingNow());
        EXPECT_EQ(x->GetKindOfWeaponNumber(), 0);
        EXPECT_EQ(x->GetComboProgress(), 0);
        EXPECT_EQ(x->TotalAttackPower(), 0);
        EXPECT_FALSE(x->GetOnTheFloor());
        EXPECT_EQ(x->GetFreezingTime(), 0.0f);
        // An empty optional, not DefenseType::normal, so a caller can tell "no enemy" from "an
        // enemy without a shield".
        EXPECT_EQ(x->GetDefenseType(), std::nullopt);
        EXPECT_EQ(x->GetAnimator(), nullptr);
        EXPECT_EQ(x->GetTF_CenterBone(), nullptr);
        EXPECT_EQ(x->GetAttackInfo(), nullptr);
        EXPECT_EQ(x->GetSCRT_WeaponAbility(), nullptr);
        EXPECT_EQ(x->GetArmor(), nullptr);
        EXPECT_EQ(x->ForMechSpider("GetConnecting", 0, "", {}), -999);
        // Nothing to reach, and nothing breaks.
        x->Damaged(hit);
        // These calls have no result to compare; the test passes if they return without touching
        // the null enemy pointer.
        x->ShockBackFlying(hit);
        x->RunningSpeed(2);
        x->ShootArrow1(10);
    }
}

}  // namespace
