// The platform settings file.
#include "engine/platform/PlatformSettings.hpp"
#include "fuzz/FuzzInput.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const auto path = fuzz::ScratchDir() / "settings.json";
    // Load takes a path, so the bytes go through a scratch file, which is truncated and rewritten
    // for each input.
    fuzz::WriteFile(path, fuzz::Text(data, size));
    const engine::PlatformSettings settings = engine::PlatformSettings::Load(path.string());
    (void)settings.IsTestDeviceHash("00");
    return 0;
}
