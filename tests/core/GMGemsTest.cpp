/*
 * Checks how the GM adds gems and beads, unlocks equipment, announces it in a popup and corrects
 * the cape number once. The fixture adds the singletons that are missing and loads small known
 * tables, so it serves both an empty scene and the main scene. Progress is kept in FileManager and
 * Crt, and follow-up popups wait in RealTimeData::popupScreen; a test seeds these, calls the GM
 * and reads them back. A tap on the popup moves a chain on, from the item to a queued skill and
 * then to a demonstration fight or the next unlock check.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/Crt.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/QuestManager.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/VariousInfo.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/PopupNewItem.hpp"
#include "frontend/ShowGemCountForTheNextItem.hpp"
#include "frontend/Tutorial.hpp"
#include "tests/support/GameHarness.hpp"
#include "tests/support/SmallArmourTable.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {
using File = Consts::File;

// Three weapons (prices 0, 100, 200; the last a "Glossy" combo weapon), three helms, two
// bracers, two boots, the popup with its container and the sprite lists.
class GMGems : public ::testing::Test {
public:
    explicit GMGems(GameHarness::SceneKind kind = GameHarness::SceneKind::Empty) : h{1, kind} {}

    void SetUp() override {
        engine::Scene& s = h.scene();
        // Each singleton is created only when absent, so a scene that already has one keeps it and
        // no second instance competes for the static pointer.
        if (!GM::instance) s.CreateGameObject("GM")->AddComponent<GM>();
        gm = GM::instance;
        if (!Generator::instance) {
            auto* go = s.CreateGameObject("Pool");
            go->AddComponent<Generator>()->pool = go->AddComponent<Pool>();
        }
        Pool* pool = Generator::instance->pool;
        const struct {
            int price;
            const char* name;
            int combo;
        } weapons[] = {{0, "Fist", 0}, {100, "Sword", 0}, {200, "Glossy Sword", 1}};
        // Emptied first so that a weapon's id equals its row in the table above: 0, 1 and 2.
        pool->SCRT_WeaponAbilityList.clear();
        for (const auto& w : weapons) {
            auto* a = s.CreateGameObject(w.name)->AddComponent<WeaponAbility>();
            a->price = w.price;
            a->equipName = w.name;
            a->equipType = "Normal";
            a->comboLevel = w.combo;
            pool->SCRT_WeaponAbilityList.push_back(a);
        }
        UseSmallArmourTable(s);
        if (!Audio::instance) s.CreateGameObject("Audio")->AddComponent<Audio>();
        if (!CanvasList::instance) s.CreateGameObject("CanvasList")->AddComponent<CanvasList>();
        if (!QuestManager::instance) s.CreateGameObject("QuestManager")->AddComponent<QuestManager>();
        if (!Sprites::instance) s.CreateGameObject("Sprites")->AddComponent<Sprites>();
        Sprites* spr = Sprites::instance;
        // The sprites live in the fixture, so the pointers handed to the lists stay valid for the
        // whole test, and a test can recognise a picture by its address.
        for (size_t i = 0; i < pictures.size(); ++i) pictures[i].name = "picture" + std::to_string(i);
        spr->weaponSpriteList = {&pictures[0], &pictures[1], &pictures[2]};
        // Slot 0 belongs to the helm owned from the start. The first unlock moves to index 1 and
        // so shows pictures[3].
        spr->helmSpriteList = {nullptr, &pictures[3], &pictures[4]};
        spr->skillList = {&pictures[5], &pictures[6], &pictures[7], &pictures[8], &pictures[9]};
        spr->etcSpriteList.assign(8, nullptr);
        if (!Tutorial::instance) s.CreateGameObject("Tutorial")->AddComponent<Tutorial>();
        if (!ShowGemCountForTheNextItem::instance)
            s.CreateGameObject("GemCount")->AddComponent<ShowGemCountForTheNextItem>();
        if (!PopupNewItem::instance) {
            auto* go = s.CreateGameObject("PopupNewItem");
            auto* p = go->AddComponent<PopupNewItem>();
            // Created inactive, so PopupOpen() is false until something opens the popup.
            p->GO_Container = s.CreateGameObject("Container", go->transform(), false);
        }
        popup = PopupNewItem::instance;
        gm->SCRT_PopupNewItem = popup;
        // The GM holds the container as well as the popup script, because some unlocks switch the
        // container on themselves.
        gm->GO_PopupNewItemContainer = popup->GO_Container;
        // Tests expect this 8 back as the second entry of weaponIdForTutorial.
        RealTimeData::etc[Consts::Etc::SelectedWeaponID] = 8;
    }

    bool PopupOpen() const { return popup->GO_Container->activeSelf(); }
    // The tap is taken once the button has become interactable.
    void Tap() {
        // Slightly more than a second of waiting; a tap made at once is ignored and leaves the
        // popup open.
        h.StepSeconds(1.02);
        popup->BTN_TouchedScreen();
    }

    GameHarness h;
    GM* gm = nullptr;
    PopupNewItem* popup = nullptr;
    std::array<engine::Sprite, 10> pictures;
};

TEST_F(GMGems, AddGemFollowsTheBackupRule) {
    struct Case {
        int gem, backup, add, stored, newBackup;
    };
    // Below the backup, the backup is the base and stays as it is: 100 is less than 150, so 150 +
    // 10 = 160 is stored. Otherwise the gems are the base and the backup takes the new total: 100
    // + 10 = 110 for both.
    const Case cases[] = {
        {100, 150, 10, 160, 150},  // lost gems come back from the backup
        {100, 90, 10, 110, 110},
        {100, 110, 10, 110, 110},  // equal: not below, the backup follows
        {0, 0, 5, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gem << " / " << c.backup << " + " << c.add);
        FileManager::SetInt(File::PlayerGem, c.gem);
        FileManager::SetInt(File::PlayerGemBackup, c.backup);
        gm->AddGem(c.add);
        EXPECT_EQ(FileManager::GetInt(File::PlayerGem), c.stored);
        // Get reads the scrambled copies and not the plain value, so this shows that AddGem writes
        // both forms.
        EXPECT_EQ(Crt::Get(File::PlayerGem), c.stored) << "twin copies";
        EXPECT_EQ(FileManager::GetInt(File::PlayerGemBackup), c.newBackup);
    }
}

TEST_F(GMGems, AddBeadItemStopsExactlyAtTheCap) {
    const auto& rows = VariousInfo::allBeadInfoForPlay;
    // The cap is the amount needed by the second to last row, not the last one.
    const int cap = rows[rows.size() - 2].needAmount;
    Crt::Put("bead02", cap - 3, false, false);
    // Adding 5 at cap - 3 would pass the cap by 2, so the amount is cut to end exactly on it.
    gm->AddBeadItem("bead02", 5);
    EXPECT_EQ(Crt::Get("bead02"), cap);
    gm->AddBeadItem("bead02", 1);
    EXPECT_EQ(Crt::Get("bead02"), cap);
    gm->AddBeadItem("advBead01", 7);
    gm->AddBeadItem("advBead01", 3);
    EXPECT_EQ(Crt::Get("advBead01"), 10);
    EXPECT_EQ(FileManager::GetInt("advBead01"), 10);
}

TEST_F(GMGems, WeaponsUnlockOneAtATime) {
    FileManager::SetInt(File::PlayerGem, 500);  // enough for both
    // 500 gems cover the prices 100 and 200, yet one call takes only the next weapon; the open
    // popup then holds back the second.
    gm->CheckMoreUnlockingEquips();
    EXPECT_EQ(FileManager::GetInt(File::CurrentUnlockedWeaponNumber), 1);
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(popup->kind, "Weapon");
    EXPECT_EQ(popup->TextList[1], "Sword");
    EXPECT_EQ(popup->itemSprite, &pictures[1]);
    EXPECT_EQ(FileManager::GetInt(File::ShowConcentrationCircleForUI_Equip), 1);
    EXPECT_EQ(ShowGemCountForTheNextItem::instance->gem, 500) << "the next-item widget was refreshed";

    // The amount is changed so that a refresh would be visible: the widget would show 600 instead
    // of 500.
    FileManager::SetInt(File::PlayerGem, 600);
    gm->CheckMoreUnlockingEquips();  // the popup is still open
    EXPECT_EQ(FileManager::GetInt(File::CurrentUnlockedWeaponNumber), 1);
    EXPECT_EQ(ShowGemCountForTheNextItem::instance->gem, 500) << "no refresh while the popup is open";

    Tap();  // closing checks for the next one
    EXPECT_EQ(FileManager::GetInt(File::CurrentUnlockedWeaponNumber), 2);
    EXPECT_EQ(popup->TextList[1], "Glossy Sword");
    // Slot 0 names the skill to show after this popup. Slot 2 is still empty here and is set to
    // "Tutorial" once the skill popup is up, which sends the following tap to the fight.
    EXPECT_EQ(RealTimeData::popupScreen[0], "Combo");
    EXPECT_FALSE(RealTimeData::popupScreen[2].has_value());
    // The first entry is the weapon just unlocked, the second the one selected in the fixture.
    EXPECT_EQ(Tutorial::instance->weaponIdForTutorial, (std::array<int, 2>{2, 8}));

    Tap();  // the combo skill popup, naming the combo of the weapon's kind
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(popup->kind, "Skill");
    EXPECT_EQ(popup->TextList[1], "Battle Axe combo");
    EXPECT_EQ(popup->TextList[2], "TAP TO WATCH");
    EXPECT_EQ(RealTimeData::popupScreen[2], "Tutorial");

    // The end of the list: nothing more.
    FileManager::SetInt(File::CurrentUnlockedWeaponNumber, 2);
    // Closing the container directly bypasses the tap and its chain, so only the check below could
    // open it again. Index 2 is already the last of the three weapons.
    popup->GO_Container->SetActive(false);
    gm->CheckMoreUnlockingEquips();
    EXPECT_FALSE(PopupOpen());
}

TEST_F(GMGems, TooFewGemsUnlockNothing) {
    // One gem short of the sword's price of 100, to test the limit from below.
    FileManager::SetInt(File::PlayerGem, 99);
    gm->CheckMoreUnlockingEquips();
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(FileManager::GetInt(File::CurrentUnlockedWeaponNumber), 0);
}

TEST_F(GMGems, ArmourUnlocksEndWithMinusOne) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to plain function pointers, so one loop can run the
        // four unlock methods. The int passed on is 1 for a check without changes and 0 for a real
        // unlock.
        int (*unlock)(GM&, int);
        const char* key;
        int last;
    };
    const Case cases[] = {
        {"helm", [](GM& g, int o) { return g.UnlockTheHelm(o); }, File::CurrentUnlockedHelmNumber, 2},
        {"bracers", [](GM& g, int o) { return g.UnlockTheBracers(o); }, File::CurrentUnlockedBracersNumber, 1},
        {"boots", [](GM& g, int o) { return g.UnlockTheBoots(o); }, File::CurrentUnlockedBootsNumber, 1},
        {"cape", [](GM& g, int o) { return g.UnlockTheCloak(o); }, File::CurrentUnlockedCloakNumber,
         static_cast<int>(VariousInfo::cloakInfo.size()) - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // last is the index of the final item, not the count: three helms give 2. With nothing
        // after it, both forms of the call return -1 and leave the stored number alone.
        FileManager::SetInt(c.key, c.last);
        EXPECT_EQ(c.unlock(*gm, 0), -1);
        EXPECT_EQ(c.unlock(*gm, 1), -1);
        EXPECT_EQ(FileManager::GetInt(c.key), c.last);
        EXPECT_FALSE(PopupOpen());
        // A damaged negative index never reaches before the list.
        FileManager::SetInt(c.key, -5);
        EXPECT_EQ(c.unlock(*gm, 0), -1);
        EXPECT_FALSE(PopupOpen());
    }
}

TEST_F(GMGems, OnlyCheckChangesNothing) {
    FileManager::SetInt(File::CurrentUnlockedHelmNumber, 1);
    // A check returns the current number while a next item exists and -1 when none does. Here helm
    // 1 still has helm 2 after it, and no cape has been unlocked yet.
    EXPECT_EQ(gm->UnlockTheHelm(1), 1);
    EXPECT_EQ(gm->UnlockTheCloak(1), 0);
    EXPECT_EQ(FileManager::GetInt(File::CurrentUnlockedHelmNumber), 1);
    EXPECT_EQ(FileManager::GetInt(File::CurrentUnlockedCloakNumber), 0);
    EXPECT_FALSE(PopupOpen());
    // HasKey is stricter than comparing with 0: even writing a 0 under this key would fail.
    EXPECT_FALSE(FileManager::HasKey(File::ShowConcentrationCircleForUI_Equip));
    EXPECT_FALSE(RealTimeData::popupScreen[0].has_value());
}

// The chain ends in a demonstration fight, a stage start, which needs the main scene.
class GMGemsInTheMainScene : public GMGems {
public:
    GMGemsInTheMainScene() : GMGems(GameHarness::SceneKind::Main) {}
};

TEST_F(GMGemsInTheMainScene, FirstHelmQueuesTheChargedAttackChain) {
    // The return value is the number before the unlock, so 0 here goes with a stored number of 1.
    EXPECT_EQ(gm->UnlockTheHelm(0), 0);
    EXPECT_EQ(FileManager::GetInt(File::CurrentUnlockedHelmNumber), 1);
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(popup->kind, "Helm");
    EXPECT_EQ(popup->itemSprite, &pictures[3]);
    EXPECT_EQ(popup->TextList, (std::array<std::string, 3>{"NEW", "Iron Helm", "Helm"}));
    EXPECT_EQ(RealTimeData::popupScreen[0], "Charged Attack");
    EXPECT_FALSE(RealTimeData::popupScreen[2].has_value());
    EXPECT_EQ(Tutorial::instance->weaponIdForTutorial[1], 8);

    popup->BTN_TouchedScreen();  // too early: the button is not interactable yet
    EXPECT_TRUE(PopupOpen());
    Tap();
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(popup->kind, "Skill");
    EXPECT_EQ(popup->itemSprite, &pictures[5]);
    EXPECT_EQ(popup->TextList[1], "Charged Attack");
    EXPECT_EQ(RealTimeData::popupScreen[2], "Tutorial");
    Tap();  // the demonstration fight
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(RealTimeData::kindOfStage, Consts::Stage::Tutorial);

    // The second helm queues nothing.
    RealTimeData::popupScreen = {};
    popup->GO_Container->SetActive(false);
    EXPECT_EQ(gm->UnlockTheHelm(0), 1);
    EXPECT_FALSE(RealTimeData::popupScreen[0].has_value());
}

TEST_F(GMGems, BootsAndCapeOpenTheContainerThemselves) {
    gm->SCRT_PopupNewItem = nullptr;
    engine::GameObject* container = popup->GO_Container;
    // The GM still has its own pointer to the container, so the object can open although the popup
    // no longer knows it.
    popup->GO_Container = nullptr;  // the popup itself opens nothing: what opens is the GM's doing
    EXPECT_EQ(gm->UnlockTheBoots(0), 0);
    EXPECT_TRUE(container->activeSelf());
    container->SetActive(false);
    // Bracers leave the opening to the popup script, so with that detached the container stays
    // closed, unlike with boots and cape.
    EXPECT_EQ(gm->UnlockTheBracers(0), 0);
    EXPECT_FALSE(container->activeSelf());
    EXPECT_EQ(gm->UnlockTheCloak(0), 0);
    EXPECT_TRUE(container->activeSelf());
    // Put back because PopupOpen() and the popup itself reach the container through this pointer.
    popup->GO_Container = container;
}

TEST_F(GMGems, FirstThreeCapesQueueThePowerBallPopups) {
    const char* expected[] = {"Power Ball", "Power Ball Fusion", "Power Ball Upgrade"};
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        // Queue and container are reset each round, so the fourth cape's empty queue is not hidden
        // by entries from the third.
        RealTimeData::popupScreen = {};
        popup->GO_Container->SetActive(false);
        FileManager::SetInt(File::CurrentUnlockedCloakNumber, n);
        // With n capes unlocked the call returns n and the new cape is row n + 1: the first round
        // returns 0 and shows row 1.
        EXPECT_EQ(gm->UnlockTheCloak(0), n);
        EXPECT_EQ(FileManager::GetInt(File::CurrentUnlockedCloakNumber), n + 1);
        EXPECT_EQ(popup->kind, "Cape");
        EXPECT_EQ(popup->TextList[1], VariousInfo::cloakInfo[static_cast<size_t>(n + 1)].Name);
        // The table stores channels as 0 to 255 while the popup uses 0 to 1, hence the division by
        // 255.
        Color32 c = VariousInfo::cloakInfo[static_cast<size_t>(n + 1)].C;
        EXPECT_FLOAT_EQ(popup->itemColor.r, c.r / 255.0f) << "tinted with the new cape";
        if (n < 3) {
            EXPECT_EQ(RealTimeData::popupScreen[0], "Power Ball");
            EXPECT_EQ(RealTimeData::popupScreen[1], expected[n]);
        } else {
            EXPECT_FALSE(RealTimeData::popupScreen[0].has_value());
        }
    }
}

TEST_F(GMGems, FirstCapeChainShowsThePowerBallThenChecksWeapons) {
    // Exactly the sword's price, which is enough: the unlock check needs no gem more than that.
    FileManager::SetInt(File::PlayerGem, 100);
    gm->UnlockTheCloak(0);
    Tap();
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(popup->kind, "Skill");
    EXPECT_EQ(popup->TextList[1], "Power Ball");
    EXPECT_EQ(popup->TextList[2], "In Area battles, defeating the boss will drop a Power Ball.");
    EXPECT_EQ(popup->itemSprite, &pictures[7]);
    // Both slots are empty, so there is no fight to start and the next tap goes on to the unlock
    // check.
    EXPECT_FALSE(RealTimeData::popupScreen[0].has_value());
    EXPECT_FALSE(RealTimeData::popupScreen[2].has_value());
    Tap();  // back to the unlock check: the sword is paid for
    EXPECT_EQ(popup->kind, "Weapon");
    EXPECT_EQ(FileManager::GetInt(File::CurrentUnlockedWeaponNumber), 1);
}

TEST_F(GMGems, SkillPopupsByKind) {
    // Slot 1 picks the variant of the Power Ball popup, its picture and text, while the argument
    // names only the group.
    RealTimeData::popupScreen[1] = "Power Ball Upgrade";
    EXPECT_TRUE(gm->CheckUnlockingSkill("Power Ball"));
    EXPECT_EQ(popup->itemSprite, &pictures[9]);
    EXPECT_EQ(popup->TextList[2], "You can acquire Power Balls and upgrade them.");
    // Closed first, so that the two refused names can be seen to open nothing.
    popup->GO_Container->SetActive(false);
    EXPECT_FALSE(gm->CheckUnlockingSkill("Cape"));
    EXPECT_FALSE(gm->CheckUnlockingSkill(""));
    EXPECT_FALSE(PopupOpen());
    // A combo with no weapon to demonstrate still names something valid.
    Tutorial::instance->weaponIdForTutorial = {-1, -1};
    EXPECT_TRUE(gm->CheckUnlockingSkill("Combo"));
    EXPECT_EQ(popup->TextList[1], "");
}

TEST_F(GMGems, RematchingPlayerCloakRunsOnceAndFollowsTheBestScore) {
    // Score list starts 7000, 11000, 17000 ...; thresholds scale with area + 1.
    struct Case {
        const char* name;
        int score, cloak, area, selected, expected, expectedSelected;
    };
    // The score decides how many capes fit, and the result is at most one above the current
    // number. 8000 passes only 7000, so 3 becomes 1, and a selected cape above that is pulled down
    // with it. In area 1 the thresholds double to 14000 and 22000, so 15000 also gives 1. 100000
    // would allow more, but 1 rises only to 2.
    const Case cases[] = {
        {"goes down", 8000, 3, 0, 3, 1, 1},
        {"stays", 12000, 2, 0, 1, 2, 1},
        {"rises by one at most", 100000, 1, 0, 0, 2, 0},
        {"area multiplies the thresholds", 15000, 4, 1, 0, 1, 0},
        {"no score", 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The method marks itself as done under this key; without the delete, the rows after the
        // first would change nothing.
        FileManager::DeleteKey("rematchingPlayerCloak");
        FileManager::SetInt(File::HighestScore, c.score);
        FileManager::SetInt(File::CurrentUnlockedCloakNumber, c.cloak);
        FileManager::SetInt(File::CurrentUnlockedAreaNumber, c.area);
        FileManager::SetInt(File::SelectedCloakID, c.selected);
        gm->RematchingPlayerCloak();
        EXPECT_EQ(FileManager::GetInt(File::CurrentUnlockedCloakNumber), c.expected);
        EXPECT_EQ(FileManager::GetInt(File::SelectedCloakID), c.expectedSelected);
        EXPECT_EQ(FileManager::GetInt("rematchingPlayerCloak"), 1);
    }
    // The mark from the last row is still set, so this 7 has to survive even though that row's
    // score of 0 would allow no cape.
    FileManager::SetInt(File::CurrentUnlockedCloakNumber, 7);
    gm->RematchingPlayerCloak();
    EXPECT_EQ(FileManager::GetInt(File::CurrentUnlockedCloakNumber), 7) << "once per installation";
}

TEST_F(GMGems, RematchingAHugeScoreStaysInsideTheCapeTable) {
    FileManager::SetInt(File::HighestScore, 2000000000);
    // Both the score and the starting number point far past the table, and the result has to be
    // its last index.
    FileManager::SetInt(File::CurrentUnlockedCloakNumber, 100);
    gm->RematchingPlayerCloak();
    EXPECT_EQ(FileManager::GetInt(File::CurrentUnlockedCloakNumber),
              static_cast<int>(VariousInfo::cloakInfo.size()) - 1);
}

}  // namespace
