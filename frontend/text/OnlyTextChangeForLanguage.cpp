#include "frontend/text/OnlyTextChangeForLanguage.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/text/LanguageData.hpp"

void OnlyTextChangeForLanguage::Start() {
    tm = gameObject()->GetComponent<engine::ui::Text>();
    if (!tm) return;
    tm->text = LanguageData::Txt(tm->text);
    // The scene's letter spacing is set for Latin letters.
    if (LanguageData::Language() != "English") tm->characterSpacing = 0.0f;
}
