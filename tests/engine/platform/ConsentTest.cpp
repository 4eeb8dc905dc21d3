/*
 * Walks the consent flow in its order: update the information, load a form, show it, and read the
 * status after each step. The helpers turn the callback calls into plain ones by stepping 20
 * frames before they return. Scripted answers stand for a player who declines and for calls that
 * fail, and rebuilding the platform stands for a restart.
 */
#include "engine/platform/Consent.hpp"

#include <gtest/gtest.h>

#include "tests/engine/platform/PlatformFixture.hpp"

using namespace engine;

class ConsentTest : public PlatformFixture {
public:
    Consent& consent() { return platform->consent(); }

    // An empty result means success. The lambda writes to locals by reference, so the answer has
    // to arrive within the 20 frames stepped here.
    std::optional<ConsentError> Update(ConsentRequestParameters p = {}) {
        std::optional<ConsentError> err;
        bool answered = false;
        consent().RequestInfoUpdate(p, [&](std::optional<ConsentError> e) { err = e, answered = true; });
        Frames(20);
        EXPECT_TRUE(answered);
        return err;
    }

    ConsentForm Load() {
        ConsentForm form;
        // Expects a form without an error, so the test for an unavailable form calls LoadForm
        // itself.
        consent().LoadForm([&](ConsentForm f, std::optional<ConsentError> e) {
            EXPECT_FALSE(e);
            form = f;
        });
        Frames(20);
        return form;
    }

    std::optional<ConsentError> Show(ConsentForm f) {
        std::optional<ConsentError> err;
        consent().ShowForm(f, [&](std::optional<ConsentError> e) { err = e; });
        Frames(20);
        return err;
    }
};

TEST_F(ConsentTest, NotRequiredOnTheDesktopByDefault) {
    EXPECT_EQ(consent().status(), ConsentStatus::Unknown);
    EXPECT_FALSE(Update());
    EXPECT_EQ(consent().status(), ConsentStatus::NotRequired);
    EXPECT_FALSE(consent().isFormAvailable());
    bool answered = false;
    consent().LoadForm([&](ConsentForm f, std::optional<ConsentError> e) {
        EXPECT_FALSE(f);
        EXPECT_TRUE(e);
        answered = true;
    });
    Frames(20);
    EXPECT_TRUE(answered);
}

TEST_F(ConsentTest, DebugGeographyActsOnListedTestDevicesOnly) {
    ConsentRequestParameters p;
    p.debugSettings.geography = DebugGeography::EEA;
    // This entry is not the hash of the running device, so the EEA setting has no effect and the
    // desktop default stays. Adding the device's own hash makes the same request give Required.
    p.debugSettings.testDeviceHashedIds = {"0123456789ABCDEF0123456789ABCDEF"};
    Update(p);
    EXPECT_EQ(consent().status(), ConsentStatus::NotRequired);
    p.debugSettings.testDeviceHashedIds.push_back(platform->device().hashedIdentifier());
    Update(p);
    EXPECT_EQ(consent().status(), ConsentStatus::Required);
    EXPECT_TRUE(consent().isFormAvailable());
}

TEST_F(ConsentTest, DismissedFormKeepsItRequiredAndGivenConsentIsKept) {
    auto s = TestSettings();
    s.consentRequiredOnDesktop = true;
    Build(s);
    Update();
    ASSERT_EQ(consent().status(), ConsentStatus::Required);
    // Applies to the next show only. Declining is not an error, so Show returns empty while the
    // status stays Required; the later show uses the default answer and obtains consent.
    platform->script().Queue(PlatformCall::ConsentShowForm, {Outcome::Decline, Delay::Frames(1), false});
    ConsentForm first = Load();
    EXPECT_FALSE(Show(first));
    EXPECT_EQ(consent().status(), ConsentStatus::Required);
    EXPECT_TRUE(Show(first)) << "a form is shown once; it must be loaded again";
    EXPECT_FALSE(Show(Load()));
    EXPECT_EQ(consent().status(), ConsentStatus::Obtained);

    // The rebuilt platform finds the consent in the data folder, even though the settings still
    // require it. Only after Reset does an update ask for it again.
    Build(s);
    Update();
    EXPECT_EQ(consent().status(), ConsentStatus::Obtained);
    consent().Reset();
    Update();
    EXPECT_EQ(consent().status(), ConsentStatus::Required);
}

TEST_F(ConsentTest, ErrorsAreAnsweredAsErrors) {
    auto s = TestSettings();
    s.consentRequiredOnDesktop = true;
    Build(s);
    platform->script().Queue(PlatformCall::ConsentUpdate, {Outcome::Fail, Delay::Frames(3), false});
    EXPECT_TRUE(Update());
    EXPECT_FALSE(consent().isFormAvailable());
    // The queued failure is used up, so this update succeeds and makes a form available to load.
    Update();
    platform->script().Queue(PlatformCall::ConsentShowForm, {Outcome::Fail, Delay::Frames(1), false});
    EXPECT_TRUE(Show(Load()));
    EXPECT_EQ(consent().status(), ConsentStatus::Required);
}
