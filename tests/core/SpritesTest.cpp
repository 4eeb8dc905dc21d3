/*
 * Checks how sprite lists are filled from content and read back: through the holder in the main
 * scene, through a small content folder written to disk, and through bead lookups by number or id.
 * Reads outside a list, bad entries and unknown ids must give null. The sprite library is static,
 * so the fixture clears it after each test.
 */
#include "core/Sprites.hpp"
#include "engine/scene/Scene.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/Calc.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/scene/GameObject.hpp"
#include "tests/support/GameHarness.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

class SpritesTest : public ::testing::Test {
protected:
    void TearDown() override { engine::SpriteLibrary::Clear(); }
};

}  // namespace

TEST_F(SpritesTest, ListsFromContentFillTheHolderAndShortListsReadNull) {
    GameHarness h;
    // The main scene holds one.
    Sprites* holder = Sprites::instance;
    ASSERT_NE(holder, nullptr);
    ASSERT_FALSE(holder->gemSpriteList.empty());
    EXPECT_EQ(holder->gemSpriteList[0], engine::SpriteLibrary::Find("gem"));
    EXPECT_EQ(Sprites::At(holder->gemSpriteList, 0), holder->gemSpriteList[0]);
    // An index past the end and a negative one both give null, so a caller need not check the
    // length first.
    EXPECT_EQ(Sprites::At(holder->gemSpriteList, 99), nullptr);
    EXPECT_EQ(Sprites::At(holder->gemSpriteList, -1), nullptr);
    EXPECT_EQ(Sprites::Lists().size(), 48u);
    // A second holder does not take over.
    auto* second = h.scene().CreateGameObject("Sprites2")->AddComponent<Sprites>();
    EXPECT_EQ(Sprites::instance, holder);
    // The second holder is left unfilled too, so code that needs the lists has to go through
    // Sprites::instance.
    EXPECT_TRUE(second->gemSpriteList.empty());
}

TEST_F(SpritesTest, AWrongListEntryKeepsItsPlaceAndIsReported) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("sprites-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "a.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)";
    std::ofstream(dir / "sprites.json")
        << R"({"sprites": {"a": {"file": "a.svg"}}, "lists": {"l": ["a", "missing", 3, "a"]}})";
    std::string logged;
    {
        LogCapture log;
        // Load returns false because of the two bad entries but still keeps the list, so false
        // does not mean that nothing was loaded.
        EXPECT_FALSE(engine::SpriteLibrary::Load(dir.string()));
        logged = log.Text();
    }
    const auto& list = engine::SpriteLibrary::List("l");
    // The missing name and the number 3 stay as null places. Dropping them would move the last "a"
    // from index 3 to index 1.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_NE(list[0], nullptr);
    EXPECT_EQ(list[1], nullptr);
    EXPECT_EQ(list[2], nullptr);
    EXPECT_EQ(list[3], list[0]);
    EXPECT_NE(logged.find("lists.l[1]"), std::string::npos) << logged;
    EXPECT_NE(logged.find("lists.l[2]"), std::string::npos) << logged;
    EXPECT_TRUE(engine::SpriteLibrary::List("nope").empty());
    std::filesystem::remove_all(dir);
}

TEST_F(SpritesTest, BeadSpritesComeFromTheTwoBeadListsByNumberOrId) {
    GameHarness h;
    Sprites* holder = Sprites::instance;
    ASSERT_NE(holder, nullptr);
    engine::Sprite a, b;
    holder->beadItemList = {&a};
    // The leading null shows that bead number 5, which is advBead01, reads entry 1 of this list
    // and not entry 0.
    holder->advBeadItemList = {nullptr, &b};
    EXPECT_EQ(Calc::GetBeadSprite(0), &a);
    EXPECT_EQ(Calc::GetBeadSprite(1), nullptr);  // list shorter than the table
    EXPECT_EQ(Calc::GetBeadSprite(5), &b);
    EXPECT_EQ(Calc::GetBeadSprite(8), nullptr);
    EXPECT_EQ(Calc::GetBeadSprite("advBead01"), &b);
    EXPECT_EQ(Calc::GetBeadSprite("bead00"), &a);
    // Ids are matched by exact case, so a capital B finds nothing.
    EXPECT_EQ(Calc::GetBeadSprite("Bead00"), nullptr);
}
