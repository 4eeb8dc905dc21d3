/*
 * Runs the consent flow once per table row against a platform with scripted answers. At the end it
 * checks that the flow reports itself done, how many forms it showed and which consent status
 * remains. Each row builds its own harness, and its answers must be queued before Init starts the
 * flow.
 */
#include "root/GameWorld.hpp"
#include "services/GDPRpopup.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "core/RealTimeData.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

using engine::Outcome;
using engine::PlatformCall;

TEST(GDPRpopup, TheFormShowsWhileConsentIsRequiredAndAnyErrorEndsTheFlow) {
    struct Case {
        const char* name;
        bool listed;  // this device is a listed test device in the EEA: consent required
        std::function<void(engine::PlatformScript&)> script;
        int forms;
        engine::ConsentStatus status;
    };
    const engine::ScriptedAnswer fail{Outcome::Fail, engine::Delay::Frames(1), false};
    const engine::ScriptedAnswer decline{Outcome::Decline, engine::Delay::Frames(1), false};
    // A queued answer serves one call. In the dismissed row the first form is declined and the
    // second gets the default answer, hence two forms and Obtained.
    const Case cases[] = {
        {"not required: no form", false, nullptr, 0, engine::ConsentStatus::NotRequired},
        {"required and given", true, nullptr, 1, engine::ConsentStatus::Obtained},
        {"dismissed once, shown again", true, [&](auto& s) { s.Queue(PlatformCall::ConsentShowForm, decline); }, 2,
         engine::ConsentStatus::Obtained},
        {"information error", true, [&](auto& s) { s.Queue(PlatformCall::ConsentUpdate, fail); }, 0,
         engine::ConsentStatus::Unknown},
        {"form load error", true, [&](auto& s) { s.Queue(PlatformCall::ConsentLoadForm, fail); }, 0,
         engine::ConsentStatus::Required},
        {"form show error", true, [&](auto& s) { s.Queue(PlatformCall::ConsentShowForm, fail); }, 1,
         engine::ConsentStatus::Required},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h(1, GameHarness::SceneKind::Empty);
        engine::Platform& platform = h.world().platform();
        platform.consent().Reset();
        auto* flow = h.scene().CreateGameObject("GDPRpopup")->AddComponent<GDPRpopup>();
        flow->testDeviceHashedIds.clear();
        // Listing the device's own hash is what makes consent required; an empty list leads to
        // NotRequired.
        if (c.listed) flow->testDeviceHashedIds.push_back(platform.device().hashedIdentifier());
        if (c.script) c.script(platform.script());
        // The flag is static. Were it already set, the loop below would end without stepping a
        // frame.
        ASSERT_FALSE(RealTimeData::isGDPRDone);
        flow->Init();
        // The cap of 300 frames turns a flow that never ends into a failed check instead of a
        // hang.
        for (int f = 0; f < 300 && !RealTimeData::isGDPRDone; ++f) h.StepFrames(1);
        EXPECT_TRUE(RealTimeData::isGDPRDone);
        EXPECT_EQ(flow->formsShown, c.forms);
        EXPECT_EQ(platform.consent().status(), c.status);
    }
}

}  // namespace
