/*
 * Creates the three text lines at the top of the in-play HUD and hands them to the objects that
 * use them. Build makes each line through one helper, then gives the score text to CanvasList and
 * the other two to ComboText. The texts start empty.
 */
#include "frontend/ScoreCounter.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/ComboText.hpp"
#include "frontend/UiKit.hpp"

namespace {

// The anchor is the top centre of the HUD, so a more negative y sits lower. Raycasts are off so
// that the text does not catch touches.
engine::ui::Text* Line(engine::Scene& scene, engine::Transform* hud, const char* name, float y, float height,
                       float size, engine::Color color, bool bold) {
    auto* rt = UiKit::Element(scene, name, hud, {0.5f, 1.0f}, {0.0f, y}, {720.0f, height});
    engine::ui::Text* t =
        UiKit::Label(scene, rt->transform(), "", size, engine::ui::TextAnchor::MiddleCenter, color, false, bold);
    t->raycastTarget = false;
    return t;
}

}  // namespace

void ScoreCounter::Build(engine::Scene& scene, engine::Transform* hud) {
    engine::ui::Text* score = Line(scene, hud, "TXT_Score", -34.0f, 52.0f, 44.0f, engine::Color::white(), true);
    engine::ui::Text* combo = Line(scene, hud, "TXT_Combo", -250.0f, 40.0f, 30.0f, engine::Color::white(), true);
    engine::ui::Text* banner = Line(scene, hud, "TXT_NewScore", -68.0f, 26.0f, 20.0f, UiKit::kAccent, true);
    CanvasList::Get().TXT_Score = score;
    ComboText& c = ComboText::Get();
    c.tm = combo;
    c.TXT_NewScore = banner;
}
