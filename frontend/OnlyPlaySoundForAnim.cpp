#include "frontend/OnlyPlaySoundForAnim.hpp"

#include "core/Audio.hpp"
#include "engine/audio/AudioSource.hpp"

const engine::AnimEventTable& OnlyPlaySoundForAnim::animEventTable() const {
    static const auto table = engine::AnimEventTable::Of<OnlyPlaySoundForAnim>({
        {"PlaySound", &OnlyPlaySoundForAnim::PlaySound},
    });
    return table;
}

void OnlyPlaySoundForAnim::PlaySound(int num) {
    if (!Audio::instance || num < 0 || static_cast<size_t>(num) >= Audio::instance->sfx.size()) return;
    Audio::instance->sfx[static_cast<size_t>(num)]->Play();
}
