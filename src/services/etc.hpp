#pragma once
#include <functional>
#include <string>
#include <string_view>

/// The seam for review prompts, native alerts and notifications. Nothing is ever shown.
class KLD_Etc {
public:
    using AlertCallback = std::function<void(const std::string&)>;
    static constexpr int noNotification = -1;

    static void Initialize(std::string_view /*storeId*/) {}
    static void AskForReview(std::string_view /*title*/, std::string_view /*message*/) {}

    static void ShowAlert(std::string_view /*title*/, std::string_view /*message*/, std::string_view /*btnOkLabel*/,
                          const AlertCallback& /*OkCallback*/, std::string_view /*btnCnclLabel*/) {}
    static void RemoveAlertCallback(const AlertCallback& /*OkCallback*/) {}

    static int ShowLocalNotification(int /*delay*/, std::string_view /*title*/, std::string_view /*bodyText*/,
                                     std::string_view /*ticker*/, std::string_view /*returnData*/) {
        return noNotification;
    }
    static void CancelNotification(int /*notificationID*/) {}
    static void CancelAllNotifications() {}
};
