#pragma once
#include "engine/anim/AnimEventTable.hpp"
#include "engine/scene/Behaviour.hpp"

/// Animation event PlaySound(num): plays sound-effect source num as it stands.
class OnlyPlaySoundForAnim final : public engine::Behaviour, public engine::AnimEventReceiver {
public:
    const engine::AnimEventTable& animEventTable() const override;
    void PlaySound(int num);
};
