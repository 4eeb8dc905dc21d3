#include "engine/ui/Text.hpp"

#include <string>
#include <vector>

#include "engine/render/SpriteLibrary.hpp"
#include "engine/ui/RichText.hpp"
#include "tests/engine/ui/UIFixture.hpp"

using engine::Color;
using engine::ui::RichSpan;
using engine::ui::RichText;
using engine::ui::TextAnchor;
using engine::ui::TextLayout;
using K = engine::ui::RichSpan::Kind;

namespace {

// Spans written as "text|#rrggbbaa|size" and "[sprite N]" and "/" for a break.
std::vector<std::string> Describe(const std::vector<RichSpan>& spans) {
    std::vector<std::string> out;
    for (const RichSpan& s : spans) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%02x%02x%02x%02x", engine::DrawList::ToByte(s.color.r),
                      engine::DrawList::ToByte(s.color.g), engine::DrawList::ToByte(s.color.b),
                      engine::DrawList::ToByte(s.color.a));
        std::string size = std::to_string(static_cast<int>(s.size));
        if (s.kind == K::LineBreak)
            out.push_back("/");
        else if (s.kind == K::Sprite)
            out.push_back("[sprite " + std::to_string(s.sprite) + "]" + hex);
        else
            out.push_back(s.text + "|" + hex + "|" + size);
    }
    return out;
}

}  // namespace

TEST(RichText, TagsSpritesUnknownTagsAndNesting) {
    const struct {
        const char* in;
        std::vector<std::string> out;
    } cases[] = {
        {"plain", {"plain|ffffffff|20"}},
        {"<color=yellow>Fire<sprite=0><color=white>12%<br>POW<sprite=0>30%",
         {"Fire|ffff00ff|20", "[sprite 0]ffff00ff", "12%|ffffffff|20", "/", "POW|ffffffff|20", "[sprite 0]ffffffff",
          "30%|ffffffff|20"}},
        {"<color=#adadad>Normal", {"Normal|adadadff|20"}},
        {"a<color=red>b<color=#00f>c</color>d</color>e",
         {"a|ffffffff|20", "b|ff0000ff|20", "c|0000ffff|20", "d|ff0000ff|20", "e|ffffffff|20"}},
        {"<size=40>big</size><size=50%>half</size>x", {"big|ffffffff|40", "half|ffffffff|10", "x|ffffffff|20"}},
        {"<b>bold</b> <color=nope>x</color> <sprite=a> a<b", {"<b>bold</b> <color=nope>x <sprite=a> a<b|ffffffff|20"}},
        {"GET MORE\n<sprite=3>7", {"GET MORE|ffffffff|20", "/", "[sprite 3]ffffffff", "7|ffffffff|20"}},
        {"</color>x<color=\"#11223344\">y", {"x|ffffffff|20", "y|11223344|20"}},
        {"<<color=red>x>", {"<|ffffffff|20", "x>|ff0000ff|20"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Describe(RichText::Parse(c.in, Color::white(), 20.0f)), c.out) << c.in;
    }
    // Without rich text the tags stay as written and only the line break is read.
    EXPECT_EQ(Describe(RichText::Parse("<br>a\nb", Color::white(), 20.0f, false)),
              (std::vector<std::string>{"<br>a|ffffffff|20", "/", "b|ffffffff|20"}));
}

class TextTest : public UIFixture {
protected:
    engine::ui::Text* MakeText(const char* s, engine::Vec2 size = {400, 100}) {
        auto* t = Element("text", root(), {0, 0}, size)->gameObject()->AddComponent<engine::ui::Text>();
        t->text = s;
        t->fontSize = 20.0f;
        return t;
    }
    static float W(const char32_t* s, float size) { return TextLayout::MeasureWidth(s, size); }
};

TEST_F(TextTest, PreferredWidthOfMixedLatinHangulAndKanaWithSpacingAndSprites) {
    auto* t = MakeText("Score 점수 スコア");
    const float plain = W(U"Score 점수 スコア", 20);
    EXPECT_NEAR(t->preferredWidth(), plain, 1e-3f);
    // Hangul and kana are wider per character than Latin.
    EXPECT_GT(W(U"점", 20), W(U"S", 20));
    EXPECT_NEAR(W(U"スコア", 20), 3 * W(U"ス", 20), 1e-4f);
    // Spacing of 10 (a tenth of the size) after each of the 12 characters but the last.
    t->characterSpacing = 10.0f;
    EXPECT_NEAR(t->preferredWidth(), plain + 11 * 2.0f, 1e-3f);
    // Wrapping does not change the preferred width; the widest line of a break does.
    t->characterSpacing = 0.0f;
    t->text = "Score<br>점수 スコア";
    EXPECT_NEAR(t->preferredWidth(), W(U"점수 スコア", 20), 1e-3f);
    // An inline sprite is as wide as the font size times its aspect.
    t->text = "<sprite=3>5";
    EXPECT_NEAR(t->preferredWidth(), 20 + W(U"5", 20), 1e-3f);
    // Bigger text inside a size tag is measured at its own size.
    t->text = "a<size=40>a</size>";
    EXPECT_NEAR(t->preferredWidth(), W(U"a", 20) + W(U"a", 40), 1e-3f);
}

TEST_F(TextTest, WrapsAtSpacesAndBetweenCjkCharactersAndAligns) {
    const float wHello = W(U"hello", 20);
    auto* t = MakeText("hello hello hello", {wHello * 2.2f, 200});
    const TextLayout& l = t->layout();
    ASSERT_EQ(l.lineWidths.size(), 2u);
    EXPECT_NEAR(l.lineWidths[0], W(U"hello hello", 20), 1e-3f);
    EXPECT_NEAR(l.lineWidths[1], wHello, 1e-3f);
    EXPECT_NEAR(l.height, 2 * 20 * TextLayout::kLineHeightEm, 1e-3f);

    // Japanese has no spaces: it breaks between characters.
    t->text = "あいうえおかきくけこ";
    t->rectTransform()->SetSizeDelta({W(U"あいうえ", 20) + 1, 200});
    EXPECT_EQ(t->layout().lineWidths.size(), 3u);

    // Upper-right alignment puts the line's right end on the rectangle's right edge, first
    // line at the top.
    t->text = "ab";
    t->alignment = TextAnchor::UpperRight;
    t->rectTransform()->SetSizeDelta({300, 100});
    const TextLayout& r = t->layout();
    ASSERT_EQ(r.runs.size(), 1u);
    EXPECT_NEAR(r.runs[0].x + r.runs[0].width, 150, 1e-3f);
    EXPECT_NEAR(r.runs[0].y, 50 - 10 * TextLayout::kLineHeightEm, 1e-3f);
    t->alignment = TextAnchor::MiddleCenter;
    EXPECT_NEAR(t->layout().runs[0].x, -W(U"ab", 20) / 2, 1e-3f);
    EXPECT_NEAR(t->layout().runs[0].y, 0, 1e-3f);
    // Overflow keeps one line however narrow the rectangle.
    t->text = "hello hello hello";
    t->horizontalOverflow = engine::ui::HorizontalWrapMode::Overflow;
    t->rectTransform()->SetSizeDelta({10, 100});
    EXPECT_EQ(t->layout().lineWidths.size(), 1u);
}

TEST_F(TextTest, DrawsColouredRunsAndInlineSprites) {
    auto* t = MakeText("<color=red>x</color>y<sprite=1>z<sprite=7>");
    t->spriteSheet = {engine::SpriteLibrary::Get("square"), engine::SpriteLibrary::Get("square")};
    Frames(1);
    std::vector<std::string> texts;
    int sprites = 0;
    for (const auto& rec : backend.records()) {
        if (rec.owner != t) continue;
        if (rec.kind == engine::DrawKind::Text)
            texts.push_back(rec.text);
        else
            ++sprites;
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(sprites, 1);  // index 7 is not in the sheet
    const auto& runs = render.drawList().texts();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].color, Color::red());
    // The run's size is the font size in world units: reference units x scale / pixels per unit.
    EXPECT_NEAR(runs[1].size, 20 * canvas->scaleFactor() / camera->pixelsPerUnit(), 1e-4f);
    // The inline sprite is rasterised at the height it covers on screen, in pixels.
    int found = 0;
    for (const engine::DrawItem& item : render.drawList().items()) {
        if (item.owner != t || item.kind != engine::DrawKind::Sprite) continue;
        ++found;
        EXPECT_NEAR(item.texturePixels, 20 * canvas->scaleFactor(), 0.01f);
    }
    EXPECT_EQ(found, 1);
}
