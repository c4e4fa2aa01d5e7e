#pragma once
#include <string_view>

/// The seam for advertising. The game marks the places for it; nothing is ever shown.
class KLD_Ads {
public:
    static void InitializeBase() {}
    static void InitializeNetworkA(std::string_view /*androidAppId*/, std::string_view /*androidSignature*/,
                                   std::string_view /*otherAppId*/, std::string_view /*otherSignature*/) {}
    static void InitializeNetworkB(std::string_view /*androidToken*/, std::string_view /*androidSecret*/,
                                   std::string_view /*otherToken*/, std::string_view /*otherSecret*/) {}
    static void CacheInterstitial(std::string_view /*location*/) {}
    static void ShowInterstitial(std::string_view /*location*/, float /*secondsBetween*/) {}
    static void OnShowInterstitialFailed(int /*requestId*/) {}
    static bool IsTimeElapsed(float /*seconds*/) { return false; }
};
