/*
 * Checks what the overlay painter draws for the platform's own screens: rewarded video,
 * leaderboard and share notice. SetUp puts the render system ahead of the platform in the loop and
 * hands the platform the painter as its overlay view, so a frame draws the game first and an open
 * screen after it. The headless backend records what is drawn; the tests run a frame and then read
 * those records, or the painter's draw list where colours matter. The last test cuts strings with
 * ScreenDraw::Fit and needs none of this set-up.
 */
#include "engine/ui/OverlayPainter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SortingLayers.hpp"
#include "engine/render/Text.hpp"
#include "engine/render/headless/HeadlessBackend.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScreenDraw.hpp"
#include "tests/engine/platform/PlatformFixture.hpp"

using namespace engine;

// The platform of PlatformFixture drawn through the painter after a scene with a camera and one
// full-screen canvas image (the game's UI), recorded headless.
class OverlayPainterTest : public PlatformFixture {
public:
    // The base set-up runs first because the scene, loop and platform used here come from it. The
    // view is handed over once the painter exists; the platform gets a plain pointer while the
    // fixture keeps ownership.
    void SetUp() override {
        PlatformFixture::SetUp();
        SortingLayers::Reset();
        render = std::make_unique<RenderSystem>(*scene, &drawn);
        // Drawing goes before the platform's turn, as in the game world.
        loop->RemoveSystem(platform.get());
        loop->AddSystem(render.get());
        platform->Attach(*loop);
        GameObject* cam = scene->CreateGameObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
        auto* rt = ui::RectTransform::Create(*scene, "Canvas");
        rt->gameObject()->AddComponent<ui::Canvas>();
        auto* child = ui::RectTransform::Create(*scene, "Game panel", rt->transform());
        child->SetSizeDelta({400, 300});
        gameImage = child->gameObject()->AddComponent<ui::Image>();
        painter = std::make_unique<ui::OverlayPainter>(*render);
        platform->SetOverlayView(painter.get());
    }
    // The platform was given a raw pointer to the painter, so it is destroyed here, while the
    // painter, a member of the fixture, is still alive.
    void TearDown() override {
        platform.reset();
        PlatformFixture::TearDown();
    }

    // The platform backend, the recording backend and Input each hold a screen size, and all three
    // must agree before the next frame. Nothing is redrawn until a frame runs.
    void SetScreen(int w, int h) {
        backend->screen = {w, h};
        drawn.SetOutputSize(w, h);
        Input::Reset(w, h);
    }

    // Keeps drawing order. The pointers lead into the backend's own list, so use them before
    // another frame is recorded.
    std::vector<const DrawRecord*> ScreenRecords() const {
        std::vector<const DrawRecord*> out;
        for (const DrawRecord& r : drawn.records())
            if (r.screen) out.push_back(&r);
        return out;
    }
    std::vector<std::string> ScreenTexts() const {
        std::vector<std::string> out;
        for (const DrawRecord* r : ScreenRecords())
            if (r->kind == DrawKind::Text) out.push_back(r->text);
        return out;
    }
    // Compares position and size with a slack of 0.01 because layout is float arithmetic. The
    // first match in drawing order wins, so of two equal shapes the lower one is returned; null
    // means there is none.
    const DrawRecord* ShapeAt(const Rect& want) const {
        for (const DrawRecord* r : ScreenRecords()) {
            const Rect& b = r->bounds;
            if (r->kind != DrawKind::Text && std::abs(b.x - want.x) < 0.01f && std::abs(b.y - want.y) < 0.01f &&
                std::abs(b.width - want.width) < 0.01f && std::abs(b.height - want.height) < 0.01f)
                return r;
        }
        return nullptr;
    }
    // Needs the whole string to match, so a name shortened with an ellipsis is not found by its
    // full text.
    const DrawRecord* TextRecord(const std::string& text) const {
        for (const DrawRecord* r : ScreenRecords())
            if (r->kind == DrawKind::Text && r->text == text) return r;
        return nullptr;
    }

    // Initialising and loading are each given 20 frames to finish. The callback fills a local, so
    // an ad that has not arrived by then comes back default-constructed.
    RewardedAd LoadAd(const std::string& unit) {
        platform->ads().Initialize(nullptr);
        Frames(20);
        RewardedAd ad;
        platform->ads().LoadRewarded(unit, [&](RewardedAd a, std::optional<AdError>) { ad = a; });
        Frames(20);
        return ad;
    }
    // Runs single frames until the callback reports success, at most 200, so a sign-in that never
    // succeeds ends in a failure instead of an endless loop.
    void SignIn() {
        bool ok = false;
        platform->games().Authenticate([&](bool r) { ok = r; });
        for (int i = 0; i < 200 && !ok; ++i) Frames(1);
        ASSERT_TRUE(ok);
    }
    // Seeding, reporting and showing all take the id from here, so they speak of the same board.
    const std::string& board() { return platform->settings().leaderboardId; }

    // Declared before the renderer and painter because members are destroyed in reverse order: the
    // painter goes first, then the renderer it was built on, then this backend.
    HeadlessBackend drawn;
    std::unique_ptr<RenderSystem> render;
    std::unique_ptr<ui::OverlayPainter> painter;
    ui::Image* gameImage = nullptr;
};

namespace {
// Compares whole strings, so "2" is not found in "4200".
bool Has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}
}  // namespace

// Takes each screen through open, check and close, in a landscape and a portrait size. The record
// count of a frame with the game alone is the yardstick: an open screen adds its own records to
// it, and closing must bring the count back.
TEST_F(OverlayPainterTest, EachOpenScreenDrawsOverTheGameAndNothingOnceClosed) {
    struct Screen {
        int w, h;
    };
    for (Screen s : {Screen{1280, 720}, Screen{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        SetScreen(s.w, s.h);
        const Rect full(0.0f, 0.0f, static_cast<float>(s.w), static_cast<float>(s.h));
        Frames(1);
        const size_t gameRecords = drawn.records().size();
        ASSERT_GT(gameRecords, 0u);
        EXPECT_TRUE(ScreenRecords().empty());

        // Runs one frame itself, which also moves countdowns on. A null close means the screen has
        // no close button to look for, and texts beyond the listed ones are not reported.
        auto check = [&](const char* what, bool modal, const Rect* close, std::vector<std::string> texts) {
            SCOPED_TRACE(what);
            Frames(1);
            std::vector<const DrawRecord*> mine = ScreenRecords();
            ASSERT_FALSE(mine.empty());
            EXPECT_EQ(drawn.IndexOf(gameImage), 0) << "the game's canvas draws first";
            EXPECT_EQ(drawn.records().size(), gameRecords + mine.size()) << "the screen adds to the frame";
            for (size_t i = 0; i < mine.size(); ++i) {
                // Comparing addresses rather than contents proves that the painter's records form
                // one unbroken run at the end. With 5 game records, for example, the first of them
                // must be record 5.
                EXPECT_EQ(mine[i], &drawn.records()[gameRecords + i]) << "every stand-in item comes after the game";
                EXPECT_EQ(mine[i]->owner, painter.get());
                const Rect& b = mine[i]->bounds;
                EXPECT_TRUE(b.xMin() >= -0.01f && b.yMin() >= -0.01f && b.xMax() <= full.xMax() + 0.01f &&
                            b.yMax() <= full.yMax() + 0.01f)
                    << "item " << i << " leaves the screen";
            }
            EXPECT_EQ(ShapeAt(full) != nullptr, modal) << "a covering backdrop exactly when the screen is modal";
            if (modal) {
                EXPECT_EQ(ShapeAt(full), mine.front()) << "the backdrop goes under the rest";
            }
            if (close) {
                EXPECT_NE(ShapeAt(*close), nullptr) << "the close button sits on the kit's rectangle";
            }
            std::vector<std::string> got = ScreenTexts();
            for (const std::string& t : texts) EXPECT_TRUE(Has(got, t)) << "missing text: " << t;
        };
        auto expectClosed = [&] {
            Frames(1);
            EXPECT_TRUE(ScreenRecords().empty());
            EXPECT_EQ(drawn.records().size(), gameRecords);
        };

        RewardedAd ad = LoadAd(platform->settings().testRewardedUnitId);
        ASSERT_TRUE(platform->ads().Show(ad, nullptr));
        // A copy, so the live video further down is held to the same rectangle as the test video.
        Rect close = platform->ads().panel().closeButton;
        check("test video", true, &close, {"Rewarded video", "Test ad", "3", "seconds until the reward"});
        // Together with the frame inside the check above this makes 60 frames of 0.02 s. The next
        // check adds one more, leaving 3 - 1.22 = 1.78 s, which the counter rounds up to 2.
        Frames(59);  // 1.2 s of the 3 s video
        check("counted down", true, &close, {"2"});
        platform->ads().ClosePanel();
        expectClosed();

        ad = LoadAd(platform->settings().rewardedUnitId);
        ASSERT_TRUE(platform->ads().Show(ad, nullptr));
        check("live video", true, &close, {"Rewarded video"});
        EXPECT_FALSE(Has(ScreenTexts(), "Test ad"));
        // 200 frames are 4 s, and ClosePanel is deliberately not called, so the panel has to go
        // away without help.
        Frames(200);  // earned and closed by itself
        expectClosed();

        SignIn();
        // One rival stands above and one below the player's 4200, so the ranks 1, 2 and 3 belong
        // to 9000, 4200 and 100.
        platform->games().SeedScore(board(), "rival-a", "Ada", 9000);
        platform->games().SeedScore(board(), "rival-b", "Bo", 100);
        platform->games().ReportScore(4200, board(), nullptr);
        Frames(30);
        ASSERT_TRUE(platform->games().ShowLeaderboard(board()));
        close = platform->games().leaderboardView().closeButton;
        check("leaderboard", true, &close, {"Leaderboard", "1", "2", "3", "Ada", "9000", "4200", "Bo", "100"});
        platform->games().CloseLeaderboard();
        expectClosed();

        platform->os().Share("Share this game", "subject", "Come and play: https://example.test/play");
        check("share", false, nullptr, {"Share this game", "Copied to the clipboard"});
        Frames(100);  // the 1 s notice hides
        expectClosed();
        // Makes the copy fail so that the other notice appears. It is switched back on below
        // because the next screen size begins its own share with a copy that must succeed.
        backend->systemAvailable = false;
        platform->os().Share("Share this game", "subject", "text");
        check("share refused", false, nullptr, {"Could not copy to the clipboard"});
        backend->systemAvailable = true;
        Frames(100);
        expectClosed();

        // Fresh data for the next screen size.
        platform->games().SignOut();
    }
}

// Reads the painter's draw list for the colours of the row bands, then the recorded texts for the
// width of the cut name.
TEST_F(OverlayPainterTest, ThePlayersRowAloneIsHighlightedAndLongNamesStopBeforeTheScore) {
    SignIn();
    const std::string longName(80, 'W');
    platform->games().SeedScore(board(), "rival-a", longName, 9000);
    platform->games().SeedScore(board(), "rival-b", "Bo", 100);
    platform->games().ReportScore(4200, board(), nullptr);
    Frames(30);
    ASSERT_TRUE(platform->games().ShowLeaderboard(board()));
    const LeaderboardView& view = platform->games().leaderboardView();
    ASSERT_EQ(view.rows.size(), 3u);
    // Rows count from 0: 9000 is row 0, the player's 4200 row 1 and 100 row 2.
    ASSERT_EQ(view.playerRow, 1);
    Frames(1);

    // Bands are the translucent shapes behind a row's texts; the player's is warm.
    const DrawList& list = painter->drawList();
    // Finds the text's item, then the first shape that looks like a band and spans the text's
    // middle height. Returns null if the text or such a shape is missing. The pointer leads into
    // the draw list, so it is good only until the next frame.
    auto bandAround = [&](const std::string& text) -> const DrawItem* {
        const DrawItem* textItem = nullptr;
        for (const DrawItem& it : list.items())
            if (it.kind == DrawKind::Text && list.texts()[it.text].text == text) textItem = &it;
        if (!textItem) return nullptr;
        const float y = textItem->bounds.center().y;
        for (const DrawItem& it : list.items()) {
            // A shape without vertices has no first vertex to take a colour from.
            if (it.kind == DrawKind::Text || it.vertexCount == 0) continue;
            const DrawVertex& v = list.vertices()[it.firstVertex];
            // Alpha under half marks it translucent; the size limits leave out a full-screen
            // backdrop, which is far taller than 100, and narrow shapes such as small buttons.
            bool band = v.a < 128 && it.bounds.width > 300.0f && it.bounds.height < 100.0f;
            if (band && it.bounds.yMin() <= y && y <= it.bounds.yMax()) return &it;
        }
        return nullptr;
    };
    // Judges by the first vertex alone: strong red with little blue. Green is not looked at.
    auto warm = [&](const DrawItem* it) {
        const DrawVertex& v = list.vertices()[it->firstVertex];
        return v.r > 200 && v.b < 120;
    };
    const DrawItem* mine = bandAround("4200");
    ASSERT_NE(mine, nullptr);
    EXPECT_TRUE(warm(mine));
    for (const char* other : {"9000", "100"}) {
        const DrawItem* band = bandAround(other);
        // The other rows may have no band at all; what counts is that none of theirs is warm.
        EXPECT_TRUE(band == nullptr || !warm(band)) << other;
    }

    const DrawRecord* score = TextRecord("9000");
    ASSERT_NE(score, nullptr);
    const DrawRecord* name = nullptr;
    // The name is expected to be cut, so it is looked up by its beginning.
    for (const DrawRecord* r : ScreenRecords())
        if (r->kind == DrawKind::Text && r->text.rfind("WW", 0) == 0) name = r;
    ASSERT_NE(name, nullptr);
    EXPECT_NE(name->text, longName);
    // The ellipsis takes three bytes in UTF-8, and substr counts bytes, not characters.
    EXPECT_EQ(name->text.substr(name->text.size() - 3), "\xE2\x80\xA6");
    EXPECT_LT(name->bounds.xMax(), score->bounds.xMin());
}

TEST_F(OverlayPainterTest, AnEmptyBoardSaysSoAndWithoutABackendNothingIsDrawn) {
    SignIn();
    ASSERT_TRUE(platform->games().ShowLeaderboard(board()));
    Frames(1);
    EXPECT_TRUE(Has(ScreenTexts(), "No scores yet"));

    // Headless runs that do not record drawing have no backend.
    render->SetBackend(nullptr);
    Frames(1);
    // The leaderboard is still open, so an empty list can only come from the missing backend, and
    // it also shows that the previous frame's items were dropped. The records cannot tell this, as
    // the recorder is no longer attached.
    EXPECT_EQ(painter->drawList().items().size(), 0u);
}

TEST(ScreenDrawFit, CutsAtCharactersWithAnEllipsisToFitTheWidth) {
    struct Case {
        std::string text;
        float width;
        bool cut;
    };
    const float size = 20.0f;
    const std::string korean = "\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4\xEB\x9D\xBC\xEB\xA7\x88\xEB\xB0\x94\xEC\x82\xAC";
    // Covers text that fits, empty text, and cuts in one-byte and three-byte characters. The same
    // Korean string is used narrow and wide, so only the width decides whether it is cut.
    for (const Case& c : {Case{"Bo", 200.0f, false}, Case{"", 10.0f, false}, Case{std::string(60, 'x'), 120.0f, true},
                          Case{korean, 70.0f, true}, Case{korean, 1000.0f, false}}) {
        SCOPED_TRACE(c.text);
        std::string got = ui::ScreenDraw::Fit(c.text, size, c.width);
        std::u32string decoded = Text::DecodeUtf8(got);
        // A cut inside a three-byte character would leave stray bytes, which decode to the
        // replacement character.
        EXPECT_EQ(decoded.find(U'\uFFFD'), std::u32string::npos) << "whole characters only";
        EXPECT_LE(ui::TextLayout::MeasureWidth(decoded, size), c.width + 0.01f);
        if (!c.cut) {
            EXPECT_EQ(got, c.text);
            continue;
        }
        // Guards the subtraction below: sizes are unsigned, so a shorter result would wrap round
        // and make substr throw.
        ASSERT_GE(got.size(), 3u);
        EXPECT_EQ(got.substr(got.size() - 3), "\xE2\x80\xA6");
        std::string kept = got.substr(0, got.size() - 3);
        EXPECT_EQ(c.text.rfind(kept, 0), 0u) << "a start of the text";
        // One more character would not have fitted.
        std::u32string whole = Text::DecodeUtf8(c.text);
        // The number of characters kept is also the index of the first one dropped. Adding that
        // one before the ellipsis must exceed the width, which proves the cut is as late as
        // possible.
        std::u32string longer = Text::DecodeUtf8(kept) + whole[Text::DecodeUtf8(kept).size()] + U'\u2026';
        EXPECT_GT(ui::TextLayout::MeasureWidth(longer, size), c.width);
    }
}
