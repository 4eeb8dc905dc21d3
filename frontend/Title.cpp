/*
 * Takes the game from launch to the main scene in one coroutine that waits on flags in
 * RealTimeData, set elsewhere as the services and scenes come up. Awake claims the singleton and
 * fits the canvases before Start launches the routine. The order inside it matters: when online,
 * consent is settled before the game and ad services get their first start, and the intro hides
 * once the main scene reports itself loaded.
 */
#include "frontend/Title.hpp"

#include <algorithm>

#include "core/Consts.hpp"
#include "core/RealTimeData.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "services/AdMobCtrl.hpp"
#include "services/GDPRpopup.hpp"
#include "services/GPGS.hpp"
#include "services/TimeServer.hpp"

void Title::Awake() {
    ClaimCurrent();
    engine::Platform* platform = engine::Platform::Current();
    if (platform) {
        targetFrameRate = platform->device().refreshRate();
        if (testingDeviceList.empty()) testingDeviceList = platform->settings().testDeviceHashedIds;
    }
    SetScreen();
}

void Title::SetScreen() {
    engine::Platform* platform = engine::Platform::Current();
    if (!platform) return;
    // A zero width would break the division below. 1920 x 1080 gives 0.5625 and matches the height
    // (1); 2048 x 1536 gives 0.75 and matches the width (0).
    engine::ScreenSize size = platform->device().screenSize();
    if (size.width <= 0) return;
    float ratio = static_cast<float>(size.height) / static_cast<float>(size.width);
    for (engine::ui::CanvasScaler* scaler : canvasScalerList)
        if (scaler) scaler->SetMatchWidthOrHeight(ratio > 0.57f ? 0.0f : 1.0f);
}

void Title::Start() { StartCoroutine(IE_Start()); }

void Title::PlayIntro(const char* state) {
    introState = state;
    if (AT_Intro) AT_Intro->SetActive(introState == "IntroShow");
}

engine::Routine Title::IE_Start() {
    // Cleared before the first wait, so the last one cannot pass on a value left from earlier.
    RealTimeData::isMainSceneLoaded = false;
    engine::Platform* platform = engine::Platform::Current();
    std::string hashed;
    if (platform) {
        RealTimeData::uid = platform->device().uniqueIdentifier();
        RealTimeData::appVersion = platform->device().appVersion();
        RealTimeData::engineVersion = platform->device().engineVersion();
        hashed = platform->device().hashedIdentifier();
    }
    // An empty hash is ruled out first, so an empty list entry cannot turn a device into a test
    // device.
    bool testDevice = !hashed.empty() &&
                      std::find(testingDeviceList.begin(), testingDeviceList.end(), hashed) != testingDeviceList.end();
    if (testDevice) {
        RealTimeData::etc[Consts::Etc::TestingDevice] = 1;
        if (GO_JustTXT_TestDevice) GO_JustTXT_TestDevice->SetActive(true);
    }

    // Offline, both consent waits are skipped; the wait for the services below still applies.
    if (RealTimeData::IsOnline()) {
        co_await engine::WaitUntil([] { return RealTimeData::isGDPRLoaded; });
        GDPRpopup::Get().Init();
        co_await engine::WaitUntil([] { return RealTimeData::isGDPRDone; });
    }
    PlayIntro("IntroShow");
    co_await engine::WaitUntil([] {
        return RealTimeData::isGPGSLoaded && RealTimeData::isAdmobLoaded && RealTimeData::analyticsManager != nullptr;
    });

    const std::string names[] = {"AppVersion", "EngineVersion"};
    const std::string values[] = {RealTimeData::appVersion, RealTimeData::engineVersion};
    RealTimeData::SendAnalyticsData("SendDictStringEvent", "AppStarting", 0, names, {}, values);
    TimeServer::SetTime();
    GPGS::Get().FirstStart();
    AdMobCtrl::Get().FirstStart();

    co_await engine::WaitUntil([] { return RealTimeData::isMainSceneLoaded; });
    PlayIntro("IntroHide");
    startupDone = true;
}
