#pragma once
#include <string>

#include "characters/TypeOfEnemy.hpp"

class Enemy21;

/// Gem boss 7, the mech-spider rider: on arrival it calls up the big mech spider, runs to it and
/// jumps onto its back. While it rides, the spider fights, the rider only turns with it and takes
/// 0.8 of the damage, never stunned; when the spider breaks it leaps off and fights on foot,
/// bare-handed. Its death pays the hidden stage's gems. Set-up, hits and the mount: Enemy110.cpp;
/// the loop and its moves: Enemy110Motion.cpp.
class Enemy110 final : public TypeOfEnemy {
public:
    struct BigMechSpiderStatus {
        static constexpr int Empty = 0;
        static constexpr int Carrying = 1;
        static constexpr int Broken = 2;
    };
    /// The facing rules of look.
    struct LookAt {
        static constexpr const char* ToPlayer = "ToPlayer";
        static constexpr const char* ToBigMechSpider = "ToBigMechSpider";
        static constexpr const char* WithBigMechSpider = "WithBigMechSpider";
    };
    /// The pool kind of its spider.
    static constexpr int kBigMechSpiderKind = 115;
    /// The sentinel x of "no target" in the moves.
    static constexpr float kNoTarget = -99999.0f;
    /// The enemy special clip it puts into its special slot.
    static constexpr int kMotionClip = 5;
    /// Animation type of the riding pose.
    static constexpr int kRidingAnimType = 35;

    /// What one decision did.
    enum class Move {
        None,
        Stunned,
        Mount,
        Busy,
        PlayerDown,
        Riding,
        Attack,
        HoldHigh,
        Airborne,
        ToSpider,
        JumpOntoSpider,
        JumpAtPlayer,
        CatchUpJump,
        Run,
    };

    /// The spider that carries it: written by the spider's set-up, never by the rider.
    Enemy21* SCRT_BigMechSpider = nullptr;
    std::string look = LookAt::ToPlayer;
    /// The hp the last hit took.
    float totalAttackPower = 0.0f;
    engine::Coroutine CO_Motions;
    engine::Coroutine CO_Taking;
    Move lastMove = Move::None;
    /// Whether the entrance is over and hits cost health.
    bool entranceDone = false;

    void Init(int arrayNum, int weaponID) override;
    void Damaged(AttackInfo& attackInfo) override;
    /// One decision of the loop; the tests call it directly as well.
    Move Tick();

    /// True only with a spider linked whose status is num; without one it logs "null".
    bool CheckConnection(int num) const;
    bool CanTakeTheBigMechSpider() const;
    /// Applies the facing rule in look.
    void Look();
    /// Scaled seconds of the decision delay at its level.
    float LoopDelay() const;
    /// After a tick: 0.1 s while its linked spider waits empty, else the decision delay.
    float TickLength() const;
    /// The hp a hit of power takes in DefenseType::normal defence (0.8 of it while carried).
    float DamageFor(int power) const;

    void MoveToThePosition(engine::Vec2 touchedPos, engine::Vec2 targetPos);
    void LookAtTheTarget(engine::Vec2 touchedPos, engine::Vec2 targetPos);
    void StandUpTheEnemyFront(engine::Vec2 targetCharacterPos);

private:
    void ChangeMotionOfEnemy(int num);
    void GoesToTheBigMechSpider();
    void NormalAttack();
    Move Decide();
    Move Movement();
    bool Grounded() const;
    void ShadowShown(bool on);
    engine::Routine Motions();
    engine::Routine IE_Taking();
};
