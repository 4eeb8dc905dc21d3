#include "frontend/ShowGotRewardItems.hpp"

#include "core/Audio.hpp"
#include "core/GM.hpp"
#include "engine/scene/GameObject.hpp"

void ShowGotRewardItems::Show(const std::string& kind) {
    if (Audio::instance) {
        Audio::instance->MusicControl(false, 0);
        Audio::instance->StopAllSFX();
        Audio::instance->AllStopLoopSfx();
    }
    shownKind = kind;
    if (GO_Container) GO_Container->SetActive(true);
    if (kind == "GetRewardGemsForGemBoss" && GM::instance) GM::instance->AddGem(kGemBossReward);
}
