/*
 * Fetches an XML notice from the web and decides from a stored poll count whether its notification
 * or alert is due. Check starts CheckNotifications, which downloads the document once claimPoll
 * agrees; readReply then parses it and hands it to actOn. There the count is moved on and kept in
 * the store together with the adopted uid. returnString and destinationUrl carry the result from
 * actOn to OnAlertCallback, which compares the answer with them and may open the link.
 */
#include "services/local_notifications.hpp"

#include <limits>
#include <pugixml.hpp>

#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/web_client.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/store/store.hpp"

namespace {

constexpr std::string_view uidKey = "Notifications_UID";
constexpr std::string_view countKey = "Notifications_Count";
// Stored as the count once an alert's link has been opened. No int is greater, so count <
// alertCount can't hold again, and actOn stops adding to it, which also keeps the count from
// overflowing.
constexpr int noMoreAlerts = std::numeric_limits<int>::max();
constexpr auto pollInterval = std::chrono::minutes(30);
/// The uid is kept in the save, so a longer one from the server is refused rather than stored.
constexpr std::size_t longestUid = 128;

}  // namespace

struct KLD_LocalNotifications::Notice {
    std::string uid;
    std::string title;
    bool hasNotification = false;
    std::string returnData;
    bool hasAlert = false;
    /// The alert is due for this many polls.
    int alertCount = 0;
    std::string yes;
    std::string link;

    /// None for bad XML, bad numbers or a missing or overlong uid. The reader never resolves external entities.
    static std::optional<Notice> parse(const std::string& xml) {
        pugi::xml_document document;
        if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
        const auto element = [&](std::string_view tag) {
            // Takes the first element of that name at any depth, so the nesting of the document is
            // free and a repeated tag is read from its first place.
            return document.find_node([tag](pugi::xml_node node) { return node.name() == tag; });
        };
        const auto text = [&](std::string_view tag) { return std::string(element(tag).text().get()); };
        // A missing element counts as 0, while one that is present but unreadable gives no value.
        // The test below therefore refuses a bad number but lets a 0 pass.
        const auto number = [&](std::string_view tag) { return element(tag) ? engine::parseInt(text(tag)) : 0; };

        if (!element("uid") || !number("delay") || !number("count") || text("uid").size() > longestUid)
            return std::nullopt;
        return Notice{.uid = text("uid"),
                      .title = text("title"),
                      .hasNotification = !element("notification").empty(),
                      .returnData = text("returndata"),
                      .hasAlert = !element("alert").empty(),
                      .alertCount = *number("count"),
                      .yes = text("yes"),
                      .link = text("url")};
    }
};

void KLD_LocalNotifications::Initialise(std::string url) {
    // Later calls reuse the component and change its address. The address must be set before
    // Check, which starts nothing while it is empty.
    if (!instance) instance = &engine::SceneObject::create("KLD_LocalNotifications").add<KLD_LocalNotifications>();
    instance->url = std::move(url);
    Check();
}

void KLD_LocalNotifications::Check() {
    if (instance && !instance->url.empty()) instance->startRoutine(instance->CheckNotifications(instance->url));
}

bool KLD_LocalNotifications::claimPoll() {
    const auto now = engine::clock::now();
    // The first poll passes because no time is noted yet; a later one at exactly 30 minutes is
    // still refused. The time is noted before the download, so a failed request also uses up the
    // interval.
    if (lastNotificationCheck && now - *lastNotificationCheck <= pollInterval) return false;
    lastNotificationCheck = now;
    return true;
}

engine::Routine KLD_LocalNotifications::CheckNotifications(std::string urlXml) {
    returnString.clear();
    destinationUrl.clear();
    engine::log::info("ping ping pingedy ping");
    // A refused poll ends before it touches working, so it can't lower the flag for a download
    // that is still under way.
    if (!claimPoll()) co_return;

    working = true;
    const engine::WebRequest request(std::move(urlXml));
    while (!request.isDone()) co_yield engine::NextFrame{};

    if (!request.error().empty()) {
        engine::log::error("Web error when trying to check for notifications. Error: {}", request.error());
    } else {
        co_yield readReply(request.text());
    }
    working = false;
}

engine::Routine KLD_LocalNotifications::readReply(std::string xml) {
    if (const auto notice = Notice::parse(xml)) co_yield actOn(*notice);
}

engine::Routine KLD_LocalNotifications::actOn(Notice notice) {
    std::string uid = engine::store().getString(uidKey);
    // With an alertCount of 3, the first poll adopts the uid with a count of 0 and the next ones
    // make it 1, 2 and 3. The alert is thus pushed on the first three polls, and the notification,
    // which needs more than 0, from the second on.
    int count = engine::store().getInt(countKey);
    // Deliberately only the first uid is ever adopted.
    if (uid.empty() && !notice.uid.empty()) {
        uid = notice.uid;
        count = 0;
    } else if (count < noMoreAlerts) {
        ++count;
    }

    if (notice.hasNotification && count > 0) {
        returnString = notice.returnData;
        engine::log::info("Pushing notification: {}", notice.title);
        // Leaves the notification's data in returnString for a frame, since an alert due in the
        // same poll overwrites it below.
        co_yield engine::NextFrame{};
    }
    if (notice.hasAlert && count < notice.alertCount) {
        returnString = notice.yes;
        destinationUrl = notice.link;
        engine::log::info("Pushing alert: {}", notice.title);
    }
    // Written whether or not something was pushed, because the count measures polls.
    engine::store().setString(uidKey, uid);
    engine::store().setInt(countKey, count);
}

void KLD_LocalNotifications::OnAlertCallback(std::string_view inValue) {
    engine::log::info("Alert returned. Button: {}", inValue);
    if (inValue == returnString && !destinationUrl.empty()) {
        engine::log::info("Attempting to follow AlertUrl: {}", destinationUrl);
        // The count jumps to its end value only if the link was opened; a failed attempt leaves it
        // as it was. Notifications go on afterwards, as they just need a count above 0.
        if (engine::application::openUrl(destinationUrl)) engine::store().setInt(countKey, noMoreAlerts);
    }
    working = false;
}
