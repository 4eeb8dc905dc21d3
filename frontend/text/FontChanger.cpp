/*
 * Chooses a font from the current language when the object starts, entry 0 for Korean and 1 for
 * Japanese, and puts it on the object's text.
 */
#include "frontend/text/FontChanger.hpp"

#include "core/GM.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/text/LanguageData.hpp"

void FontChanger::Start() {
    font.reset();
    std::string language = LanguageData::Language();
    if (language == "Korean")
        font = GM::Get().fontList[0];
    else if (language == "Japanese")
        font = GM::Get().fontList[1];
    // Other languages leave the text's own font in place.
    if (!font) return;
    if (auto* text = gameObject()->GetComponent<engine::ui::Text>()) text->font = *font;
}
