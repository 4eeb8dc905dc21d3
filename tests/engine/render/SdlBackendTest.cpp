#include "engine/render/sdl/SdlBackend.hpp"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include <SDL_image.h>

#include "engine/render/DrawList.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Text.hpp"
#include "engine/render/WorldText.hpp"
#include "engine/render/sdl/FontFile.hpp"
#include "engine/render/sdl/FrameCapture.hpp"
#include "engine/render/sdl/GlyphCache.hpp"
#include "engine/render/sdl/OffscreenTarget.hpp"
#include "engine/render/sdl/SpriteTextures.hpp"
#include "tests/engine/render/RenderFixture.hpp"

using engine::Color;
using engine::SpriteRenderer;

namespace {

void ExpectColor(const Color& got, const Color& want, const char* where) {
    EXPECT_NEAR(got.r, want.r, 0.02f) << where;
    EXPECT_NEAR(got.g, want.g, 0.02f) << where;
    EXPECT_NEAR(got.b, want.b, 0.02f) << where;
}

}  // namespace

// A 320 x 180 frame, orthographic size 5: 18 pixels per unit, world (0, 0) at pixel (160, 90).
class SdlBackendTest : public RenderFixture {
protected:
    SdlBackendTest() {
        EXPECT_TRUE(target.Create(320, 180)) << target.error();
        sdl = std::make_unique<engine::SdlBackend>(target.renderer(), target.surface());
        system.SetBackend(sdl.get());
        camera->backgroundColor = Color(0, 0, 1);
    }
    SpriteRenderer* Square(engine::Vec3 pos, Color c, const char* layer = "Default") {
        auto* sr = Make("Square", pos)->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite("square");
        sr->color = c;
        sr->SetSortingLayerName(layer);
        return sr;
    }
    Color At(int x, int y) const { return target.PixelAt(x, y); }

    engine::OffscreenTarget target;
    std::unique_ptr<engine::SdlBackend> sdl;
};

// A picture turned a quarter on the screen is drawn turned (the software renderer drew such a
// rectangle unturned and squeezed): the fighter lies with its head to the left.
TEST_F(SdlBackendTest, APictureTurnedAQuarterIsDrawnTurned) {
    const engine::Sprite* fighter = Sprite("fighter_idle");
    engine::DrawList list;
    engine::DrawItem item;
    item.sprite = fighter;
    item.texture = engine::DrawTexture::Sprite;
    item.texturePixels = 100;
    list.BeginItem(item);
    // A 40 x 100 picture about (160, 90), its up turned to the screen's left.
    const float fx[4] = {0, 1, 1, 0}, fy[4] = {0, 0, 1, 1};
    engine::DrawVertex* v = list.AddVertices(4);
    for (int i = 0; i < 4; ++i) {
        const float x = -20 + 40 * fx[i], y = -50 + 100 * fy[i];
        v[i].x = 160 - y;
        v[i].y = 90 + x;
        v[i].u = fighter->uv.x + fx[i] * fighter->uv.width;
        v[i].v = fighter->uv.y + (1 - fy[i]) * fighter->uv.height;
        v[i].r = v[i].g = v[i].b = v[i].a = 255;
    }
    list.AddQuad(0);
    list.EndItem();
    list.Sort();
    SDL_SetRenderDrawColor(target.renderer(), 0, 0, 255, 255);
    SDL_RenderClear(target.renderer());
    sdl->DrawScreen(list);
    // The head's centre is 164 of 200 SVG pixels up the picture: 32 pixels left of the middle.
    ExpectColor(At(160 - 32, 90), Color(0.95f, 0.96f, 0.97f), "head to the left");
    ExpectColor(At(160, 90 - 45), Color(0, 0, 1), "nothing above the middle");
}

TEST_F(SdlBackendTest, ProbePixelsShowSortedTintedSprites) {
    Square({0, 0, 0}, Color(1, 0, 0), "Foreground");  // red covers green where they overlap
    Square({0.5f, 0, 0}, Color(0, 1, 0), "Background3");
    Square({-3, 2, 0}, Color(1, 1, 1));
    auto* flipped = Make("Fighter", {4, -4, 0})->AddComponent<SpriteRenderer>();
    flipped->sprite = Sprite("fighter_idle");
    flipped->transform()->SetLocalScale({-1, 1, 1});
    Frame();
    EXPECT_EQ(sdl->culled(), 0);
    ExpectColor(At(160, 90), Color(1, 0, 0), "red on top at the centre");
    ExpectColor(At(160 + 15, 90), Color(0, 1, 0), "green beyond red's right edge");
    ExpectColor(At(160 - 54, 90 - 36), Color(1, 1, 1), "white square at (-3, 2)");
    ExpectColor(At(5, 5), Color(0, 0, 1), "background");
    // The head's centre is 164 of 200 SVG pixels above the feet: world (4, -1.13).
    ExpectColor(At(160 + 72, 110), Color(0.95f, 0.96f, 0.97f), "fighter's head");

    std::string path = (std::filesystem::temp_directory_path() / "figgan_probe.png").string();
    std::string error;
    ASSERT_TRUE(engine::SaveFramePNG(system, 320, 180, path, error)) << error;
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 320);
    EXPECT_EQ(png->h, 180);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* px = static_cast<const uint8_t*>(rgba->pixels) + 90 * rgba->pitch + 160 * 4;
    EXPECT_GT(px[0], 240);
    EXPECT_LT(px[1], 15);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
    if (!std::getenv("FIGGAN_KEEP_PNG")) std::filesystem::remove(path);
}

// The desktop window holds each frame's draws and draws them only when they changed: a still
// screen costs no drawing, and any change, or a window that lost its picture, draws again.
TEST_F(SdlBackendTest, AHeldFrameIsDrawnOnlyWhenItChanged) {
    const SDL_Color background{24, 26, 33, 255};
    auto* sr = Square({0, 0, 0}, Color(1, 0, 0));
    camera->clearBackground = true;
    sdl->HoldFrames(true);
    struct Step {
        const char* what;
        std::function<void()> change;
        bool redraw;
        bool drawn;
    };
    const Step steps[] = {
        {"the first frame", [] {}, false, true},
        {"the same frame", [] {}, false, false},
        {"still the same", [] {}, false, false},
        {"the square moved",
         [&] {
             sr->transform()->SetPosition({1, 0, 0});
         },
         false, true},
        {"its colour changed", [&] { sr->color = Color(0, 1, 0); }, false, true},
        {"the window lost its picture", [] {}, true, true},
        {"the background changed", [&] { camera->backgroundColor = Color(1, 1, 1); }, false, true},
        {"a new item",
         [&] {
             Square({-3, 2, 0}, Color(1, 1, 1));
         },
         false, true},
        {"nothing since", [] {}, false, false},
    };
    long long unchanged = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        Frame();
        EXPECT_EQ(sdl->EndFrame(step.redraw, background), step.drawn);
        if (!step.drawn) ++unchanged;
        EXPECT_EQ(sdl->unchangedFrames(), unchanged);
    }
    SDL_RenderPresent(target.renderer());
    ExpectColor(At(160 + 18, 90), Color(0, 1, 0), "the moved green square, drawn by EndFrame");
    ExpectColor(At(160 - 54, 90 - 36), Color(1, 1, 1), "the new white square");
    ExpectColor(At(5, 5), Color(1, 1, 1), "the new background");

    sdl->HoldFrames(false);
    camera->backgroundColor = Color(0, 0, 1);
    Frame();
    EXPECT_TRUE(sdl->EndFrame(false, background)) << "not holding: every frame draws at once";
    ExpectColor(At(5, 5), Color(0, 0, 1), "drawn without EndFrame");
}

// Flipped and half-turned pictures (their quads start at another corner) are drawn as the plain
// picture mirrored or turned, never skipped or left unflipped.
TEST_F(SdlBackendTest, FlippedAndHalfTurnedPicturesMirrorThePlainOne) {
    auto* sr = Make("Fighter", {0, 0, 0})->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite("fighter_idle");
    // A box centred on the pivot, at (160, 90), that holds the picture however it is mirrored.
    const SDL_Rect box = [&] {
        engine::Rect b = sr->bounds();
        const int hw = static_cast<int>(std::max(-b.xMin(), b.xMax()) * 18) + 2;
        const int hh = static_cast<int>(std::max(-b.yMin(), b.yMax()) * 18) + 2;
        return SDL_Rect{160 - hw, 90 - hh, 2 * hw, 2 * hh};
    }();
    auto picture = [&] {
        Frame();
        std::vector<Color> px;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x) px.push_back(At(x, y));
        return px;
    };
    const std::vector<Color> plain = picture();
    // Mean difference of a picture to the plain one seen through a mirror.
    auto difference = [&](const std::vector<Color>& got, bool mirrorX, bool mirrorY) {
        double sum = 0;
        for (int y = 0; y < box.h; ++y) {
            for (int x = 0; x < box.w; ++x) {
                const Color& a = got[static_cast<size_t>(y * box.w + x)];
                const Color& b =
                    plain[static_cast<size_t>((mirrorY ? box.h - 1 - y : y) * box.w + (mirrorX ? box.w - 1 - x : x))];
                sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            }
        }
        return sum / (box.w * box.h);
    };
    struct Case {
        const char* what;
        bool flipX, flipY;
        float scaleX, rotation;
        bool mirrorX, mirrorY;
    };
    const Case cases[] = {
        {"flipped across", true, false, 1, 0, true, false},
        {"flipped upside down", false, true, 1, 0, false, true},
        {"flipped both ways", true, true, 1, 0, true, true},
        {"facing right by a negative scale", false, false, -1, 0, true, false},
        {"turned half round", false, false, 1, 180, true, true},
        {"turned half round and flipped", true, false, 1, 180, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sr->flipX = c.flipX;
        sr->flipY = c.flipY;
        sr->transform()->SetLocalScale({c.scaleX, 1, 1});
        sr->transform()->SetLocalRotation(c.rotation);
        const std::vector<Color> got = picture();
        EXPECT_LT(difference(got, c.mirrorX, c.mirrorY), 0.01);
        EXPECT_GT(difference(got, false, false), 0.03) << "the picture did not change";
    }
}

// Pieces of a sliced picture at a fraction of a pixel meet: no background shows between them.
TEST_F(SdlBackendTest, SlicedPiecesMeetWithoutSeams) {
    auto* sr = Square({0.37f, 0.23f, 0}, Color(1, 0, 0));
    sr->drawMode = engine::SpriteDrawMode::Tiled;
    sr->size = {5.3f, 3.7f};
    const engine::Vec2 tile = sr->sprite->size;
    Frame();
    for (float x = -2.0f; x < 2.5f; x += 1.0f / 18.0f) {
        for (float y = -1.5f; y < 1.8f; y += 1.0f / 18.0f) {
            const int px = static_cast<int>(160 + (0.37f + x) * 18), py = static_cast<int>(90 - (0.23f + y) * 18);
            ASSERT_GT(At(px, py).r, 0.9f) << "pixel " << px << ", " << py << " (tile " << tile.x << ")";
        }
    }
}

TEST_F(SdlBackendTest, MasksClipInsideAndOutside) {
    auto* mask = Make("Mask", {0, 0, 0})->AddComponent<engine::SpriteMask>();
    mask->size = {2, 2};  // pixels 142..178 x 72..108
    auto* inside = Square({0, 0, 0}, Color(1, 0, 0));
    inside->drawMode = engine::SpriteDrawMode::Sliced;
    inside->size = {4, 4};
    inside->maskInteraction = engine::MaskInteraction::VisibleInsideMask;
    auto* outside = Square({0, 0, 0}, Color(0, 1, 0), "Foreground");
    outside->drawMode = engine::SpriteDrawMode::Sliced;
    outside->size = {3, 3};
    outside->maskInteraction = engine::MaskInteraction::VisibleOutsideMask;
    Frame();
    ExpectColor(At(160, 90), Color(1, 0, 0), "inside the mask only red");
    ExpectColor(At(160 + 22, 90), Color(0, 1, 0), "outside the mask green");
    ExpectColor(At(160 + 30, 90), Color(0, 0, 1), "red is clipped beyond the mask");
}

TEST_F(SdlBackendTest, SpriteTexturesAreCachedPerSizeStep) {
    EXPECT_EQ(engine::SpriteTextures::StepFor(100.0f), engine::SpriteTextures::StepFor(99.0f));
    EXPECT_GE(engine::SpriteTextures::StepFor(100.0f), 100);
    EXPECT_LT(engine::SpriteTextures::StepFor(100.0f), 120);
    EXPECT_EQ(engine::SpriteTextures::StepFor(1e9f), 2048);
    auto* sr = Square({0, 0, 0}, Color(1, 1, 1));
    Frame();
    EXPECT_EQ(sdl->textures().size(), 1u);
    sr->transform()->SetLocalScale({1.01f, 1.01f, 1});
    Frame();
    EXPECT_EQ(sdl->textures().size(), 1u);
    sr->transform()->SetLocalScale({3, 3, 1});
    Frame();
    EXPECT_EQ(sdl->textures().size(), 2u);
}

// A large picture gets a texture of the size it is drawn at, so that it is drawn unscaled; a
// zoom that asks for a new size every frame makes no new texture until the size holds.
TEST_F(SdlBackendTest, LargePicturesGetTexturesOfTheirDrawnSize) {
    auto* sr = Square({0, 0, 0}, Color(1, 1, 1));
    sr->transform()->SetLocalScale({8, 8, 1});  // 144 pixels square
    auto drawn = [&] {
        Frame();
        const engine::SpriteTextures& t = sdl->textures();
        return std::make_pair(t.exactSize(), t.size());
    };
    EXPECT_EQ(drawn(), std::make_pair(size_t{1}, size_t{0})) << "first seen: rasterised at its size at once";
    int w = 0, h = 0;
    for (int i = 1; i <= 9; ++i) {
        const float step = 1.0f + 0.02f * static_cast<float>(i);  // to 170 pixels
        sr->transform()->SetLocalScale({8 * step, 8 * step, 1});
        EXPECT_EQ(drawn().first, 1u) << "zooming at " << step;
    }
    for (int f = 2; f < engine::SpriteTextures::kSteadyFrames; ++f) EXPECT_EQ(drawn().first, 1u) << "frame " << f;
    EXPECT_EQ(drawn().first, 2u) << "a size held for a while is rasterised";
    SDL_Texture* tex = sdl->textures().GetExact(*sr->sprite, 170, 170);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(sdl->textures().exactSize(), 2u) << "the size drawn is the one held";
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 170);
    EXPECT_EQ(h, 170);
    ExpectColor(At(160 + 83, 90), Color(1, 1, 1), "drawn to its edge");
    ExpectColor(At(160 + 87, 90), Color(0, 0, 1), "and no further");
    EXPECT_TRUE(sdl->textures().IsOpaque(tex));
    EXPECT_FALSE(sdl->textures().IsOpaque(sdl->textures().Get(*Sprite("fighter_idle"), 100)));
    // Drawn at its own size a texture samples nearest (the same picture for less work); one that
    // stands in for another size is scaled, and filtered.
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(tex, &mode);
    EXPECT_EQ(mode, SDL_ScaleModeNearest);
    SDL_Texture* standIn = sdl->textures().GetExact(*sr->sprite, 150, 150);
    SDL_GetTextureScaleMode(standIn, &mode);
    EXPECT_EQ(mode, SDL_ScaleModeLinear);
}

TEST_F(SdlBackendTest, TextInEnglishKoreanAndJapaneseHasRealGlyphs) {
    const char* lines[] = {"Score 12,345 Gems", "최고 점수 보석", "最高スコアの宝石 ゲーム"};
    engine::GlyphCache& glyphs = sdl->glyphs();
    ASSERT_TRUE(glyphs.ok()) << "font " << engine::Text::FontPath();
    for (const char* line : lines) {
        for (char32_t cp : engine::Text::DecodeUtf8(line)) {
            if (cp == U' ') continue;
            EXPECT_TRUE(glyphs.HasGlyph(cp)) << line << " U+" << std::hex << static_cast<int>(cp);
        }
    }
    EXPECT_FALSE(glyphs.HasGlyph(0x10FFFD));  // private use: the font has none, so the test can fail

    // Each line drawn white on blue fills a fair share of its box with glyph pixels.
    for (const char* line : lines) {
        auto* t = Make("Label", {0, 0, 0})->AddComponent<engine::WorldText>();
        t->text = line;
        t->fontSize = 0.8f;
        Frame();
        engine::Rect b = t->bounds();
        int lit = 0, total = 0;
        for (int y = static_cast<int>(90 - b.yMax() * 18); y < 90 - b.yMin() * 18; ++y) {
            for (int x = static_cast<int>(160 + b.xMin() * 18); x < 160 + b.xMax() * 18; ++x) {
                ++total;
                lit += At(x, y).r > 0.5f;
            }
        }
        EXPECT_GT(lit, total / 20) << line;
        EXPECT_LT(lit, total / 2) << line;  // glyphs, not solid boxes
        t->gameObject()->SetActive(false);
    }
}

TEST_F(SdlBackendTest, HeadlessWidthEstimateMatchesTheDrawnGlyphs) {
    // UI layouts place runs and inline sprites by the estimate; the glyphs are drawn by the font.
    engine::GlyphCache& glyphs = sdl->glyphs();
    ASSERT_TRUE(glyphs.ok()) << "font " << engine::Text::FontPath();
    const char* lines[] = {"Score 12,345 Gems",       "The quick brown fox jumps over the lazy dog!",
                           "WAVE 10 / BOSS",          "최고 점수 보석",
                           "最高スコアの宝石 ゲーム", "Lv.3 검 ソード"};
    for (const char* line : lines) {
        const std::u32string text = engine::Text::DecodeUtf8(line);
        const float drawn = glyphs.MeasurePixels(text, 200.0f) / 200.0f;
        EXPECT_NEAR(engine::Text::EstimateWidthEm(text), drawn, 0.02f * drawn) << line;
    }
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    EXPECT_EQ(engine::Text::DecodeUtf8("a\xC3\xA9\xEC\xB5\x9C\xF0\x9F\x98\x80"), std::u32string(U"aé최😀"));
    EXPECT_EQ(engine::Text::DecodeUtf8("x\xC3"), std::u32string(U"x\uFFFD"));
    EXPECT_EQ(engine::Text::DecodeUtf8("\xFFy"), std::u32string(U"\uFFFDy"));
    EXPECT_EQ(engine::Text::DecodeUtf8("\xE3\x41"), std::u32string(U"\uFFFDA"));
}

// A flying number's outline: its width follows outlineEm, and it fades with the text, so a number
// fading out leaves no dark ring behind.
TEST_F(SdlBackendTest, TextOutlineTakesItsWidthAndFadesWithTheText) {
    ASSERT_TRUE(sdl->glyphs().ok()) << "font " << engine::Text::FontPath();
    auto* t = Make("Number", {0, 0, 0})->AddComponent<engine::WorldText>();
    t->text = "-77";
    t->fontSize = 2.0f;
    t->outlineColor = Color(0, 0, 0, 1);
    auto dark = [&] {
        Frame();
        int n = 0;
        for (int y = 40; y < 140; ++y) {
            for (int x = 100; x < 220; ++x) n += At(x, y).b < 0.3f;
        }
        return n;
    };
    const int thin = dark();
    t->outlineEm = 0.15f;
    const int wide = dark();
    EXPECT_GT(thin, 0);
    EXPECT_GT(wide, thin * 3 / 2);
    t->color.a = 0.3f;
    EXPECT_EQ(dark(), 0) << "at 0.3 alpha the outline only darkens the blue a little";
}

// What a later opaque picture on the screen's axes hides is not drawn: a picture wholly under it
// is skipped and one partly under it is cut at its edge, and the frame shows the same pixels. A
// picture that is not opaque hides nothing.
TEST_F(SdlBackendTest, WhatAnOpaquePictureHidesIsNotDrawn) {
    // Red, 8 units (144 px) square about the centre; the cover, wider, over its lower half, and
    // a white square wholly under the cover.
    Square({0, 0, 0}, Color(1, 0, 0), "Background3")->transform()->SetLocalScale({8, 8, 1});
    Square({0, -4, 0}, Color(1, 1, 1), "Background3")->sortingOrder = -1;
    auto* cover = Square({0, -4, 0}, Color(0, 1, 0), "Foreground");
    cover->transform()->SetLocalScale({12, 8, 1});
    struct Case {
        const char* what;
        float coverAlpha;
        int covered;
        Color below;  // seen where the cover lies over the red picture
    };
    const Case cases[] = {
        {"an opaque cover", 1.0f, 1, Color(0, 1, 0)},
        {"a half-clear cover", 0.5f, 0, Color(0.5f, 0.5f, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cover->color = Color(0, 1, 0, c.coverAlpha);
        Frame();
        EXPECT_EQ(sdl->covered(), c.covered);
        ExpectColor(At(160, 90 - 30), Color(1, 0, 0), "the red picture above the cover");
        ExpectColor(At(160, 90 - 1), Color(1, 0, 0), "the red picture's last row above the cover");
        ExpectColor(At(160, 90), c.below, "the cover's first row");
        ExpectColor(At(160, 90 + 30), c.below, "under the cover");
        ExpectColor(At(160, 10), Color(0, 0, 1), "the background above");
    }
}
