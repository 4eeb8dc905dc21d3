/*
 * Records opened links and clipboard text in memory; with systemAvailable false, both calls return
 * false and change nothing.
 */
#include "engine/platform/headless/HeadlessOsBackend.hpp"

namespace engine {

bool HeadlessOsBackend::OpenUrl(const std::string& url) {
    if (!systemAvailable) return false;
    openedUrls.push_back(url);
    return true;
}

bool HeadlessOsBackend::SetClipboardText(const std::string& text) {
    if (!systemAvailable) return false;
    clipboard = text;
    return true;
}

}  // namespace engine
