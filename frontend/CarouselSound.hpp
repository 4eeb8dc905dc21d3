#pragma once
#include "core/Audio.hpp"
#include "engine/audio/AudioSource.hpp"

namespace CarouselSound {
/// The selection click of the carousels (interface sound 3).
inline void Select() {
    if (Audio::Get().ui.size() > 3 && Audio::Get().ui[3]) Audio::Get().ui[3]->Play();
}
}  // namespace CarouselSound
