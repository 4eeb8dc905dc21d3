#include "frontend/OnlyPlaySoundForAnim.hpp"

#include "core/Audio.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

const engine::AnimEventTable& OnlyPlaySoundForAnim::animEventTable() const {
    static const auto table = engine::AnimEventTable::Of<OnlyPlaySoundForAnim>({
        {"PlaySound", &OnlyPlaySoundForAnim::PlaySound},
    });
    return table;
}

void OnlyPlaySoundForAnim::PlaySound(int num) {
    if (num < 0 || static_cast<size_t>(num) >= Audio::Get().sfx.size()) return;
    Audio::Get().PlaySourceAsItStands(num, gameObject()->transform()->position().xy());
}
