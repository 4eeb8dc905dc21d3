#pragma once
#include "core/Audio.hpp"
#include "engine/audio/AudioSource.hpp"

namespace CarouselSound {
/// The selection click of the carousels (interface sound 3).
inline void Select() {
    if (Audio::instance && Audio::instance->ui.size() > 3 && Audio::instance->ui[3]) Audio::instance->ui[3]->Play();
}
}  // namespace CarouselSound
