#pragma once
#include <string>
#include <string_view>
#include <vector>

/// The seam for an analytics service. The game reports its events here; no service is contacted.
class Analytics {
public:
    static void Init(std::string_view /*APIKey*/) {}
    static void LogEvent(std::string_view /*eventName*/, bool /*isTimed*/) {}
    /// `parameters` holds keys and values in turn.
    static void LogEvent(std::string_view /*eventName*/, bool /*isTimed*/,
                         const std::vector<std::string>& /*parameters*/) {}
    static void EndTimedEvent(std::string_view /*eventName*/) {}
};
