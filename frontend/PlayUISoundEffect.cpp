#include "frontend/PlayUISoundEffect.hpp"

#include "core/Audio.hpp"
#include "engine/audio/AudioSource.hpp"

void PlayUISoundEffect::OnPointerUp(const engine::ui::PointerEventData&) {
    if (!Audio::instance || numberOfSound < 0 || static_cast<size_t>(numberOfSound) >= Audio::instance->ui.size()) return;
    Audio::instance->ui[static_cast<size_t>(numberOfSound)]->Play();
}
