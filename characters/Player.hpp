#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/Humanoid.hpp"
#include "core/PlayerFacts.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Current.hpp"

class AttackInfo;
class MechOrb_Blaster;

/// The player's fighter (singleton: the first to wake). It never walks: taps and swipes write a
/// motion command, which the per-step loop executes at the next physics step.
class Player final : public Humanoid, public engine::Current<Player, PlayerFacts>, public PlayerFacts {
public:
    /// Where the player stands, to place its sounds; nothing while there is no player.
    static std::optional<engine::Vec2> SoundAt();

    /// A target x that means no target.
    static constexpr float kNoTarget = -99999.0f;
    /// Where the fighter waits between lives, out of every view.
    static constexpr engine::Vec2 kParkedPos{0.0f, 999.0f};
    /// Drop-in speed from the top of the view, world units per second.
    static constexpr float kDropInSpeed = -120.0f;
    void Awake() override;

    engine::Transform* Body() const override { return tf; }
    float Hp() const override { return hp; }
    float HitSize() const override { return hitSize; }
    int BasicAttackRangeWidth() const override { return basicAttackRangeWidth; }
    DefenseType Defense() const override { return defenseType; }
    void HoldForPause() override;

    /// Velocity the swipe attack gives the body, world units per second.
    engine::Vec2 velocityForSwipeAttack{};

    // ---- Damage, armour and the end of a run (PlayerDamage.cpp, PlayerEndOfRun.cpp) ----

    /// A hit: from the hurt box, projectiles, blasts and machines. Ignored while dead or protected.
    void Damaged(AttackInfo& attackInfo);
    /// Heals up to maxHP.
    void IncreaseHP(float addHP);
    /// Ends the end-of-run routine where it waits (a revive).
    void StopIE_DeActive();
    /// Waits again for the hidden stage's dead screen after a revive that did not happen.
    void ResumeEndOfRun();
    /// The last hit's power after the stage scaling.
    float attackPower = 0.0f;
    /// The last armour split: power after armour, armour-was-on, helm, bracers, boots durability.
    std::array<float, 5> attPowAndDefenceHpList{};
    /// Real time (Time::unscaledTime) of the last death outside the title demo; below 0 none.
    double diedAtRealtime = -1.0;
    using Humanoid::SetFreezingTime;

    // ---- Control (Player.cpp, PlayerControl.cpp) ----

    /// Prepares the fighter for a run or for the title demo, parks it and starts its drop-in.
    void Init();
    /// Stops the routines of the three co slots.
    void StopCo();
    /// The teleports; a target x of kNoTarget means none.
    void PlayerMoveToThePosition(engine::Vec2 touchedPos, engine::Vec2 targetPos);
    void LookAtTheTarget(engine::Vec2 touchedPos, engine::Vec2 targetPos);
    void StandUpTheEnemyFront(engine::Vec2 targetCharacterPos, float hitSize);
    /// Restarts the short window in which the hurt box stays off after a teleport.
    void FlashInvincibility();
    /// The bounds of the view and the arena walls, after every step of the loop.
    void CheckTheWall();
    /// Physics material entry of GM (0 normal, 1 bouncing).
    void SetPhysicsMaterial(int entry);
    /// Faces right (toward +x) or left.
    void Face(bool right);
    bool FacingRight() const;

    /// Worn helm, bracers, boots and cape ids.
    std::array<int, 4> usingEquipIDList{};
    /// The scene's one blaster orb, inactive until an advanced power ball calls it up. Not owned.
    MechOrb_Blaster* SCRT_MechOrb_Blaster = nullptr;
    /// 1: show the first-area avoid hint.
    int showAvoidHintForBegginner = 0;
    /// Plain moves taken so far: the command lives for one step only, so a watcher that looks
    /// once a frame would miss it.
    int justMoveCount = 0;
    /// [0] broken-armour timer, [1] end of run, [2] how-to-avoid hint.
    std::array<engine::Coroutine, 3> co{};
    engine::Coroutine CO_FlashInvincibility;
    engine::Coroutine CO_Update;
    engine::Coroutine CO_DrawShadow;
    engine::Coroutine CO_SpawnPlayer;

    // ---- Attacks, throws and combos (PlayerAttack.cpp, PlayerShots.cpp, PlayerCombo.cpp) ----

    /// Normalised start time of a tap attack clip, by weapon kind.
    std::array<float, 8> attackStartTimeList{0.15f, 0.07f, 0.07f, 0.05f, 0.05f, 0.35f, 0.13f, 0.08f};
    /// Degrees; spread of the Bow volley before it is scaled by the swipe's length.
    std::array<float, 5> angleListForBowRapidShot{0.0f, -5.0f, 5.0f, -10.0f, 10.0f};
    engine::Vec2 swipeAttackStartingPos{};
    /// World length of the last swipe; the volley caps it at 20.
    float swipeDistance = 0.0f;
    engine::Coroutine CO_GrabAttackForSwordCombo;

    void Attack();
    void SwipeAttack();
    /// Offered each landing in this order; true when it took the landing over.
    bool CanSwipeAttackGroundHitSkill();
    bool CanCustomLandingMotion();
    /// The bounds of the Spear's bouncing spin, in place of CheckTheWall's view bounds.
    void CheckTheWallForChargingSpinAttack();
    /// Puts the held weapon kind's clips into the special-motion slots.
    void InitSpecialMotions();
    /// One slot a weapon kind fills: the base clip, the AnimClips list and the index in it.
    struct SpecialMotionClip {
        const char* slot;
        const char* list;
        int index;
    };
    /// The slots weapon kind fills; the others keep their clip.
    static std::vector<SpecialMotionClip> SpecialMotionsOf(int kindOfWeapon);
    /// One of the four combo names the weapon swings' clips run on into.
    static bool IsComboName(std::string_view animName);
    /// A returning thrown weapon is caught.
    void GrabThrowingWeapon(int weaponIDNumber);

    // Animation-event entries of the player's moves.
    /// angle in degrees.
    void ShootArrow1(float angle, float attackMultiply);
    /// angle in degrees.
    void ShootBowRapidShot(float angle);
    void Throwing(int kind, bool justDroping);
    void ShootEnergyBallForChargingAttack();
    void SwipeAttackGroundHitSkill(int kind);
    void PlayAnimation(const std::string& animName);
    void FunctionWorks(int value);

    /// Throws the held weapon; it stays in hand when its flying copy cannot be spawned. Returns
    /// whether it left the hand.
    bool ShootThrowingWeapon(engine::Vec2 throwingVelocity, int option, const std::string& option2);
    void BasicSwipeAttack(float addRangeX, float multiplyForVelocity);
    void GroundHitAttack(engine::Vec2 pos);
    /// The last swipe's world direction, unit length or zero.
    static engine::Vec2 SwipeDirection();

    // ---- Armour (the pieces' own behaviour comes with the player's damage) ----

    void SetArmor(const std::string& swt, int selectedHelmID, int selectedBracersID, int selectedBootsID,
                  int selectecCloakID);

    /// A stored index into a table of count entries: itself when it fits, else 0 (a corrupt or
    /// foreign store must never index past a table or wear what was never unlocked).
    static int StoredIndex(int value, int count);

private:
    void SetFreezingTime(const AttackInfo& attackInfo);
    void DamageEffect(engine::Vec2 force, int power, float basicHitSlowMotionTime);
    engine::Routine IE_BrokenArmorTimer(float timer);
    void HowToAvoidTutorial();
    engine::Routine IE_HowToAvoidTutorial();
    void BreakArmour(int piece, int id, engine::Vec2 force);
    engine::Routine IE_Die(engine::Vec2 forceVel);
    /// demo: the fighter fell in the title demo.
    engine::Routine IE_DeActive(bool demo);
    engine::Routine IE_EndOfRun(engine::GameObject* screen, bool demo);
    void RecordPlayedData(bool demo);
    engine::Coroutine CO_Die;
    engine::Routine IE_Update();
    engine::Routine IE_DrawShadow();
    engine::Routine IE_SpawnPlayer();
    engine::Routine IE_FlashInvincibility();
    void StopControlRoutines();
    void SetHitBox();
    void ApplyPlayerColor();
    void TakeSelectedWeapon();
    void Park();
    void LandingAndTakeOff();
    bool CanLandingMotion() const;
    bool StateIs(const char* state) const;
    void Spark(engine::Vec2 pos);
    engine::Routine IE_GrabAttackForSwordCombo();
    /// Faces left for x below 0, else right (facing a swipe).
    void FaceTowardsX(float x) { Face(!(x < 0.0f)); }
};
