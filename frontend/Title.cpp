#include "frontend/Title.hpp"

#include "core/Consts.hpp"
#include "core/RealTimeData.hpp"
#include "engine/platform/Platform.hpp"

void Title::Start() {
    RealTimeData::isMainSceneLoaded = false;
    engine::Platform* platform = engine::Platform::Current();
    bool testDevice = platform && platform->IsTestDevice();
    RealTimeData::etc[Consts::Etc::TestingDevice] = testDevice ? 1 : 0;
    if (GO_JustTXT_TestDevice) GO_JustTXT_TestDevice->SetActive(testDevice);
    if (platform) {
        RealTimeData::appVersion = platform->device().appVersion();
        RealTimeData::engineVersion = platform->device().engineVersion();
    }
    const std::string names[] = {"AppVersion", "EngineVersion"};
    const std::string values[] = {RealTimeData::appVersion, RealTimeData::engineVersion};
    RealTimeData::SendAnalyticsData("SendDictStringEvent", "AppStarting", 0, names, {}, values);
}
