#pragma once
#include "enemies/CommonEnemy.hpp"

/// The unarmed grunt: may carry a throwable item and shows a first-time player how to attack.
class Enemy0 final : public CommonEnemy {
public:
    /// The carried item: 0 nothing, 1 grenade, 2 electric grenade, 3 heal generator.
    int kindOfGrenade = 0;
    /// The item roll.
    int rnd = 0;
    engine::Coroutine CO_Tutorial;
    /// The how-to panel opened during this life (it opens at most once a life).
    bool tutorialShown = false;

    void Init(int arrayNum, int value) override;
    Move Tick() override;
    void InitSpecialMotions();
    void HowToAttackTutorial();

protected:
    bool AfterEntryRoll(bool rolledJump) override;

private:
    void RollItem();
    bool TutorialWanted() const;
    bool CanThrow() const;
    engine::Routine IE_HowToAttackTutorial();
};
