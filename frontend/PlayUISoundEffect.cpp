#include "frontend/PlayUISoundEffect.hpp"

#include "core/Audio.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"

void PlayUISoundEffect::OnPointerUp(const engine::ui::PointerEventData&) {
    if (numberOfSound < 0 || static_cast<size_t>(numberOfSound) >= Audio::Get().ui.size()) return;
    Audio::Get().ui[static_cast<size_t>(numberOfSound)]->Play();
}

bool PlayUISoundEffect::IsBackButton(std::string_view name) {
    for (std::string_view word : {"Close", "Back", "Exit", "ReturnToTheTitle", "NoThanks"}) {
        if (name.find(word) != std::string_view::npos) return true;
    }
    return false;
}

void PlayUISoundEffect::AttachToEveryButton(engine::Scene& scene) {
    for (engine::GameObject* root : scene.roots()) {
        for (engine::ui::Button* b : root->GetComponentsInChildren<engine::ui::Button>(true)) {
            engine::GameObject* go = b->gameObject();
            if (go->GetComponent<PlayUISoundEffect>()) continue;
            go->AddComponent<PlayUISoundEffect>()->numberOfSound =
                IsBackButton(go->name()) ? Audio::kUiBack : Audio::kUiClick;
        }
    }
}
