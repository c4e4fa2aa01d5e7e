#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.hpp"
#include "engine/scene/component.hpp"

/// Polls a notice document on the web, at most every half hour, and counts the polls to decide whether its
/// notification or alert is due. Both are only logged, and nothing in the game starts the poll.
class KLD_LocalNotifications final : public engine::Component {
public:
    static inline engine::Ref<KLD_LocalNotifications> instance;

    static void Initialise(std::string url);
    static void Check();

    bool Working() const { return working; }
    /// Acts on an answer to the poll as the poll does; an answer that is not a notice is ignored.
    engine::Routine readReply(std::string xml);
    /// Following the alert's link ends all further alerts.
    void OnAlertCallback(std::string_view inValue);

private:
    struct Notice;

    engine::Routine CheckNotifications(std::string urlXml);
    engine::Routine actOn(Notice notice);
    bool claimPoll();

    std::string url;
    std::optional<engine::DateTime> lastNotificationCheck;
    bool working = false;
    std::string destinationUrl;
    std::string returnString;
};
