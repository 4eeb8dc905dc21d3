#pragma once
#include <string>

#include "engine/anim/AnimEventTable.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

namespace engine {
class Animator;
class GameObject;
class Scene;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

/// The 3-2-1 countdown overlay (singleton: the first to wake). Each play of the "CountdownShow"
/// clip counts one down; at zero the overlay closes and the follow-up of its kind runs: the
/// revive ("ForResurrection"), the battleship's first traps ("ReadyForBattleShipRaid") or the
/// raid boss ("ReadyForRaidBoss").
class TimeCount final : public engine::Behaviour, public engine::AnimEventReceiver, public engine::Current<TimeCount> {
public:
    void Awake() override;
    static const engine::AnimEventTable& Table();
    const engine::AnimEventTable& animEventTable() const override { return Table(); }

    /// The overlay under parent, hidden, with its animator.
    static TimeCount* Build(engine::Scene& scene, engine::Transform* parent);

    /// Starts a countdown from INT_Count; an unknown kind shows the number and starts nothing.
    void Show(const std::string& STR_Kind, int INT_Count);
    /// The clip's event: one count down, and the follow-up at zero.
    void CountdownForAnim();
    void ShowCountNumberText();
    /// Closes the overlay without a follow-up (also how a mode left early ends a countdown).
    void DeActive();
    /// The revive's follow-up: the player comes back above the camera's centre.
    void SpawnPlayer();

    // Scene references, not owned.
    engine::ui::Text* TXT_Countdown = nullptr;
    engine::Animator* at = nullptr;
    engine::GameObject* GO_Container = nullptr;
    engine::GameObject* GO_BGForCountdown = nullptr;

    std::string kind;
    int count = 0;

private:
    engine::Routine IE_Resurrection();
    engine::Routine IE_ModCountdown();
    engine::Coroutine CO_Count;
};
