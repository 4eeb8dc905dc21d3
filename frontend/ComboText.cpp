#include "frontend/ComboText.hpp"

#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/RealTimeData.hpp"
#include "engine/core/Time.hpp"
#include "frontend/CanvasList.hpp"

ComboText::~ComboText() {
    if (instance == this) instance = nullptr;
}

void ComboText::Awake() {
    if (!instance) instance = this;
}

void ComboText::AddScore(int num) {
    if (TouchEvent::IsAutopilot() || RealTimeData::kindOfStage == Consts::Stage::Tutorial) return;
    if (!Player::instance || Player::instance->hp <= 0.0f) return;
    RealTimeData::score += num;
    if (CanvasList::instance) CanvasList::instance->TXT_Score = std::to_string(RealTimeData::score);
    ++RealTimeData::enemiesKilledCountInThisGame;
    if (RealTimeData::score > FileManager::GetInt(Consts::File::HighestScore)) RealTimeData::isReachTheBestScore = true;
}

void ComboText::Init() {
    comboCount = 0;
    TXT_Combo.clear();
    TXT_NewScore.clear();
    lastHitTime = static_cast<float>(engine::Time::unscaledTime);
}
