/*
 * Checks that the Os service filters web addresses before they reach the system, and that its
 * sharing, focus, quit and screen-saver calls have the right effect. The first test calls the
 * static address check directly; the others drive a headless platform from PlatformFixture and
 * read the results from its backend. Focus changes and the share notice's timeout depend on
 * main-loop frames, so those tests call Frames between the trigger and the check. The backend flag
 * systemAvailable stands for both the browser and the clipboard.
 */
#include "engine/input/Input.hpp"
#include "engine/platform/Os.hpp"

#include <gtest/gtest.h>

#include "tests/engine/platform/PlatformFixture.hpp"

using engine::Os;

// The accepted set is narrower than what a URL may legally hold. A query with one parameter
// passes, but "?a=1&b=2" is refused because of the &, like the other characters a shell would
// interpret. User info, an empty port, empty host labels and non-ASCII hosts are refused as well,
// so a link added to the settings must avoid them.
TEST(OsUrl, OnlyPlainHttpAndHttpsAddressesPass) {
    struct Case {
        const char* url;
        bool ok;
    };
    for (Case c : {
             Case{"https://example.com", true},
             Case{"https://example.com/", true},
             Case{"HTTPS://Example.com/path/page.html", true},
             Case{"http://example.com:8080/a?b=c#frag", true},
             Case{"https://sub.example.co.kr/privacy%20policy", true},
             Case{"ftp://example.com/file", false},
             Case{"file:///etc/passwd", false},
             Case{"javascript:alert(1)", false},
             Case{"market://details?id=x", false},
             Case{"https://", false},
             Case{"https:///path", false},
             Case{"https://.example.com", false},
             Case{"https://exa..mple.com", false},
             Case{"https://example.com:/x", false},
             Case{"https://user@example.com", false},
             Case{"https://example.com/a;rm -rf ~", false},
             Case{"https://example.com/$(reboot)", false},
             Case{"https://example.com/`id`", false},
             Case{"https://example.com/a|b", false},
             Case{"https://example.com/?a=1&b=2", false},
             Case{"https://example.com/a'b", false},
             Case{"https://example.com/a\"b", false},
             Case{"https://example.com/a>b", false},
             Case{"https://example.com/a b", false},
             Case{"https://example.com/\n", false},
             Case{"https://example.com/\x01", false},
             Case{"https://example.com/\x7f", false},
             Case{"https://exämple.com", false},
             Case{"", false},
         })
        EXPECT_EQ(Os::IsSafeWebUrl(c.url), c.ok) << c.url;
}

class OsTest : public PlatformFixture {};

// Refusal has to happen before the backend is asked, so openedUrls is checked for being empty
// before the accepted calls run. Afterwards the list holds exactly the two accepted addresses in
// call order, the second being storePageUrl from TestSettings.
TEST_F(OsTest, RefusedUrlsNeverReachTheSystem) {
    EXPECT_FALSE(platform->os().OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(platform->os().OpenUrl("https://example.com/;reboot"));
    EXPECT_TRUE(backend->openedUrls.empty());
    EXPECT_TRUE(platform->os().OpenUrl("https://example.com/privacy"));
    EXPECT_TRUE(platform->os().OpenStorePage());
    EXPECT_EQ(backend->openedUrls,
              (std::vector<std::string>{"https://example.com/privacy", "https://store.example.test/app"}));
}

TEST_F(OsTest, OpenerFailureIsReportedAsFailure) {
    // The address itself is acceptable, so the false result can come only from the opener.
    backend->systemAvailable = false;
    EXPECT_FALSE(platform->os().OpenUrl("https://example.com/"));
}

TEST_F(OsTest, APageThatCannotOpenIsToldWithItsAddress) {
    struct Case {
        const char* what;
        bool browser;
        const char* url;
        bool opened, notice;
    } cases[] = {
        {"a browser opens it", true, "https://example.com/terms", true, false},
        {"no browser: told, with the address", false, "https://example.com/terms", false, true},
        {"a refused link is not shown either", false, "file:///etc/passwd", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three cases share one platform, and the second leaves its notice visible. Without
        // this dismissal the third case would find that old notice and fail.
        platform->os().DismissShareNotice();
        backend->systemAvailable = c.browser;
        EXPECT_EQ(platform->os().OpenUrlOrShowAddress(c.url, "The page could not be opened"), c.opened);
        const auto& n = platform->os().shareNotice();
        EXPECT_EQ(n.visible, c.notice);
        if (c.notice) {
            EXPECT_EQ(n.title, "The page could not be opened");
            EXPECT_EQ(n.text, c.url);
        }
    }
}

TEST_F(OsTest, ShareCopiesTextAndShowsANoticeForItsTime) {
    EXPECT_TRUE(platform->os().Share("Share this game", "Figgan Quendril", "https://example.test/play"));
    EXPECT_EQ(backend->clipboard, "https://example.test/play");
    // A reference, so the checks after the frames read the notice's current state.
    const auto& n = platform->os().shareNotice();
    EXPECT_TRUE(n.visible);
    EXPECT_TRUE(n.copied);
    EXPECT_EQ(n.title, "Share this game");
    Frames(40);  // 0.78 s seen by the notice
    EXPECT_TRUE(n.visible);
    // 55 frames of 0.02 s make 1.1 s, past the 1 s that TestSettings gives the notice.
    Frames(15);
    EXPECT_FALSE(n.visible);
}

// The notice appears even when the copy fails; the copied flag is what tells the two outcomes
// apart.
TEST_F(OsTest, ShareWithoutClipboardSaysSo) {
    backend->systemAvailable = false;
    EXPECT_FALSE(platform->os().Share("t", "s", "text"));
    EXPECT_TRUE(platform->os().shareNotice().visible);
    EXPECT_FALSE(platform->os().shareNotice().copied);
}

// NotifyFocus only records the change: until a frame runs, focused() keeps its old value and
// listeners hear nothing.
TEST_F(OsTest, FocusChangesArriveDuringTheNextFrameOnlyOnChange) {
    std::vector<bool> heard;
    platform->os().AddFocusListener([&](bool f) { heard.push_back(f); });
    platform->os().NotifyFocus(false);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(platform->os().focused());
    Frames(1);
    EXPECT_EQ(heard, (std::vector<bool>{false}));
    // Focus is already false here, so this call adds no event. The two calls together yield a
    // single true.
    platform->os().NotifyFocus(false);
    platform->os().NotifyFocus(true);
    Frames(1);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

// The screen saver setting is the inverse of never-sleep and takes effect without a frame. Quit
// must reach both the backend and the main loop, hence the two checks.
TEST_F(OsTest, QuitStopsTheLoopAndNeverSleepHoldsTheScreenSaver) {
    platform->os().SetNeverSleep(true);
    EXPECT_FALSE(backend->screenSaverEnabled);
    platform->os().SetNeverSleep(false);
    EXPECT_TRUE(backend->screenSaverEnabled);
    platform->os().Quit();
    EXPECT_TRUE(backend->quitRequested);
    EXPECT_TRUE(loop->quitRequested());
}

// Covers the other way in: the events go through the input queue instead of NotifyFocus. One frame
// is enough to carry an event from Push through the input system to the listener.
TEST_F(OsTest, InputFocusEdgesBecomeFocusEvents) {
    std::vector<bool> heard;
    platform->os().AddFocusListener([&](bool f) { heard.push_back(f); });
    engine::Input::Push({engine::InputEvent::Kind::FocusLost});
    Frames(1);
    EXPECT_EQ(heard, (std::vector<bool>{false}));
    engine::Input::Push({engine::InputEvent::Kind::FocusGained});
    Frames(1);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}
