/*
 * Checks text translation from three sides: direct lookups with a language bound by hand, scene
 * labels that translate themselves on starting, and a language chosen from an environment
 * variable. The fixture keeps one LanguageData in an empty scene, and since it is also the static
 * instance, member and static calls reach the same table. Switching language takes two steps, the
 * field and then the binding, and both must come before a label starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/text/LanguageData.hpp"
#include "frontend/text/OnlyTextChangeForLanguage.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

class LanguageDataTest : public ::testing::Test {
protected:
    GameHarness h{1, GameHarness::SceneKind::Empty};
    LanguageData* data = nullptr;

    void SetUp() override {
        data = h.scene().CreateGameObject("LanguageData")->AddComponent<LanguageData>();
        h.StepFrames(1);
        // The static calls go through this pointer, so a leftover instance would make the tests
        // read another component's table.
        ASSERT_EQ(LanguageData::instance, data);
    }
    void Speak(const std::string& language) {
        data->language = language;
        data->BindLookup();
    }
    // A scene text that translates itself when it starts.
    engine::ui::Text* SceneText(const std::string& content, float spacing) {
        auto* rect = engine::ui::RectTransform::Create(h.scene(), "Label");
        auto* text = rect->gameObject()->AddComponent<engine::ui::Text>();
        // Content and spacing are set before the translating component is added, so that it finds
        // the final values when it starts in the frame below.
        text->text = content;
        text->characterSpacing = spacing;
        rect->gameObject()->AddComponent<OnlyTextChangeForLanguage>();
        h.StepFrames(1);
        return text;
    }
};

TEST_F(LanguageDataTest, LookupTranslatesOnlyAnExactKeyOfItsOwnLanguage) {
    struct Case {
        const char* language;
        std::string text;
        std::string shown;
    };
    // Keys match by exact case and whitespace: "Tap to start" and a trailing space come back
    // unchanged. A key known to one language only, such as QUENDRIL, passes through in the other,
    // and French has no entries here. A line break may appear in a translation but, typed in place
    // of the space, it breaks the match.
    const Case cases[] = {
        {"Korean", "TAP TO START", "터치하여 시작"},
        {"Japanese", "TAP TO START", "タップ·スタート"},
        {"English", "TAP TO START", "TAP TO START"},
        {"French", "TAP TO START", "TAP TO START"},
        {"Korean", "Tap to start", "Tap to start"},
        {"Korean", "TAP TO START ", "TAP TO START "},
        {"Korean", "QUENDRIL", "퀜드릴"},
        {"Japanese", "QUENDRIL", "QUENDRIL"},
        {"Korean", "Collect <sprite=3>", "<sprite=3>"},
        {"Japanese", "New cape challenge", "新ケープ\n挑戦"},
        {"Korean", "Unknown enemy challenge", "미지의 적\n도전"},
        {"Korean", "Unknown enemy\nchallenge", "Unknown enemy\nchallenge"},
        {"Korean", "Unknown enemy challenge\n", "Unknown enemy challenge\n"},
        {"Korean", "HIGH SCORE", "최고 점수"},
        {"Korean", "Highscore", "최고점"},
        {"Japanese", "not a key of the table", "not a key of the table"},
        {"Korean", "", ""},
        {"Japanese", "", ""},
        {"English", "", ""},
    };
    for (const Case& c : cases) {
        Speak(c.language);
        EXPECT_EQ(data->TXT(c.text), c.shown) << c.language << " '" << c.text << "'";
        EXPECT_EQ(LanguageData::Txt(c.text), c.shown) << c.language << " '" << c.text << "'";
    }
}

TEST_F(LanguageDataTest, WithoutAnInstanceTextsPassUnchanged) {
    // Korean is bound first, so an unchanged text shows the effect of the null instance and not of
    // English.
    Speak("Korean");
    data->gameObject()->SetActive(false);
    LanguageData::instance = nullptr;
    EXPECT_EQ(LanguageData::Txt("TAP TO START"), "TAP TO START");
    EXPECT_EQ(LanguageData::Language(), "English");
}

TEST_F(LanguageDataTest, SceneTextsTranslateAtStartAndDropTheirSpacingOutsideEnglish) {
    struct Case {
        const char* language;
        const char* content;
        const char* shown;
        float spacing;
    };
    // Spacing depends on the language, not on whether a translation was found: French keeps its
    // text yet drops from 12 to 0.
    const Case cases[] = {
        {"English", "SETTINGS", "SETTINGS", 12.0f},
        {"Korean", "SETTINGS", "설정", 0.0f},
        {"Japanese", "STATS", "統計", 0.0f},
        {"French", "SETTINGS", "SETTINGS", 0.0f},
    };
    for (const Case& c : cases) {
        Speak(c.language);
        engine::ui::Text* text = SceneText(c.content, 12.0f);
        EXPECT_EQ(text->text, c.shown) << c.language;
        EXPECT_EQ(text->characterSpacing, c.spacing) << c.language;
    }
}

TEST(LanguageDataDevice, TheDeviceLanguageBindsTheLookupWhenItStarts) {
    struct Case {
        const char* lang;
        const char* language;
        const char* shown;
    };
    for (Case c : {Case{"ko", "Korean", "터치하여 시작"}, Case{"ja_JP.UTF-8", "Japanese", "タップ·スタート"},
                   Case{"de", "English", "TAP TO START"}}) {
        // Set before the harness is built, because the component reads the device language while
        // starting. A full locale such as ja_JP.UTF-8 is accepted, and de falls back to English.
        setenv("FIGGAN_LANG", c.lang, 1);
        GameHarness h;
        h.StepFrames(1);
        ASSERT_NE(LanguageData::instance, nullptr);
        EXPECT_EQ(LanguageData::instance->language, c.language);
        EXPECT_EQ(LanguageData::Txt("TAP TO START"), c.shown) << c.lang;
    }
    // The variable belongs to the whole process, so it is removed before other tests build a
    // harness.
    unsetenv("FIGGAN_LANG");
}

}  // namespace
