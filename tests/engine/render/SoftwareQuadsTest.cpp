#include "engine/render/sdl/SoftwareQuads.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/sdl/OffscreenTarget.hpp"
#include "engine/render/sdl/SdlBackend.hpp"
#include "tests/engine/render/RenderFixture.hpp"

using engine::QuadBlend;

namespace {

constexpr int kW = 40, kH = 24;

// Colours that change with every texel, a clear band, a half-clear band and an opaque rest.
uint32_t Texel(int x, int y) {
    const uint32_t a = x < 8 ? 0 : x < 16 ? 128 : 255;
    return a << 24 | static_cast<uint32_t>(x * 6) << 16 | static_cast<uint32_t>(y * 10) << 8 | (x * y) % 256;
}

struct Picture {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    Picture() {
        for (int y = 0; y < kH; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < kW; ++x) row[x] = Texel(x, y);
        }
    }
    ~Picture() { SDL_FreeSurface(surface); }
    engine::QuadPicture quad() const {
        return {static_cast<const uint32_t*>(surface->pixels), kW, kH, surface->pitch / 4};
    }
};

// Two 96 x 64 targets filled alike: one drawn by SDL's renderer, one by FillQuad.
struct Pair {
    engine::OffscreenTarget sdl, own;
    Pair() {
        EXPECT_TRUE(sdl.Create(96, 64) && own.Create(96, 64));
        for (engine::OffscreenTarget* t : {&sdl, &own}) {
            SDL_SetRenderDrawColor(t->renderer(), 40, 90, 160, 200);
            SDL_RenderClear(t->renderer());
            SDL_RenderFlush(t->renderer());
        }
    }
    uint32_t At(const engine::OffscreenTarget& t, int x, int y) const {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(t.surface()->pixels) +
                                                 y * t.surface()->pitch)[x];
    }
    // Largest difference of one channel (alpha included) over the whole target.
    int LargestDifference() const {
        int most = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 96; ++x) {
                const uint32_t a = At(sdl, x, y), b = At(own, x, y);
                for (int shift = 0; shift < 32; shift += 8)
                    most = std::max(
                        most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
            }
        }
        return most;
    }
};

SDL_Vertex Corner(float x, float y, float u, float v, SDL_Color c) { return SDL_Vertex{{x, y}, c, {u, v}}; }

// The picture's corners, turned by degrees about (cx, cy) at one texel a pixel.
std::vector<SDL_Vertex> Turned(float cx, float cy, float degrees, SDL_Color c) {
    const float r = degrees * 3.14159265f / 180.0f, cs = std::cos(r), sn = std::sin(r);
    const float fx[4] = {0, 1, 1, 0}, fy[4] = {0, 0, 1, 1};
    std::vector<SDL_Vertex> v;
    for (int i = 0; i < 4; ++i) {
        const float x = (fx[i] - 0.5f) * kW, y = (fy[i] - 0.5f) * kH;
        v.push_back(Corner(cx + x * cs - y * sn, cy + x * sn + y * cs, fx[i], fy[i], c));
    }
    return v;
}

}  // namespace

// On the screen's axes at one texel a pixel, the fill gives the pixels SDL's blit gives, for
// every blend and with a tint.
TEST(SoftwareQuads, AnUnturnedQuadMatchesTheBlit) {
    struct Case {
        const char* what;
        QuadBlend blend;
        SDL_BlendMode sdlBlend;
        SDL_Color tint;
    };
    const Case cases[] = {
        {"blended", QuadBlend::Blend, SDL_BLENDMODE_BLEND, {255, 255, 255, 255}},
        {"blended, tinted and faded", QuadBlend::Blend, SDL_BLENDMODE_BLEND, {200, 120, 255, 150}},
        {"added", QuadBlend::Add, SDL_BLENDMODE_ADD, {255, 255, 255, 255}},
        {"added and tinted", QuadBlend::Add, SDL_BLENDMODE_ADD, {90, 255, 30, 200}},
        {"copied", QuadBlend::Copy, SDL_BLENDMODE_NONE, {255, 255, 255, 255}},
    };
    Picture picture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pair pair;
        SDL_Texture* tex = SDL_CreateTextureFromSurface(pair.sdl.renderer(), picture.surface);
        ASSERT_NE(tex, nullptr);
        SDL_SetTextureBlendMode(tex, c.sdlBlend);
        SDL_SetTextureColorMod(tex, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(tex, c.tint.a);
        const SDL_Rect at{30, 20, kW, kH};
        SDL_RenderCopy(pair.sdl.renderer(), tex, nullptr, &at);
        SDL_RenderFlush(pair.sdl.renderer());
        SDL_DestroyTexture(tex);
        const SDL_Vertex v[4] = {Corner(30, 20, 0, 0, c.tint), Corner(70, 20, 1, 0, c.tint),
                                 Corner(70, 44, 1, 1, c.tint), Corner(30, 44, 0, 1, c.tint)};
        ASSERT_TRUE(engine::FillableQuad(v));
        engine::FillQuad(pair.own.surface(), {0, 0, 96, 64}, picture.quad(), v, c.blend);
        EXPECT_LE(pair.LargestDifference(), 2);
    }
}

// A quarter turn lands each texel exactly where the turned picture has it; a turn of 30
// degrees covers what SDL's own triangles cover, give or take the pixels on the edges.
TEST(SoftwareQuads, TurnedQuadsLandWhereTheTurnedPictureIs) {
    Picture picture;
    Pair pair;
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Vertex> quarter = Turned(48, 32, 90, white);
    engine::FillQuad(pair.own.surface(), {0, 0, 96, 64}, picture.quad(), quarter.data(), QuadBlend::Copy);
    // Turned a quarter clockwise on the screen (y down): texel (x, y) at (48 + 12 - y - 1, 32 - 20 + x).
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            ASSERT_EQ(pair.At(pair.own, 48 + kH / 2 - 1 - y, 32 - kW / 2 + x), Texel(x, y)) << x << ", " << y;
        }
    }

    Pair thirty;
    std::vector<SDL_Vertex> v = Turned(48, 32, 30, white);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(thirty.sdl.renderer(), picture.surface);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(thirty.sdl.renderer(), tex, v.data(), 4, quad, 6);
    SDL_RenderFlush(thirty.sdl.renderer());
    SDL_DestroyTexture(tex);
    engine::FillQuad(thirty.own.surface(), {0, 0, 96, 64}, picture.quad(), v.data(), QuadBlend::Copy);
    const uint32_t background = thirty.At(thirty.own, 0, 0);
    int covered = 0, differ = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 96; ++x) {
            const bool mine = thirty.At(thirty.own, x, y) != background;
            covered += mine;
            differ += mine != (thirty.At(thirty.sdl, x, y) != background);
        }
    }
    EXPECT_NEAR(covered, kW * kH, kW + kH);
    EXPECT_LT(differ, 2 * (kW + kH)) << "only edge pixels may differ";
}

// Nothing is drawn outside the clip or the target, nor from outside the quad's part of the
// picture (a sprite sheet's neighbour), however far off the screen the quad reaches.
TEST(SoftwareQuads, StaysInsideTheClipTheTargetAndItsPartOfThePicture) {
    Picture picture;
    const SDL_Color white{255, 255, 255, 255};
    struct Case {
        const char* what;
        float cx, cy, degrees, scale;
        SDL_Rect clip;
    };
    const Case cases[] = {
        {"clipped in the middle", 48, 32, 20, 1, {40, 25, 10, 8}},
        {"running off every edge", 48, 32, 33, 9, {0, 0, 96, 64}},
        {"far off the screen", -5000, 9000, 10, 1, {0, 0, 96, 64}},
        {"over the top-left corner", 2, 1, 45, 2, {0, 0, 96, 64}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pair pair;
        const uint32_t background = pair.At(pair.own, 0, 0);
        std::vector<SDL_Vertex> v = Turned(c.cx, c.cy, c.degrees, white);
        for (SDL_Vertex& corner : v) {
            corner.position.x = c.cx + (corner.position.x - c.cx) * c.scale;
            corner.position.y = c.cy + (corner.position.y - c.cy) * c.scale;
            // Only the opaque right half of the picture: texels 20-39.
            corner.tex_coord.x = 0.5f + corner.tex_coord.x * 0.5f;
        }
        engine::FillQuad(pair.own.surface(), c.clip, picture.quad(), v.data(), QuadBlend::Copy);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 96; ++x) {
                const uint32_t got = pair.At(pair.own, x, y);
                const bool inClip =
                    x >= c.clip.x && x < c.clip.x + c.clip.w && y >= c.clip.y && y < c.clip.y + c.clip.h;
                if (!inClip) {
                    ASSERT_EQ(got, background) << x << ", " << y;
                } else if (got != background) {
                    ASSERT_EQ(got >> 24, 255u) << "a texel of the left half at " << x << ", " << y;
                    ASSERT_GE(((got >> 16) & 0xFF) / 6, 20u) << x << ", " << y;
                }
            }
        }
    }
    const SDL_Vertex skewed[4] = {Corner(0, 0, 0, 0, white), Corner(10, 0, 1, 0, white), Corner(12, 9, 1, 1, white),
                                  Corner(0, 10, 0, 1, white)};
    EXPECT_FALSE(engine::FillableQuad(skewed)) << "not a parallelogram";
    SDL_Vertex twoColours[4];
    std::vector<SDL_Vertex> t = Turned(48, 32, 10, white);
    std::copy(t.begin(), t.end(), twoColours);
    twoColours[2].color.g = 0;
    EXPECT_FALSE(engine::FillableQuad(twoColours)) << "corners of two colours";
}

class DirectFillTest : public RenderFixture {
protected:
    DirectFillTest() {
        EXPECT_TRUE(target.Create(320, 180));
        sdl = std::make_unique<engine::SdlBackend>(target.renderer(), target.surface());
        system.SetBackend(sdl.get());
        camera->backgroundColor = engine::Color(0, 0, 1);
    }
    engine::SpriteRenderer* Square(engine::Vec3 pos, float degrees, engine::Color c, int order, float scale = 2) {
        engine::GameObject* go = Make("Square", pos);
        go->transform()->SetLocalRotation(degrees);
        go->transform()->SetLocalScale({scale, scale, 1});
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->sprite = Sprite("square");
        sr->color = c;
        sr->sortingOrder = order;
        return sr;
    }
    engine::OffscreenTarget target;
    std::unique_ptr<engine::SdlBackend> sdl;
};

// Turned pictures filled by the backend keep the draw order with those the renderer blits.
TEST_F(DirectFillTest, TurnedAndUnturnedPicturesKeepTheirOrder) {
    // On the axes, untinted and large enough for a texture of its own size, a picture is blitted.
    // The one under sticks out of the one over it, which would hide it wholly (and skip it).
    Square({-5, 0, 0}, 0, engine::Color::white(), 1, 8);   // blitted, over
    Square({-5, 0, 0}, 30, engine::Color(0, 1, 0), 0, 9);  // filled, under
    Square({5, 0, 0}, 0, engine::Color::white(), 0, 8);    // blitted, under
    Square({5, 0, 0}, 30, engine::Color(0, 1, 0), 1);      // filled, over
    Frame();
    SDL_RenderFlush(target.renderer());
    EXPECT_EQ(sdl->filledQuads(), 2) << "the turned ones filled by the backend";
    auto near = [&](int x, int y, engine::Color want) {
        const engine::Color got = target.PixelAt(x, y);
        return std::fabs(got.r - want.r) < 0.02f && std::fabs(got.g - want.g) < 0.02f &&
               std::fabs(got.b - want.b) < 0.02f;
    };
    EXPECT_TRUE(near(160 - 90, 90, engine::Color::white())) << "the blit over the turned one";
    EXPECT_TRUE(near(160 + 90, 90, engine::Color(0, 1, 0))) << "the turned one over the blit";
    EXPECT_TRUE(near(160, 5, engine::Color(0, 0, 1))) << "the background";
}

namespace {
// How far two frames of one size are apart: the largest channel difference and the share of
// pixels with a channel more than 8 (of 255) off.
struct FrameDifference {
    int largest = 0;
    double offShare = 0;
};
FrameDifference Compare(const engine::OffscreenTarget& a, const engine::OffscreenTarget& b) {
    FrameDifference d;
    int off = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const engine::Color p = a.PixelAt(x, y), q = b.PixelAt(x, y);
            const int most = static_cast<int>(
                std::lround(255 * std::max({std::fabs(p.r - q.r), std::fabs(p.g - q.g), std::fabs(p.b - q.b)})));
            d.largest = std::max(d.largest, most);
            off += most > 8;
        }
    }
    d.offShare = static_cast<double>(off) / (a.width() * a.height());
    return d;
}
}  // namespace

// Pictures on the screen's axes that SDL would blit scaled, tinted or added are filled by the
// backend: the frame matches SDL's own within a texel's choice at the edges of scaled pictures.
TEST_F(DirectFillTest, PicturesOnTheAxesFilledMatchTheRenderersBlits) {
    engine::OffscreenTarget plain;
    ASSERT_TRUE(plain.Create(320, 180));
    engine::SdlBackend sdlOnly(plain.renderer());
    struct Case {
        const char* what;
        const char* sprite;
        engine::Color color;
        engine::BlendMode blend;
        engine::SpriteDrawMode mode;
        float scale;
        bool flip;
        bool ownSize = false;
    };
    const Case cases[] = {
        {"tinted at its own size", "square", engine::Color(1, 0.5f, 0.2f, 0.8f), engine::BlendMode::Alpha,
         engine::SpriteDrawMode::Simple, 8, false, true},
        {"tinted", "square", engine::Color(1, 0.5f, 0.2f), engine::BlendMode::Alpha, engine::SpriteDrawMode::Simple, 2,
         false},
        {"a full-screen dim", "panel", engine::Color(0, 0, 0, 0.6f), engine::BlendMode::Alpha,
         engine::SpriteDrawMode::Sliced, 1, false},
        {"a sliced panel, scaled", "panel", engine::Color::white(), engine::BlendMode::Alpha,
         engine::SpriteDrawMode::Sliced, 0.7f, false},
        {"added and faded", "zone_circle", engine::Color(1, 1, 1, 0.7f), engine::BlendMode::Additive,
         engine::SpriteDrawMode::Simple, 3, false},
        {"mirrored and scaled", "arena_cannon", engine::Color::white(), engine::BlendMode::Alpha,
         engine::SpriteDrawMode::Simple, 1.37f, true},
    };
    // A picture under each, so that blending shows.
    Square({0, 0, 0}, 0, engine::Color(0.9f, 0.8f, 0.1f), -1, 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* go = Make("Picture", {0.2f, -0.1f, 0});
        go->transform()->SetLocalScale({c.scale, c.scale, 1});
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->sprite = Sprite(c.sprite);
        sr->color = c.color;
        sr->blend = c.blend;
        sr->drawMode = c.mode;
        sr->size = {19, 11};
        sr->flipX = c.flip;
        const long long filled = sdl->filledQuads();
        system.SetBackend(sdl.get());
        Frame();
        EXPECT_GT(sdl->filledQuads(), filled) << "filled by the backend";
        system.SetBackend(&sdlOnly);
        system.Render();
        SDL_RenderFlush(target.renderer());
        SDL_RenderFlush(plain.renderer());
        const FrameDifference d = Compare(target, plain);
        EXPECT_LE(d.offShare, 0.02) << "largest difference " << d.largest;
        if (c.ownSize) {
            EXPECT_LE(d.largest, 2) << "at its own size the same texels";
        }
        go->SetActive(false);
    }
}
