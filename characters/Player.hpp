#pragma once
#include <array>
#include <string>

#include "characters/Humanoid.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"

class AttackInfo;

/// The player's fighter (singleton: the first to wake). It never walks: taps and swipes write a
/// motion command, which the per-step loop executes at the next physics step.
class Player final : public Humanoid {
public:
    static inline Player* instance = nullptr;

    /// A target x that means no target.
    static constexpr float kNoTarget = -99999.0f;
    /// Where the fighter waits between lives, out of every view.
    static constexpr engine::Vec2 kParkedPos{0.0f, 999.0f};
    /// Drop-in speed from the top of the view, world units per second.
    static constexpr float kDropInSpeed = -120.0f;

    ~Player() override;
    void Awake() override;

    /// Velocity the swipe attack gives the body, world units per second.
    engine::Vec2 velocityForSwipeAttack{};

    /// A hit that got through the hurt box.
    void Damaged(AttackInfo& attackInfo);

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
    /// 1: show the first-area avoid hint.
    int showAvoidHintForBegginner = 0;
    /// [0] broken-armour timer, [1] end of run, [2] how-to-avoid hint.
    std::array<engine::Coroutine, 3> co{};
    engine::Coroutine CO_FlashInvincibility;
    engine::Coroutine CO_Update;
    engine::Coroutine CO_DrawShadow;
    engine::Coroutine CO_SpawnPlayer;

    // ---- Attacks: the entries the control loop and the clips call ----

    void Attack();
    void SwipeAttack();
    /// Offered each landing in this order; true when it took the landing over.
    bool CanSwipeAttackGroundHitSkill();
    bool CanCustomLandingMotion();
    /// The bounds of the Spear's bouncing spin, in place of CheckTheWall's view bounds.
    void CheckTheWallForChargingSpinAttack();
    /// Puts the held weapon kind's clips into the special-motion slots.
    void InitSpecialMotions();
    void Throwing(int kind, bool fromSkill);
    /// angle in degrees.
    void ShootArrow1(int angle, int amount);
    void ShootBowRapidShot(int angle);
    void ShootEnergyBallForChargingAttack();
    void SwipeAttackGroundHitSkill(int kind);
    void PlayAnimation(const std::string& name);
    void FunctionWorks(int value);

    // ---- Armour (the pieces' own behaviour comes with the player's damage) ----

    void SetArmor(const std::string& swt, int selectedHelmID, int selectedBracersID, int selectedBootsID,
                  int selectecCloakID);

    /// A stored index into a table of count entries: itself when it fits, else 0 (a corrupt or
    /// foreign store must never index past a table or wear what was never unlocked).
    static int StoredIndex(int value, int count);

    static void ResetStatics() { instance = nullptr; }

private:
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
};
