/*
 * Tests the terms popup, the rating request and the share button in the started main scene, mostly
 * by tapping real buttons. The effects are read from the popup's visibility, the stored keys and
 * what the headless backend recorded, such as opened addresses and the clipboard. Popup 0 is the
 * rating request and popup 1 the terms.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/headless/HeadlessOsBackend.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frontend/CanvasList.hpp"
#include "root/GameWorld.hpp"
#include "services/Popup_RequestAccept.hpp"
#include "services/SharingGame.hpp"
#include "tests/support/GameHarness.hpp"
#include "tests/support/Tap.hpp"

namespace {

using File = Consts::File;

engine::HeadlessOsBackend& Backend(GameHarness& h) {
    // The cast is to a reference, so a different backend throws instead of giving null.
    return dynamic_cast<engine::HeadlessOsBackend&>(h.world().platform().backend());
}

const engine::PlatformSettings& Settings(GameHarness& h) { return h.world().platform().settings(); }

Popup_RequestAccept& Popups() { return *Popup_RequestAccept::instance; }

// The popup number indexes the list directly and must be valid; Show is the call that tolerates
// unknown numbers.
bool Shown(int popup) { return Popups().GO_Popup_List[static_cast<size_t>(popup)]->activeSelf(); }

// A finger on the popup's own button, through the real input.
void TapButton(GameHarness& h, int popup, const std::string& name) {
    engine::GameObject* root = Popups().GO_Popup_List[static_cast<size_t>(popup)];
    // Searches only below this popup's root, so a button of the same name in another popup is not
    // tapped.
    for (engine::ui::Button* b : root->GetComponentsInChildren<engine::ui::Button>()) {
        if (b->gameObject()->name() != name) continue;
        TapOn(h, b->gameObject());
        return;
    }
    FAIL() << "no button " << name;
}

// A first start: the terms popup opens over the title, its links open the settings' pages and
// leave it open, and only the acceptance closes it, for good.
TEST(Popup_RequestAccept, TheTermsPopupOfAFirstStartClosesOnlyOnAcceptance) {
    GameHarness h;
    // Without this key the start-up counts as a first start and opens the terms.
    FileManager::DeleteKey(File::PolShowed);
    ASSERT_TRUE(h.RunUntilStartupDone());
    ASSERT_TRUE(Shown(1));
    TapButton(h, 1, "BTN_Privacy");
    TapButton(h, 1, "BTN_Terms");
    EXPECT_TRUE(Shown(1));
    // The comparison covers order and count, so each link must open exactly one page.
    EXPECT_EQ(Backend(h).openedUrls, (std::vector<std::string>{Settings(h).privacyPolicyUrl, Settings(h).termsUrl}));
    EXPECT_FALSE(FileManager::HasKey(File::PolShowed));
    TapButton(h, 1, "BTN_Accept");
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(FileManager::GetInt(File::PolShowed), 1);
}

// The rating request: "Rate It!" opens the store page only while the share helper's object is
// active; either answer ends the request for good.
TEST(Popup_RequestAccept, TheRatingRequestEndsOnEitherAnswer) {
    struct Case {
        const char* button;
        bool helperActive;
        bool closes;
        bool storeOpened;
    };
    const Case cases[] = {
        {"BTN_RateIt", true, true, true},
        {"BTN_RateIt", false, false, false},
        {"BTN_NoThanks", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.helperActive ? "" : ", helper inactive"));
        GameHarness h;
        ASSERT_TRUE(h.RunUntilStartupDone());
        // Set before the tap, because the rating button depends on the helper's state. With it
        // inactive, the popup stays open and nothing is stored, so the request can still be
        // answered.
        Popups().SCRT_SharingGame->gameObject()->SetActive(c.helperActive);
        Popups().Show(0);
        // Gives the popup time to open before it is tapped.
        h.StepSeconds(0.5);
        TapButton(h, 0, c.button);
        EXPECT_EQ(Shown(0), !c.closes);
        EXPECT_EQ(FileManager::GetInt(File::RequestRatingShowed), c.closes ? 1 : 0);
        EXPECT_EQ(Backend(h).openedUrls,
                  c.storeOpened ? std::vector<std::string>{Settings(h).storePageUrl} : std::vector<std::string>{});
    }
}

TEST(Popup_RequestAccept, UnknownPopupsAndButtonsDoNothing) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    // The list has popups 0 and 1 in use here; these numbers lie outside on both sides and must
    // leave popupNumber at -1, meaning none is open.
    for (int n : {-1, 2, 99}) Popups().Show(n);
    EXPECT_EQ(Popups().popupNumber, -1);
    // Hiding with nothing open must be harmless too.
    Popups().HidePopup();
    Popups().Show(1);
    // Neither name is a known action, so the open terms popup must stay and no page may open.
    Popups().PushedButton("AcceptPolicy");
    Popups().PushedButton("");
    EXPECT_TRUE(Shown(1));
    EXPECT_TRUE(Backend(h).openedUrls.empty());
}

// The title's share button: the chooser gets the game's name and its web page after the frame.
TEST(SharingGame, TheShareButtonSharesTheWebPage) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    engine::GameObject* button = CanvasList::instance->GO_PropsForTitle[Consts::PropsForTitle::BTN_SharingGame];
    ASSERT_TRUE(button->activeInHierarchy());
    h.input().Tap(button->GetComponent<engine::ui::RectTransform>()->worldCenter());
    // Sharing finishes after the frame of the tap, so the notice is read only some frames later.
    h.StepFrames(3);
    const engine::ShareNotice& notice = h.world().platform().os().shareNotice();
    EXPECT_TRUE(notice.visible);
    EXPECT_EQ(notice.title, "Share this game");
    EXPECT_EQ(notice.subject, "Figgan Quendril");
    EXPECT_EQ(notice.text, Settings(h).webPageUrl);
    EXPECT_EQ(Backend(h).clipboard, Settings(h).webPageUrl);
}

}  // namespace
