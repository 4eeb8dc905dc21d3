#pragma once
#include <map>
#include <string>

#include "core/AnalyticsSink.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/scene/Behaviour.hpp"

/// The one sink of analytics events, through the platform's analytics kit. Nothing is sent from
/// a test device. Registers itself as RealTimeData::analyticsManager when it wakes.
class AnalyticsManager final : public engine::Behaviour, public AnalyticsSink {
public:
    /// The parameters of the last event with parameters.
    engine::AnalyticsParams dict;

    ~AnalyticsManager() override;
    void Awake() override;

    void SendEvent(const std::string& title) override;
    void SendDictEvent(const std::string& title, std::span<const std::string> dataName,
                       std::span<const int> data) override;
    void SendDictStringEvent(const std::string& title, std::span<const std::string> dataName,
                             std::span<const std::string> data) override;
    void SendEventForPlayedTheArea(int areaNumber) override;
    void SendGpgsInfo() {}
};
