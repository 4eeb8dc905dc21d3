/*
 * Opens the store page and the share dialog through the platform; without a platform each call
 * does nothing.
 */
#include "services/SharingGame.hpp"

#include "core/YieldInstructionCache.hpp"
#include "engine/platform/Platform.hpp"
#include "frontend/text/LanguageData.hpp"

// The address is read once here and kept for Share; without a platform url keeps its earlier
// value.
void SharingGame::Awake() {
    if (const engine::Platform* p = engine::Platform::Current()) url = p->settings().webPageUrl;
}

void SharingGame::OpenTheGoogleMarket() {
    if (engine::Platform* p = engine::Platform::Current()) p->os().OpenStorePage();
}

void SharingGame::Share() { StartCoroutine(IE_Share()); }

engine::Routine SharingGame::IE_Share() {
    std::string subject = LanguageData::Txt("Figgan Quendril");
    co_await YieldInstructionCache::WaitForEndOfFrame;
    if (engine::Platform* p = engine::Platform::Current())
        p->os().Share(LanguageData::Txt("Share this game"), subject, url);
}
