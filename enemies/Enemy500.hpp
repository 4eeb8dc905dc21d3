#pragma once
#include <array>
#include <string>
#include <vector>

#include "characters/TypeOfEnemy.hpp"

class HPBarOnCharacter;
class ChargingGageControllerForEnemy;

/// The computer-controlled fighter of the battleship mode: it plays as a player would, with a
/// reaction delay per decision, one teleport (alone or beside a target it then strikes) or now
/// and then a swipe, and keeps off the danger map. Only the mode's hostile attacks cost it hp.
/// Set-up and decisions: Enemy500.cpp; moves and the per-step update: Enemy500Moves.cpp;
/// armour and hits: Enemy500Damage.cpp.
class Enemy500 final : public TypeOfEnemy {
public:
    static constexpr float kNoPos = -99999.0f;
    static constexpr int kNoPick = -999;
    static constexpr int kSwipePick = -200;

    engine::Vec2 velocityForSwipeAttack{};
    HPBarOnCharacter* SCRT_HPBarOnCharacter = nullptr;
    ChargingGageControllerForEnemy* SCRT_ChargingGageController_ = nullptr;
    engine::Vec2 releaseWorldPos{};
    int getEnemyNumberOnTouched = kNoPick;
    /// The row whose life the swipe test reads: the fighter's own (set up at Init), so that the
    /// death of another fighter never stops its swipes.
    int currentEnemyNumber = 0;
    /// Helm, bracers, boots ids worn and, last, the AI level (the cape colour).
    std::vector<int> usingEquipIDList{0, 0, 0, 1};
    int cloakNumber = 1;
    engine::Vec2 allowItemPos{kNoPos, kNoPos};
    bool isDanger = false;
    /// x from, x to, y from, y to of the next move offset; a reused copy keeps its last range.
    std::array<float, 4> moveRange{-20.0f, 20.0f, 8.0f, -8.0f};
    float attackPower = 0.0f;
    std::array<float, 5> attPowAndDefenceHpList{};
    engine::Coroutine CO_FlashInvincibility;
    engine::Coroutine CO_Motions_;
    /// The swipe odds of this life: one decision in n tries a swipe.
    int swipeOdds = 5;
    /// Decisions made and swipes begun in this life (read by the tests and the runner).
    int decisions = 0;
    int swipes = 0;

    void Awake() override;
    void Init(int arrayNum, int cloakNum) override;
    void Damaged(AttackInfo& attackInfo) override;
    void Attack() override;
    void BeforeLandingCheck() override { CheckTheWall(); }
    void Landed() override;
    bool TakesOff() const override;
    void TookOff() override;
    void ChangeVelocityForSwipeAttack() override;
    ChargingGageControllerForEnemy* SCRT_ChargingGageController() override { return SCRT_ChargingGageController_; }
    std::vector<int>* UsingEquipIDList() override { return &usingEquipIDList; }
    void SetArmor(const std::string& swt, int selectedHelmID, int selectedBracersID, int selectedBootsID,
                  int selectecCloakID) override;

    /// The reaction delay for an AI level, in scaled seconds.
    static float RandomDelay(int aiLevel);
    /// A release point near the fighter, off the danger map where 100 draws find one.
    engine::Vec2 RandomMove();
    /// 1 when the player is alive and within reach of releasePos, else -1.
    int FindPlayerForMeleeAttack(engine::Vec2 releasePos) const;
    /// The character to go for by the danger, item and box rules, for releaseWorldPos (which
    /// the item rule moves).
    int PickTarget();
    void MoveToThePosition(engine::Vec2 touchedPos, engine::Vec2 targetPos);
    void SwipeAttack();

private:
    engine::Routine Motions();
    engine::Routine IE_FindItem();
    engine::Routine IE_ChangeMoveRange();
    engine::Routine IE_CheckDangerZone();
    engine::Routine IE_FlashInvincibility();
    engine::Routine IE_BrokenArmorTimer(float timer);
    void LookAtTheTarget(engine::Vec2 touchedPos, engine::Vec2 targetPos);
    void StandUpTheEnemyFront(engine::Vec2 targetCharacterPos);
    void BasicSwipeAttack();
    void CheckTheWall();
    void ChangeMotionOfEnemy();
    void DamageEffect(const AttackInfo& attackInfo);
    void BreakPiece(int piece, engine::Vec2 force);
    bool Alive() const;
    float LeftWall() const;
    float RightWall() const;
};
