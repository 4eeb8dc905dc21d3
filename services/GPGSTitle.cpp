// What GPGS writes on the title screen: the best score, the rank and its change.
#include "frontend/CanvasList.hpp"
#include "services/GPGS.hpp"

void GPGS::ShowBestScore(int score) {
    if (CanvasList* c = CanvasList::instance) c->TXT_HighestScore = std::to_string(score);
}

void GPGS::ShowRankText(bool, int) {}

void GPGS::ShowRankUpDownArrow(int, int) {}
