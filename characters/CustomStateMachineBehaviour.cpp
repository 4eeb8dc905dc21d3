/*
 * Adds one state-enter handler to the animator on the same object, which writes a debug line for
 * each state entered. Handler and component share a small record holding whether the component
 * still lives and what the first lookup found about the parent.
 */
#include "characters/CustomStateMachineBehaviour.hpp"

#include "characters/EnemySelecter.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/None.hpp"
#include "engine/scene/GameObject.hpp"

// Shared with the animator's handler, which may outlive this component or be outlived by it.
struct CustomStateMachineBehaviour::Watch {
    bool alive = true;
    bool lookedUp = false;
    bool isPlayer = false;
    EnemySelecter* enemy = nullptr;
};

// The handler stays registered; clearing the flag turns its later calls into early returns.
CustomStateMachineBehaviour::~CustomStateMachineBehaviour() {
    if (watch_) watch_->alive = false;
}

void CustomStateMachineBehaviour::Awake() {
    auto* at = gameObject()->GetComponent<engine::Animator>();
    // An existing record means the handler is already registered; adding another would log each
    // state twice.
    if (!at || watch_) return;
    watch_ = std::make_shared<Watch>();
    at->AddStateEnterHandler([w = watch_](engine::Animator& a, const engine::AnimatorStateInfo&, int layer) {
        if (!w->alive) return;
        engine::Transform* parent = a.transform()->parent();
        static const std::string kNone;
        const std::string& parentName = parent ? parent->gameObject()->name() : kNone;
        // The parent is classified once, at the first state entered, while its name is read afresh
        // each time.
        if (!w->lookedUp) {
            w->lookedUp = true;
            w->isPlayer = parentName == "Player";
            if (!w->isPlayer && parent) w->enemy = parent->gameObject()->GetComponent<EnemySelecter>();
        }
        int number = w->isPlayer ? -1 : (w->enemy ? w->enemy->GetArrayNumForAllObjectsInfo() : engine::kNone);
        // Formatted only when debug lines are kept; the clip is what Calc::GetAnimationName gives.
        engine::Log::Debug(layer, "> [", parentName, "(", number, ")] ", a.currentClipName());
    });
}
