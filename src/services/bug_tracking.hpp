#pragma once
#include <string_view>

/// The seam for crash reports. No service is contacted.
class KLD_BugTracking {
public:
    static void Initialize(std::string_view /*applicationId*/, std::string_view /*versionNumber*/) {}
    static void SetCustomData(std::string_view /*message*/) {}
};
