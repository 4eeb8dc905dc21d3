/*
 * Keeps the run's score in RealTimeData rather than in the component, so Init clears the texts and
 * the combo values but leaves score, kill count and temp as they are. AddScore raises the total
 * first and then compares it with the stored records, which are read here and not written.
 */
#include "frontend/ComboText.hpp"

#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/RealTimeData.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/text/LanguageData.hpp"

void ComboText::Awake() { ClaimCurrent(); }

void ComboText::AddScore(int num) {
    if (TouchEvent::IsAutopilot() || RealTimeData::kindOfStage == Consts::Stage::Tutorial) return;
    if (Player::Get().hp <= 0.0f) return;
    RealTimeData::score += num;
    if (CanvasList::Get().TXT_Score) {
        CanvasList::Get().TXT_Score->text = std::to_string(RealTimeData::score);
    }
    ++RealTimeData::enemiesKilledCountInThisGame;
    CheckAndShowNewScore();
}

// Both comparisons are strict, so equalling a record raises nothing. With a score of 500, an area
// record of 400 and a best of 900, temp ends at 1; with a best of 450 it ends at 11. At 0 the
// banner stays empty, which clears the old text.
void ComboText::CheckAndShowNewScore() {
    const int score = RealTimeData::score;
    temp = 0;
    // The selected area, whatever stage runs: a hidden stage or a mode compares with it too.
    if (score >
        Calc::GetTheAreaScore(RealTimeData::difficultOfArea, FileManager::GetInt(Consts::File::SelectedAreaID))) {
        temp = 1;
    }
    if (score > FileManager::GetInt(Consts::File::HighestScore)) temp += 10;
    std::string banner;
    if (temp == 1)
        banner = LanguageData::Txt("NEW AREA SCORE");
    else if (temp == 10)
        banner = LanguageData::Txt("NEW HIGH SCORE");
    else if (temp == 11)
        banner = LanguageData::Txt("NEW HIGH SCORE | NEW AREA SCORE");
    if (TXT_NewScore) TXT_NewScore->text = banner;
}

void ComboText::Init() {
    comboAmount = 0;
    if (tm) tm->text.clear();
    if (TXT_NewScore) TXT_NewScore->text.clear();
    lasthitTime = static_cast<float>(engine::Time::time);
}
