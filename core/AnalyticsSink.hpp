#pragma once
#include <span>
#include <string>

/// Where analytics events go; the analytics manager implements it.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void SendEvent(const std::string& title) = 0;
    /// dataName is at least as long as data.
    virtual void SendDictEvent(const std::string& title, std::span<const std::string> dataName,
                               std::span<const int> data) = 0;
    virtual void SendDictStringEvent(const std::string& title, std::span<const std::string> dataName,
                                     std::span<const std::string> data) = 0;
    /// The standard game-over event with a level index.
    virtual void SendEventForPlayedTheArea(int areaNumber) = 0;
};
