#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MainLoop.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SortingLayers.hpp"
#include "engine/render/Text.hpp"
#include "engine/render/sdl/FontFile.hpp"
#include "engine/render/sdl/GlyphCache.hpp"
#include "engine/render/sdl/OffscreenTarget.hpp"
#include "engine/render/sdl/SdlBackend.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextLayout.hpp"

using namespace engine;

// One line of small UI text on a screen canvas made for 1280 x 720, drawn by the font through the
// real canvas, layout and glyph atlas onto white on blue, as the desktop game measures and draws.
class TextSpacingPictureTest : public ::testing::Test {
protected:
    void Open(int width, int height) {
        Time::Reset();
        SortingLayers::Reset();
        Input::Reset(width, height);
        height_ = height;
        ASSERT_TRUE(target.Create(width, height)) << target.error();
        sdl = std::make_unique<SdlBackend>(target.renderer());
        ASSERT_TRUE(sdl->glyphs().ok()) << "font " << Text::FontPath();
        ui::TextLayout::SetMeasure(
            [this](std::u32string_view t, float size) { return sdl->glyphs().MeasureAt(t, size); });
        system = std::make_unique<RenderSystem>(scene);
        system->SetBackend(sdl.get());
        loop = std::make_unique<MainLoop>(scene);
        loop->AddSystem(system.get());
        GameObject* cam = scene.CreateGameObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->backgroundColor = Color(0, 0, 1);
        auto* rt = ui::RectTransform::Create(scene, "Canvas");
        rt->gameObject()->AddComponent<ui::CanvasScaler>()->SetReferenceResolution({1280, 720});
        rt->gameObject()->AddComponent<ui::Canvas>();
        auto* box = ui::RectTransform::Create(scene, "Line", rt->gameObject()->transform());
        box->SetSizeDelta({1200, 60});
        text = box->gameObject()->AddComponent<ui::Text>();
        text->alignment = ui::TextAnchor::MiddleLeft;
    }
    ~TextSpacingPictureTest() override {
        ui::TextLayout::SetMeasure(nullptr);
        if (system) system->SetBackend(nullptr);
    }

    // Draws s and returns its one run; pens gets each character's left end in screen pixels,
    // as advance(character) in canvas units places them from the run's start.
    ui::TextLayout::Run Draw(const char* s, float size, bool bold, const std::function<float(char32_t)>& advance,
                             std::vector<float>& pens) {
        text->text = s;
        text->fontSize = size;
        text->font = bold ? "Noto Sans CJK Bold" : "Noto Sans CJK";
        loop->Frame(0.02f);
        const ui::TextLayout& l = text->layout();
        EXPECT_EQ(l.runs.size(), 1u) << s;
        const ui::TextLayout::Run run = l.runs.at(0);
        const Vec2 start = Screen(run.x, run.y), end = Screen(run.x + run.width, run.y + 0.5f * run.size);
        const float scale = (end.x - start.x) / run.width;
        top_ = height_ - static_cast<int>(end.y + run.size * scale);
        bottom_ = height_ - static_cast<int>(end.y - 1.5f * run.size * scale);
        pens = {start.x};
        for (char32_t c : Text::DecodeUtf8(s)) pens.push_back(pens.back() + advance(c) * scale);
        return run;
    }
    // A screen canvas is laid out in pixels from the bottom left.
    Vec2 Screen(float localX, float localY) const { return text->transform()->TransformPoint(Vec2{localX, localY}); }
    // Whether column x holds ink in the line's band.
    bool Ink(int x) const {
        for (int y = top_; y <= bottom_; ++y) {
            if (target.PixelAt(x, y).r > 0.3f) return true;
        }
        return false;
    }
    // Each space whose middle column holds ink, as the text with the space marked.
    std::string InkedSpaces(const char* s, const std::vector<float>& pens) const {
        const std::u32string u = Text::DecodeUtf8(s);
        std::string out;
        for (size_t i = 0; i < u.size(); ++i) {
            if (u[i] == U' ' && Ink(static_cast<int>(0.5f * (pens[i] + pens[i + 1]))))
                out += "[at " + std::to_string(i) + "]";
        }
        return out;
    }
    int LastInk() const {
        for (int x = target.width() - 1; x >= 0; --x) {
            if (Ink(x)) return x;
        }
        return -1;
    }

    Scene scene;
    OffscreenTarget target;
    std::unique_ptr<SdlBackend> sdl;
    std::unique_ptr<RenderSystem> system;
    std::unique_ptr<MainLoop> loop;
    ui::Text* text = nullptr;
    int height_ = 0, top_ = 0, bottom_ = 0;
};

// The goal lines in a 900 x 700 window: about 10.5 pixels, drawn at an 11-pixel glyph size.
// Where the layout puts a space the picture is blank, and the line ends where the layout ends it
// (words ran together when the pen moved by advances rounded to whole pixels).
TEST_F(TextSpacingPictureTest, SpacesStayWhereTheLayoutPutsThem) {
    Open(900, 700);
    const char* lines[] = {
        "Highscore 7000 points or higher to meet a man in the cape.",
        "Collect 30 more to get a new weapon.",
        "Reach the prev area score",
        "Achieve a higher score to become the best.",
    };
    for (const char* s : lines) {
        std::vector<float> pens;
        const ui::TextLayout::Run run = Draw(
            s, 15.0f, false, [](char32_t c) { return ui::TextLayout::MeasureWidth(std::u32string_view(&c, 1), 15.0f); },
            pens);
        EXPECT_EQ(InkedSpaces(s, pens), "") << s;
        EXPECT_NEAR(LastInk(), Screen(run.x + run.width, run.y).x, 2.5f) << s;
    }
}

// A letter whose ink reaches left of its pen (the bold "A" of AREA) is drawn there, not a pixel
// to the right, where it filled the space after it: symmetric capitals sit centred on their
// advance.
TEST_F(TextSpacingPictureTest, SymmetricCapitalsSitCentredOnTheirAdvance) {
    Open(1280, 720);
    for (const char* s : {"A", "V", "W", "T", "O", "H", "X", "Y"}) {
        for (float size : {12.0f, 13.0f, 20.0f}) {
            std::vector<float> pens;
            Draw(
                s, size, true,
                [&](char32_t c) { return sdl->glyphs().MeasurePixels(std::u32string_view(&c, 1), size, true); }, pens);
            int first = -1, last = -1;
            for (int x = 0; x < target.width(); ++x) {
                if (!Ink(x)) continue;
                if (first < 0) first = x;
                last = x;
            }
            EXPECT_NEAR(0.5f * (first + last + 1), 0.5f * (pens[0] + pens[1]), 0.6f) << s << " at " << size;
        }
    }
}
