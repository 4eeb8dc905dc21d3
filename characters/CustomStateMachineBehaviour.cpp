#include "characters/CustomStateMachineBehaviour.hpp"

#include "characters/EnemySelecter.hpp"
#include "core/Calc.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"

// Shared with the animator's handler, which may outlive this component or be outlived by it.
struct CustomStateMachineBehaviour::Watch {
    bool alive = true;
    bool lookedUp = false;
    bool isPlayer = false;
    EnemySelecter* enemy = nullptr;
};

CustomStateMachineBehaviour::~CustomStateMachineBehaviour() {
    if (watch_) watch_->alive = false;
}

std::string CustomStateMachineBehaviour::Line(int layer, const std::string& parentName, int characterNumber,
                                              const std::string& clip) {
    return std::to_string(layer) + "> [" + parentName + "(" + std::to_string(characterNumber) + ")] " + clip;
}

void CustomStateMachineBehaviour::Awake() {
    auto* at = gameObject()->GetComponent<engine::Animator>();
    if (!at || watch_) return;
    watch_ = std::make_shared<Watch>();
    at->AddStateEnterHandler([w = watch_](engine::Animator& a, const engine::AnimatorStateInfo&, int layer) {
        if (!w->alive) return;
        engine::Transform* parent = a.transform()->parent();
        std::string parentName = parent ? parent->gameObject()->name() : std::string();
        if (!w->lookedUp) {
            w->lookedUp = true;
            w->isPlayer = parentName == "Player";
            if (!w->isPlayer && parent) w->enemy = parent->gameObject()->GetComponent<EnemySelecter>();
        }
        int number = w->isPlayer ? -1 : (w->enemy ? w->enemy->GetArrayNumForAllObjectsInfo() : -999);
        engine::Log::Debug(Line(layer, parentName, number, Calc::GetAnimationName(&a)));
    });
}
