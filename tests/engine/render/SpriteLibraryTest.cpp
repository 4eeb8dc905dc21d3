/*
 * Checks sprite metadata without drawing anything: the size read from an SVG tag, the world size,
 * pivot and sheet cells of content sprites, and which entries of a sprites.json survive loading.
 * The parser is called directly on strings, while the other tests go through the library's static
 * state and so call Clear before they read from it. The tests that load a temporary folder write
 * the pictures and the json first, then Load, then look entries up with Find, and clear again
 * before the folder is removed.
 */
#include "engine/render/SpriteLibrary.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.hpp"

using engine::SpriteLibrary;
using engine::Vec2;

TEST(SpriteLibrary, SvgSizeFromAttributesOrViewBox) {
    // Near misses matter here: "100%" gives no pixel width, so the last two viewBox numbers, 64
    // and 32, are used, and stroke-width="3" must not be read as width.
    struct Case {
        const char* svg;
        bool ok;
        Vec2 size;
    } cases[] = {
        {R"(<svg xmlns="x" width="120" height="200">)", true, {120, 200}},
        {R"(<svg width="30px" height='40px' viewBox="0 0 1 1">)", true, {30, 40}},
        {R"(<?xml version="1.0"?><svg viewBox="0,0,64,32" width="100%">)", true, {64, 32}},
        {R"(<svg stroke-width="3" viewBox="0 0 10 20">)", true, {10, 20}},
        {R"(<svg>)", false, {}},
        {"not svg", false, {}},
    };
    for (const Case& c : cases) {
        Vec2 px;
        EXPECT_EQ(SpriteLibrary::ParseSvgSize(c.svg, px), c.ok) << c.svg;
        if (c.ok) {
            EXPECT_EQ(px, c.size) << c.svg;
        }
    }
}

TEST(SpriteLibrary, ContentSpritesHaveSizePivotAndCells) {
    SpriteLibrary::Clear();
    const engine::Sprite* fighter = SpriteLibrary::Get("fighter_idle");
    ASSERT_NE(fighter, nullptr);
    EXPECT_FLOAT_EQ(fighter->size.y, 3.5f);
    // The width follows from the picture's 120:200 ratio: 3.5 * 120 / 200 = 2.1 units. The bounds
    // start at y = 0 and half a width to the left, so the pivot is the bottom centre.
    EXPECT_FLOAT_EQ(fighter->size.x, 3.5f * 120.0f / 200.0f);
    EXPECT_EQ(fighter->bounds(), engine::Rect(-fighter->size.x / 2, 0, fighter->size.x, 3.5f));

    const engine::Sprite* panel = SpriteLibrary::Get("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->size.x, 2.0f);  // 64 px at 32 per unit
    EXPECT_FLOAT_EQ(panel->border.left, 0.5f);

    const engine::Sprite* sheet = SpriteLibrary::Get("spark_sheet");
    const engine::Sprite* cell = SpriteLibrary::Get("spark_sheet_2");
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(cell, nullptr);
    // A cell shares its sheet's file and differs by its uv window: index 2 at a quarter of the
    // width each starts at 0.5, which is pixel 64.
    EXPECT_EQ(cell->fileId, sheet->fileId);
    EXPECT_FLOAT_EQ(cell->size.x, 0.5f);
    EXPECT_FLOAT_EQ(sheet->size.x, 2.0f);
    EXPECT_FLOAT_EQ(cell->uv.x, 0.5f);
    EXPECT_FLOAT_EQ(cell->uv.width, 0.25f);
    EXPECT_EQ(cell->rect(), engine::Rect(64, 0, 32, 32));
}

TEST(SpriteLibrary, RefusesFilesOutsideItsFolderAndKeepsGoodEntries) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "figgan_sprites_test";
    fs::create_directories(dir / "sub");
    std::ofstream(dir / "sub" / "a.svg") << R"(<svg width="10" height="10"></svg>)";
    std::ofstream(dir / "sprites.json") << R"({"sprites": {
        "good": {"file": "sub/a.svg", "size": [2, 2]},
        "escape": {"file": "../a.svg"},
        "absolute": {"file": "/etc/passwd"},
        "missing": {"file": "nope.svg"}
    }})";
    engine::Log::SetStderr(false);
    SpriteLibrary::Clear();
    // One bad entry is enough for a false result, yet the good entry stays usable.
    EXPECT_FALSE(SpriteLibrary::Load(dir.string()));
    // The switch is shared state, so it is restored before an ASSERT can leave the test early.
    engine::Log::SetStderr(true);
    ASSERT_NE(SpriteLibrary::Find("good"), nullptr);
    EXPECT_FLOAT_EQ(SpriteLibrary::Find("good")->size.x, 2.0f);
    EXPECT_EQ(SpriteLibrary::Find("escape"), nullptr);
    EXPECT_EQ(SpriteLibrary::Find("absolute"), nullptr);
    EXPECT_EQ(SpriteLibrary::Find("missing"), nullptr);
    SpriteLibrary::Clear();
    fs::remove_all(dir);
}

TEST(SpriteLibrary, ASizeTagFarIntoItsFileIsStillFound) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "figgan_sprites_far_tag";
    fs::create_directories(dir);
    // Only the head of a file is read first; a long preamble, or a tag that runs past the head,
    // sends the reader on to the rest.
    const std::string preamble = "<!-- " + std::string(5000, 'x') + " -->";
    std::ofstream(dir / "far.svg") << preamble << R"(<svg width="40" height="20"></svg>)";
    // The tag begins at offset 4090, so it straddles offset 4096.
    std::ofstream(dir / "split.svg") << std::string(4090, ' ') << R"(<svg width="30" height="10"></svg>)";
    std::ofstream(dir / "sprites.json") << R"({"pixelsPerUnit": 10, "sprites": {
        "far": {"file": "far.svg"}, "split": {"file": "split.svg"}, "twice": {"file": "far.svg"}}})";
    SpriteLibrary::Clear();
    EXPECT_TRUE(SpriteLibrary::Load(dir.string()));
    // "twice" names the same file as "far", and both must get a size: 40 px at 10 per unit is 4
    // units.
    for (const char* name : {"far", "twice"}) {
        ASSERT_NE(SpriteLibrary::Find(name), nullptr) << name;
        EXPECT_FLOAT_EQ(SpriteLibrary::Find(name)->size.x, 4.0f) << name;
    }
    ASSERT_NE(SpriteLibrary::Find("split"), nullptr);
    EXPECT_FLOAT_EQ(SpriteLibrary::Find("split")->size.y, 1.0f);
    SpriteLibrary::Clear();
    fs::remove_all(dir);
}
