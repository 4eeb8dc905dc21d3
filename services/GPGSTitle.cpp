// What GPGS writes on the title screen: the best score, the rank and its change.
#include "engine/render/SpriteLibrary.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "services/GPGS.hpp"

void GPGS::ShowBestScore(int score) {
    CanvasList& c = CanvasList::Get();
    if (c.TXT_HighestScore) c.TXT_HighestScore->text = std::to_string(score);
}

// Hiding leaves the old number in the text; it is replaced the next time a rank is shown.
void GPGS::ShowRankText(bool shown, int rank) {
    CanvasList& c = CanvasList::Get();
    if (!c.TXT_PlayerRank) return;
    c.TXT_PlayerRank->gameObject()->SetActive(shown);
    if (shown) c.TXT_PlayerRank->text = std::to_string(rank);
}

// A smaller rank is better: from 120 to 100 gives sprite 0 with 20, from 100 to 120 sprite 1 with
// 20. A last rank of 0 or less means there was none, hence NEW.
void GPGS::ShowRankUpDownArrow(int lastRank, int nowRank) {
    CanvasList& c = CanvasList::Get();
    if (!c.TXT_PlayerRank || !c.TXT_RankUpDown) return;
    engine::ui::Text& arrow = *c.TXT_RankUpDown;
    arrow.spriteSheet = engine::SpriteLibrary::List("rankArrowList");
    // The change sits just after the rank number, however wide the number is.
    engine::ui::RectTransform* rankRect = c.TXT_PlayerRank->rectTransform()->parentRect();
    engine::ui::RectTransform* arrowRect = arrow.rectTransform()->parentRect();
    if (rankRect && arrowRect) {
        // With the same anchors both positions count from the same point, and the pivot on the
        // left edge makes x the arrow's start: rank at 40, text 60 wide, arrow at 110. The width
        // is that of the current text, so the new rank must be written first.
        arrowRect->SetAnchors(rankRect->anchorMin(), rankRect->anchorMax());
        arrowRect->SetPivot({0.0f, 0.5f});
        arrowRect->SetAnchoredPosition(
            {rankRect->anchoredPosition().x + c.TXT_PlayerRank->preferredWidth() + 10.0f, 0.0f});
    }
    if (lastRank <= 0) {
        arrow.text = "<sprite=0>NEW";
    } else if (nowRank < lastRank) {
        arrow.text = "<sprite=0>" + std::to_string(lastRank - nowRank);
    } else if (nowRank > lastRank) {
        arrow.text = "<sprite=1>" + std::to_string(nowRank - lastRank);
    }
}
