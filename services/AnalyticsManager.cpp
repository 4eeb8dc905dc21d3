/*
 * Forwards game events to the platform's analytics kit. Each send asks for the kit afresh and is
 * dropped when there is none, so callers need no check of their own. Events built from name and
 * value lists share one parameter map, which is refilled for each of them.
 */
#include "services/AnalyticsManager.hpp"

#include "core/Consts.hpp"
#include "core/RealTimeData.hpp"
#include "engine/platform/Platform.hpp"

namespace {
engine::Analytics* Kit() {
    // Tested on each call, so a change of the flag takes effect from the next event.
    if (RealTimeData::etc[Consts::Etc::TestingDevice] == 1) return nullptr;
    engine::Platform* p = engine::Platform::Current();
    return p ? &p->analytics() : nullptr;
}
}  // namespace

// The pointer is cleared only if it still names this object; a manager that woke later keeps its
// registration.
AnalyticsManager::~AnalyticsManager() {
    if (RealTimeData::analyticsManager == this) RealTimeData::analyticsManager = nullptr;
}

void AnalyticsManager::Awake() { RealTimeData::analyticsManager = this; }

void AnalyticsManager::SendEvent(const std::string& title) {
    if (engine::Analytics* kit = Kit()) kit->CustomEvent(title);
}

void AnalyticsManager::SendDictEvent(const std::string& title, std::span<const std::string> dataName,
                                     std::span<const int> data) {
    engine::Analytics* kit = Kit();
    if (!kit) return;
    // Emptied first, or names from the previous event would be sent again. With a repeated name,
    // the later value wins.
    dict.clear();
    // A name list shorter than the values is a caller's bug; the extra values are not sent.
    for (size_t i = 0; i < data.size() && i < dataName.size(); ++i) dict[dataName[i]] = int64_t{data[i]};
    kit->CustomEvent(title, dict);
}

void AnalyticsManager::SendDictStringEvent(const std::string& title, std::span<const std::string> dataName,
                                           std::span<const std::string> data) {
    engine::Analytics* kit = Kit();
    if (!kit) return;
    dict.clear();
    for (size_t i = 0; i < data.size() && i < dataName.size(); ++i) dict[dataName[i]] = data[i];
    kit->CustomEvent(title, dict);
}

void AnalyticsManager::SendEventForPlayedTheArea(int areaNumber) {
    engine::Analytics* kit = Kit();
    if (!kit) return;
    // Built apart from dict, which therefore still holds the last list event afterwards.
    engine::AnalyticsParams params{{"score", int64_t{RealTimeData::score}},
                                   {"character", int64_t{RealTimeData::kindOfCharacterForAnalytics}}};
    kit->GameOver(areaNumber, std::move(params));
}
